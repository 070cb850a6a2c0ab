/*
 * Draws small scenes with the offscreen SdlRenderBackend and checks single pixels of the result.
 * The fixture hands the backend to the global RenderPipeline and runs its DrawUi as a system in
 * the Gui stage; Frame then steps the host once and reads the screen back. Tests build their
 * objects first, call Frame, and sample points whose y counts from the bottom. Without a software
 * renderer the fixture's tests are skipped, and without the desktop library a single skipped test
 * takes their place.
 */
#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include "DesktopScene.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::desktoptest {
namespace {

// The offscreen backend needs no display: a software renderer draws into memory.
class OffscreenTest : public ::testing::Test {
  protected:
    // The UI tests place graphics in these same pixels, so their sample points must be worked out
    // again if the size changes.
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 200;

    OffscreenTest() {
        Screen::SetSize(kWidth, kHeight);
        auto backend = desktop::SdlRenderBackend::CreateOffscreen();
        // sdl stays null here and SetUp skips the test, because GTEST_SKIP returns from the
        // function it is in and cannot be used in a constructor.
        if (!backend) return;
        // Taken before the move below, which leaves the local pointer empty. RenderPipeline holds
        // the backend from then on and sdl only refers to it.
        sdl = backend.get();
        RenderPipeline::SetBackend(std::move(backend));
        ui = host.world().AddSystem(FrameStage::Gui, "test.ui", [this] { sdl->DrawUi(); });
    }
    // The backend sits in RenderPipeline and not in the fixture, so without this call it would
    // stay installed after the test.
    ~OffscreenTest() override { RenderPipeline::SetBackend(nullptr); }

    void SetUp() override {
        if (sdl == nullptr) GTEST_SKIP() << "no software renderer";
    }

    void ClearScene() {
        // The roots are copied first because destroying one while walking roots() would change the
        // list under the loop.
        std::vector<GameObject*> roots;
        for (const auto& r : host.world().roots()) roots.push_back(r.get());
        for (GameObject* o : roots) Object::DestroyImmediate(o);
    }

    RgbaImage Frame() {
        host.StepFrame();
        return RenderPipeline::backend().ReadScreen();
    }

    // Declared before ui so that it is destroyed after it: the system's handle goes while the
    // world still exists.
    testing::HeadlessHost host;
    desktop::SdlRenderBackend* sdl = nullptr;
    SystemHandle ui;
};

TEST_F(OffscreenTest, gem_is_lit_in_its_colour_over_the_camera_background) {
    MakeCamera();
    MakeMesh("Gem", ProceduralMesh::Gem(0.5f), Color::red(), Vector3::zero());
    const RgbaImage image = Frame();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(Near(At(image, 2, 2), kBackground));
    EXPECT_TRUE(Near(At(image, kWidth - 3, kHeight - 3), kBackground));
    const Pixel centre = At(image, kWidth / 2, kHeight / 2);
    // Shaded red: never brighter than the material, never darker than the ambient part.
    EXPECT_GE(centre.r, 100);
    // Exactly zero, since light on a pure red material adds no green or blue and none of the
    // background may show through.
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
}

TEST_F(OffscreenTest, nearer_mesh_covers_the_farther_one_whatever_order_they_were_made_in) {
    // Both boxes cover the centre pixel, so a backend that simply painted in creation order would
    // show red in the pass where the far box is made last.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near made first" : "far made first");
        // Both passes share one world, so the camera and boxes of the first must be gone before
        // the second.
        ClearScene();
        MakeCamera();
        auto makeNear = [] {
            MakeMesh("Near", ProceduralMesh::Box(Vector3::one()), Color::blue(), {0.0f, 0.0f, -1.0f});
        };
        auto makeFar = [] {
            MakeMesh("Far", ProceduralMesh::Box(Vector3::one() * 2.0f), Color::red(), {0.0f, 0.0f, 1.0f});
        };
        if (nearFirst) {
            makeNear();
            makeFar();
        } else {
            makeFar();
            makeNear();
        }
        const Pixel centre = At(Frame(), kWidth / 2, kHeight / 2);
        EXPECT_GT(centre.b, 50);
        EXPECT_EQ(centre.r, 0);
    }
}

TEST_F(OffscreenTest, only_front_faces_are_drawn) {
    struct Case {
        const char* name;
        float yaw;
        bool visible;
    };
    for (const Case& c : {Case{"facing the camera", 0.0f, true}, Case{"turned away", 180.0f, false}}) {
        SCOPED_TRACE(c.name);
        ClearScene();
        MakeCamera();
        GameObject* quad = MakeMesh("Quad", ProceduralMesh::Quad(2.0f, 2.0f), Color::white(), Vector3::zero());
        quad->transform()->SetRotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        const Pixel centre = At(Frame(), kWidth / 2, kHeight / 2);
        // At a yaw of 180 the quad turns its back to the camera, so the centre must be bare
        // background.
        EXPECT_EQ(Near(centre, kBackground), !c.visible);
    }
}

TEST_F(OffscreenTest, camera_clears_only_its_viewport_counted_from_the_bottom) {
    // The viewport is given in fractions: half of 200 rows is rows 0 to 99. Row 10 therefore has
    // the camera's background, while row 190 lies outside and stays black.
    MakeCamera(Rect(0.0f, 0.0f, 1.0f, 0.5f));
    const RgbaImage image = Frame();
    EXPECT_TRUE(Near(At(image, kWidth / 2, 10), kBackground));
    EXPECT_TRUE(Near(At(image, kWidth / 2, kHeight - 10), Color::black()));
}

