/*
 * Checks that a camera's view settings survive cloning, how it picks its aspect ratio, and that
 * its point conversions, rays and matrices agree with one another. Each test makes its own camera
 * through the fixture's host. The last test sends one world point to viewport, screen, view and
 * clip space, then brings the viewport and screen results back to the world.
 */
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    testing::HeadlessHost host;
};

TEST_F(CameraTest, a_clone_keeps_the_view_settings) {
    Camera* cam = host.AddCamera();
    cam->backgroundColor = Color::red();
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    cam->SetAspect(2.0f);
    const Camera* copy = Instantiate(cam->gameObject())->GetComponent<Camera>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->backgroundColor, Color::red());
    EXPECT_EQ(copy->rect.x, 0.5f);
    EXPECT_EQ(copy->aspect(), 2.0f);
}

TEST_F(CameraTest, aspect_is_the_fixed_one_when_valid_else_the_pixel_rectangles) {
    Camera* cam = host.AddCamera();
    cam->rect = Rect(0.0f, 0.0f, 0.5f, 1.0f);
    const float pixels = 0.5f * Screen::kDefaultWidth / static_cast<float>(Screen::kDefaultHeight);
    EXPECT_FLOAT_EQ(cam->aspect(), pixels);
    cam->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    // A bad ratio falls back to the pixel ratio even though 1.5 was set just before, so it does
    // not leave the earlier valid value in force.
    for (float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        cam->SetAspect(bad);
        EXPECT_FLOAT_EQ(cam->aspect(), pixels) << bad;
    }
    cam->ResetAspect();
    EXPECT_FALSE(cam->fixedAspect.has_value());
    EXPECT_FLOAT_EQ(cam->aspect(), pixels);
}

TEST_F(CameraTest, the_point_ahead_is_the_middle_of_the_cameras_rectangle_and_its_ray_passes_through_it) {
    Camera* cam = host.AddCamera();
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);  // the right half
    cam->transform()->SetPosition({1, 2, 3});
    cam->transform()->SetEulerAngles({10, 30, 0});
    const Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 7.0f;

    const Vector3 viewport = cam->WorldToViewportPoint(ahead);
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0.5f, 1e-4f);
    EXPECT_NEAR(viewport.z, 7.0f, 1e-4f);
    const Vector3 screen = cam->WorldToScreenPoint(ahead);
    // The view centre, 0.5, lies in a rectangle that starts at 0.5 and is 0.5 wide: 0.5 + 0.5 *
    // 0.5 = 0.75 of the screen width.
    EXPECT_NEAR(screen.x, Screen::kDefaultWidth * 0.75f, 1e-2f);
    EXPECT_NEAR(screen.y, Screen::kDefaultHeight * 0.5f, 1e-2f);
    EXPECT_LT((cam->ScreenToWorldPoint(screen) - ahead).magnitude(), 1e-3f);
    EXPECT_LT((cam->ViewportToWorldPoint(viewport) - ahead).magnitude(), 1e-3f);

    for (const Ray& ray : {cam->ScreenPointToRay(screen), cam->ViewportPointToRay(viewport)}) {
        // This dot product is the distance along the ray only if the direction has unit length.
        const float along = Vector3::Dot(ahead - ray.origin, ray.direction);
        EXPECT_LT((ray.GetPoint(along) - ahead).magnitude(), 1e-3f);
    }
    // The two matrices take the point to clip space at the middle of the view.
    const Vector3 view = cam->worldToCameraMatrix().MultiplyPoint3x4(ahead);
    // View space has +z pointing forward, so 7 units ahead reads as +7, not -7.
    EXPECT_NEAR(view.z, 7.0f, 1e-4f);
    const Vector3 clip = cam->projectionMatrix().MultiplyPoint(view);
    EXPECT_NEAR(clip.x, 0.0f, 1e-4f);
    EXPECT_NEAR(clip.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
