/*
 * Checks how a camera maps points between world, screen and viewport space, and which renderers it
 * collects for drawing. Each parameterised case poses a camera, projects points in front of it,
 * converts them back and casts a ray through them, so the conversions are tested against one
 * another. A separate test pins one projection to a value worked out by trigonometry, which
 * agreement between the conversions alone would not prove. The screen size is shared state, so the
 * tests that set it reset it when they finish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

// The tolerance applies to each axis on its own, not to the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    // Fractions of the screen as x, y, width and height: {0.5, 0, 0.5, 1} covers half the width at
    // full height.
    Rect rect;
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraViewTest : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override { Screen::SetSize(1080, 2400); }
    void TearDown() override { Screen::Reset(); }
    // Inside namespace engine a plain testing:: finds engine::testing, which is why GoogleTest is
    // written ::testing in this code.
    testing::HeadlessHost host;
};

TEST_P(CameraViewTest, projection_round_trips_and_rays_pass_through_the_point) {
    const CameraCase& c = GetParam();
    Camera* cam = host.AddCamera();
    cam->orthographic = c.orthographic;
    cam->transform()->SetPosition(c.position);
    cam->transform()->SetEulerAngles(c.euler);
    ViewSettings(*cam).rect = c.rect;

    const Vector3 forward = cam->transform()->forward();
    // One point lies straight ahead, one to the right and one below, so a mirrored or swapped axis
    // would show. All are at least 3 units in front of the camera.
    const Vector3 points[] = {c.position + forward * 5.0f, c.position + forward * 12.0f + cam->transform()->right() * 2.0f,
                              c.position + forward * 3.0f - cam->transform()->up() * 1.5f};
    for (const Vector3& p : points) {
        // The z of the result carries the distance from the camera, which is what allows the way
        // back to return a single point.
        const Vector3 screen = CameraView::WorldToScreenPoint(*cam, p);
        ExpectNear(CameraView::ScreenToWorldPoint(*cam, screen), p, 1e-3f, "screen round trip");
        const Vector3 viewport = CameraView::WorldToViewportPoint(*cam, p);
        ExpectNear(CameraView::ViewportToWorldPoint(*cam, viewport), p, 1e-3f, "viewport round trip");
        ExpectNear(CameraView::ViewportToScreenPoint(*cam, viewport), screen, 1e-2f, "viewport to screen");

        // The dot product gives how far along the ray the point lies. It must be positive, as the
        // ray leaves towards the scene, and GetPoint at that distance meets p only if p is on the
        // ray.
        const Ray ray = CameraView::ScreenPointToRay(*cam, screen);
        const Vector3 toPoint = p - ray.origin;
        const float along = Vector3::Dot(toPoint, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), p, 1e-3f, "ray through the point");
    }

    // The point straight ahead is the middle of the camera's rectangle, at its distance.
    const Vector3 ahead = CameraView::WorldToScreenPoint(*cam, c.position + forward * 5.0f);
    const Rect px = CameraView::pixelRect(*cam);
    EXPECT_NEAR(ahead.x, px.center().x, 1e-2f);
    EXPECT_NEAR(ahead.y, px.center().y, 1e-2f);
    EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
    // A point behind the camera is still projected; callers tell it apart by the sign of z.
    EXPECT_LT(CameraView::WorldToViewportPoint(*cam, c.position - forward * 5.0f).z, 0.0f) << "behind reads negative";
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraViewTest,
    ::testing::Values(CameraCase{"perspective_origin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"perspective_tilted", false, {0, 14, -3.42f}, {35, 10, 0}, {0, 0, 1, 1}},
                      CameraCase{"perspective_half_viewport", false, {1, 2, 3}, {0, 90, 0}, {0.5f, 0, 0.5f, 1}},
                      CameraCase{"orthographic", true, {0, 5, -10}, {20, 0, 0}, {0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the new camera's own field of view and pose, so it also pins those defaults.
TEST(CameraViewFixed, known_projection_of_a_sixty_degree_camera) {
    testing::HeadlessHost host;
    Screen::SetSize(1000, 1000);
    Camera* cam = host.AddCamera();
    // Half the vertical field of view up at distance d is d * tan(30 degrees): the top edge of the screen.
    const float d = 10.0f;
    // With d = 10 the point is about 5.77 up, exactly on the upper edge, so y reads 1; x = 0 is
    // the middle, 0.5.
    const Vector3 top = CameraView::WorldToViewportPoint(*cam, {0.0f, d * std::tan(30.0f * Mathf::Deg2Rad), d});
    EXPECT_NEAR(top.x, 0.5f, 1e-5f);
    EXPECT_NEAR(top.y, 1.0f, 1e-5f);
    Screen::Reset();
}

TEST(CameraViewCulling, a_camera_sees_only_active_renderers_on_its_layers) {
    testing::HeadlessHost host;
    Camera* cam = host.AddCamera();
    // Objects made here share one mesh shape and one position, so only layer and active state can
    // set them apart.
    auto make = [](const char* name, int layer) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->AddComponent<MeshFilter>()->SetSharedMesh(ProceduralMesh::Box());
        o->AddComponent<MeshRenderer>();
        o->transform()->SetPosition({0, 0, 5});
        return o;
    };
    make("default", 0);
    GameObject* ui = make("ui", 5);
    GameObject* off = make("off", 0);
    off->SetActive(false);
    // A renderer without a mesh must not be listed. Of the four objects, "default" and "ui"
    // remain, hence the 2 below.
    GameObject::Create("no mesh")->AddComponent<MeshRenderer>();

    EXPECT_EQ(RenderPipeline::BuildView(*cam).items.size(), 2u);
    // Clears bit 5 and keeps the others, which drops "ui" and leaves "default".
    cam->cullingMask = ~(1 << 5);
    const RenderView view = RenderPipeline::BuildView(*cam);
    ASSERT_EQ(view.items.size(), 1u);
    EXPECT_EQ(view.items[0].renderer->gameObject()->name(), "default");
    EXPECT_TRUE(CameraView::SeesLayer(*cam, 0));
    EXPECT_FALSE(CameraView::SeesLayer(*cam, ui->layer()));
    // An int mask has no bit 40, and shifting an int that far is undefined in C++, so the layer
    // has to be range-checked before any shift.
    EXPECT_FALSE(CameraView::SeesLayer(*cam, 40)) << "out-of-range layers are never seen";
}

}  // namespace
}  // namespace engine
