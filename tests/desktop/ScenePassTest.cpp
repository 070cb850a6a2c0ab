#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include <cmath>

#include "DesktopScene.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/desktop/SoftwareRasterizer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/HeadlessHost.h"

namespace engine::desktoptest {
namespace {

using desktop::BlendFactor;
using desktop::RasterState;
using desktop::RasterVertex;
using desktop::SoftwareRasterizer;

RasterVertex V(float x, float y, float z, Color c) {
    RasterVertex v;
    v.x = x;
    v.y = y;
    v.invW = 1.0f / z;
    v.viewZ = z;
    v.color = c;
    return v;
}

void Quad(SoftwareRasterizer& r, float z0, float z1, Color c, const RasterState& s = {}) {
    // Depth runs from z0 at the left edge to z1 at the right.
    r.DrawTriangle(V(0, 0, z0, c), V(64, 0, z1, c), V(64, 64, z1, c), s);
    r.DrawTriangle(V(0, 0, z0, c), V(64, 64, z1, c), V(0, 64, z0, c), s);
}

const std::uint8_t* Px(const SoftwareRasterizer& r, int x, int y) { return &r.pixels()[(y * r.width() + x) * 4]; }

TEST(SoftwareRasterizer, depth_decides_per_pixel_and_transparent_layers_blend) {
    SoftwareRasterizer r;
    r.Resize(64, 64);
    r.Clear(0, 0, 64, 64, Color::black());
    // Two quads crossing in depth: each wins on its own side of the crossing.
    Quad(r, 1.0f, 3.0f, Color::red());
    Quad(r, 3.0f, 1.0f, Color::blue());
    EXPECT_EQ(Px(r, 8, 32)[0], 255);
    EXPECT_EQ(Px(r, 56, 32)[2], 255);
    EXPECT_EQ(Px(r, 56, 32)[0], 0);

    // A transparent layer with no depth write behind another transparent one still shows through it.
    r.Clear(0, 0, 64, 64, Color::black());
    RasterState blend;
    blend.src = BlendFactor::SrcAlpha;
    blend.dst = BlendFactor::OneMinusSrcAlpha;
    blend.depthWrite = false;
    Quad(r, 4.0f, 4.0f, Color(1, 0, 0, 0.5f), blend);
    Quad(r, 2.0f, 2.0f, Color(0, 1, 0, 0.5f), blend);
    EXPECT_NEAR(Px(r, 32, 32)[0], 64, 2);
    EXPECT_NEAR(Px(r, 32, 32)[1], 128, 2);
    // An opaque quad behind what was written stays hidden; depth-written layers hide what comes later behind them.
    Quad(r, 1.0f, 1.0f, Color::white());
    Quad(r, 5.0f, 5.0f, Color::blue());
    EXPECT_EQ(Px(r, 32, 32)[2], 255);
    EXPECT_EQ(Px(r, 32, 32)[0], 255);
}

TEST(SoftwareRasterizer, fog_follows_its_modes) {
    desktop::RasterFog fog;
    fog.enabled = true;
    fog.mode = FogMode::Linear;
    fog.start = 10.0f;
    fog.end = 30.0f;
    EXPECT_FLOAT_EQ(fog.Visibility(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(fog.Visibility(30.0f), 0.0f);
    EXPECT_FLOAT_EQ(fog.Visibility(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(fog.Visibility(5.0f), 1.0f);
    fog.mode = FogMode::Exponential;
    fog.density = 0.05f;
    EXPECT_NEAR(fog.Visibility(20.0f), std::exp(-1.0f), 1e-6);
    fog.mode = FogMode::ExponentialSquared;
    EXPECT_NEAR(fog.Visibility(20.0f), std::exp(-1.0f), 1e-6);
    EXPECT_NEAR(fog.Visibility(40.0f), std::exp(-4.0f), 1e-6);

    // Drawn: the object's colour at the start, the fog's at the end, the mix between.
    SoftwareRasterizer r;
    r.Resize(64, 64);
    RasterState s;
    s.fog = fog;
    s.fog.mode = FogMode::Linear;
    s.fog.color = Color::white();
    for (auto [z, red] : {std::pair{10.0f, 0}, std::pair{30.0f, 255}, std::pair{20.0f, 128}}) {
        r.Clear(0, 0, 64, 64, Color::black());
        Quad(r, z, z, Color::black(), s);
        EXPECT_NEAR(Px(r, 32, 32)[0], red, 1) << z;
    }
}

class ScenePassTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 160;
    ScenePassTest() {
        RenderSettings::Reset();
        Screen::SetSize(kSize, kSize);
        auto backend = desktop::SdlRenderBackend::CreateOffscreen();
        if (!backend) return;
        ok = true;
        RenderPipeline::SetBackend(std::move(backend));
    }
    ~ScenePassTest() override {
        RenderPipeline::SetBackend(nullptr);
        RenderSettings::Reset();
    }
    void SetUp() override {
        if (!ok) GTEST_SKIP() << "no software renderer";
    }
    RgbaImage Frame() {
        host.StepFrame();
        return RenderPipeline::backend().ReadScreen();
    }
    testing::HeadlessHost host;
    bool ok = false;
};

TEST_F(ScenePassTest, lit_sphere_is_brighter_facing_the_light_and_smooth) {
    MakeCamera();
    MakeMesh("Ball", ProceduralMesh::Sphere(1.5f, 48, 32), Color::white(), Vector3::zero());
    RenderSettings::keyLightDirection = {-1.0f, 0.0f, 0.0f};  // shining to the left: the right side is lit
    const RgbaImage image = Frame();
    const int c = kSize / 2;
    const Pixel lit = At(image, c + 30, c), dark = At(image, c - 30, c);
    EXPECT_GT(lit.r, dark.r + 60);
    // No facet edges: along a row across the lit half, neighbouring pixels change by little.
    for (int x = c; x < c + 35; ++x) {
        EXPECT_LE(std::abs(At(image, x + 1, c).r - At(image, x, c).r), 6) << x;
    }
}

TEST_F(ScenePassTest, ground_gradient_runs_bottom_to_top) {
    MakeCamera();
    GameObject* ground = MakeMesh("Ground", ProceduralMesh::Quad(4.0f, 4.0f), Color::white(), Vector3::zero());
    auto material = ground->GetComponent<MeshRenderer>()->sharedMaterial();
    material->SetColor("_TopColor", Color::red());
    material->SetColor("_BottomColor", Color::blue());
    RenderSettings::ambientLight = Color::white();
    RenderSettings::keyLightColor = Color::black();
    const RgbaImage image = Frame();
    const int c = kSize / 2;
    const Pixel top = At(image, c, c + 40), bottom = At(image, c, c - 40);
    EXPECT_GT(top.r, top.b);
    EXPECT_GT(bottom.b, bottom.r);
}

}  // namespace
}  // namespace engine::desktoptest

#endif