TEST_F(OffscreenTest, ui_image_shows_its_sprite_the_right_way_up_above_the_scene) {
    MakeCamera();
    // 2 x 2 texture, pixel rows from the bottom: red, green / blue, white.
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::green());
    texture->SetPixel(0, 1, Color::blue());
    texture->SetPixel(1, 1, Color::white());
    texture->Apply();
    Canvas* canvas = MakeCanvas();
    // Centred on (60, 100) and 40 wide and high, the picture covers x 40 to 80 and y 80 to 120.
    // Each texel fills a 20 x 20 block, so (50, 90) is the middle of the bottom-left one and (70,
    // 110) of the top-right one.
    auto* image = MakeGraphic<Image>(*canvas, "Picture", {60.0f, 100.0f}, {40.0f, 40.0f});
    image->sprite = Sprite::Create(texture, Rect(0.0f, 0.0f, 2.0f, 2.0f));
    auto* plain = MakeGraphic<Image>(*canvas, "Plain", {20.0f, 20.0f}, {20.0f, 20.0f});
    plain->color = Color::yellow();

    const RgbaImage image1 = Frame();
    EXPECT_TRUE(Near(At(image1, 50, 90), Color::red()));
    EXPECT_TRUE(Near(At(image1, 70, 90), Color::green()));
    EXPECT_TRUE(Near(At(image1, 50, 110), Color::blue()));
    EXPECT_TRUE(Near(At(image1, 70, 110), Color::white()));
    EXPECT_TRUE(Near(At(image1, 20, 20), Color::yellow()));
    // Outside both images the scene must remain, so drawing the UI may not clear the screen.
    EXPECT_TRUE(Near(At(image1, 100, 20), kBackground));

    // A changed texture shows once applied; a hidden group hides its images.
    texture->SetPixel(0, 0, Color::black());
    texture->Apply();
    plain->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    const RgbaImage image2 = Frame();
    EXPECT_TRUE(Near(At(image2, 50, 90), Color::black()));
    EXPECT_TRUE(Near(At(image2, 20, 20), kBackground));
}

TEST_F(OffscreenTest, filled_image_covers_only_its_filled_part) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        bool bottomLeft, bottomRight, topLeft, topRight;
    };
    using F = Image::FillMethod;
    // The origin is the side where filling starts: 0 is left or bottom and 1 is right, while for
    // Radial360 0 is the bottom and 2 the top. Clockwise from the bottom passes bottom-left,
    // top-left and top-right, so three quarters leave out only the bottom-right.
    const Case cases[] = {
        {"horizontal half from the left", F::Horizontal, 0, 0.5f, true, false, true, false},
        {"horizontal half from the right", F::Horizontal, 1, 0.5f, false, true, false, true},
        {"vertical half from the bottom", F::Vertical, 0, 0.5f, true, true, false, false},
        {"radial quarter clockwise from the top", F::Radial360, 2, 0.25f, false, false, false, true},
        {"radial three quarters clockwise from the bottom", F::Radial360, 0, 0.75f, true, false, true, true},
        {"nothing filled", F::Radial360, 0, 0.0f, false, false, false, false},
    };
    MakeCamera();
    Canvas* canvas = MakeCanvas();
    // The image covers x 20 to 100 and y 60 to 140 around (60, 100). The four points sampled below
    // are the middles of its quadrants, well away from the fill edges.
    auto* image = MakeGraphic<Image>(*canvas, "Fill", {60.0f, 100.0f}, {80.0f, 80.0f});
    image->color = Color::green();
    image->type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        const RgbaImage shot = Frame();
        EXPECT_EQ(Near(At(shot, 40, 80), Color::green()), c.bottomLeft);
        EXPECT_EQ(Near(At(shot, 80, 80), Color::green()), c.bottomRight);
        EXPECT_EQ(Near(At(shot, 40, 120), Color::green()), c.topLeft);
        EXPECT_EQ(Near(At(shot, 80, 120), Color::green()), c.topRight);
    }
}

TEST_F(OffscreenTest, text_draws_glyphs_inside_its_rectangle_in_its_colour) {
    if (!sdl->hasFont()) GTEST_SKIP() << "no TrueType font on this machine";
    MakeCamera(Rect(0.0f, 0.0f, 1.0f, 1.0f), Color::black());
    Canvas* canvas = MakeCanvas();
    auto* text = MakeGraphic<Text>(*canvas, "Label", {60.0f, 150.0f}, {100.0f, 40.0f});
    text->text = "HHHH";
    text->fontSize = 30;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white();
    const RgbaImage shot = Frame();
    int lit = 0;
    int outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel p = At(shot, x, y);
            // Dark and faintly covered edge pixels are passed over, so smoothing at glyph borders
            // does not count as ink.
            if (p.r < 128) continue;
            EXPECT_EQ(p.r, p.b);  // white stays white
            // The rectangle is 100 x 40 around (60, 150), which gives x 10 to 109 and y 130 to
            // 169.
            const bool inRect = x >= 10 && x < 110 && y >= 130 && y < 170;
            (inRect ? lit : outside) += 1;
        }
    }
    // A low bar on purpose of independence from the font: the glyph shapes depend on which one the
    // machine has.
    EXPECT_GT(lit, 100);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine::desktoptest

#else

// Makes a build without the library report a skip instead of having no backend tests at all.
TEST(Desktop, backend_tests_need_the_desktop_library) {
    GTEST_SKIP() << "built without SDL2 and SDL2_ttf";
}

#endif
