/*
 * Feeds touches, acceleration and axis values into the headless host and checks what UIDrag and
 * InputEX make of them. Input set on the host is observed after the next StepFrame, so the tests
 * alternate between setting input and stepping. Touch positions are screen pixels; Screen()
 * converts offsets from the canvas centre.
 */
#include <gtest/gtest.h>

#include "UiHelpersFixture.h"
#include "framework/ui/InputEX.h"
#include "framework/ui/UIDrag.h"

namespace Tsrn::uitest {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST_F(UiHelpersTest, a_drag_grabbed_off_centre_keeps_the_grab_point_under_the_finger) {
    engine::RectTransform* rt = MakeRect(*canvas, "Button", {0, 0}, {200, 200});
    // Gives the rectangle a graphic for the touch to hit, so the drag component on the same object
    // can receive it.
    rt->gameObject()->AddComponent<engine::Image>();
    auto* drag = rt->gameObject()->AddComponent<UIDrag>();
    EXPECT_EQ(drag->rectTransform.Get(), rt);
    int begun = 0;
    int ended = 0;
    drag->onBeginDrag.AddListener([&] { ++begun; });
    drag->onEndDrag.AddListener([&] { ++ended; });

    const Vector3 start = rt->transformRef().position();
    host.input().BeginTouch(1, Screen({60, -40}));  // 60 right of and 40 below the centre
    host.StepFrame();
    // dPos is the centre minus the touch point: (0, 0) - (60, -40) = (-60, 40). Keeping it
    // constant is what stops the rectangle from jumping to the finger.
    EXPECT_NEAR(drag->dPos.x, -60.0f, 1e-3f);
    EXPECT_NEAR(drag->dPos.y, 40.0f, 1e-3f);

    // The last stop decides the drop position checked at the end: -300 - 60 = -360 and 500 + 40 =
    // 540.
    const Vector2 path[] = {{80, -40}, {200, 100}, {-300, 500}};
    for (Vector2 at : path) {
        host.input().MoveTouch(1, Screen(at));
        host.StepFrame();
        // The grab point (centre + (60, -40)) follows the finger.
        const Vector3 centre = rt->transformRef().position();
        EXPECT_NEAR(centre.x + 60.0f, Screen(at).x, 1e-3f);
        EXPECT_NEAR(centre.y - 40.0f, Screen(at).y, 1e-3f);
        // Dragging moves the rectangle in the screen plane and must keep its depth.
        EXPECT_FLOAT_EQ(centre.z, start.z);
    }
    host.input().EndTouch(1);
    host.StepFrame();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    // The rectangle adopted the move, so layout keeps it where it was dropped.
    EXPECT_NEAR(rt->anchoredPosition().x, -360.0f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 540.0f, 1e-3f);
}

// One accelerometer reading and the angles in degrees expected from it.
struct TiltRow {
    const char* name;
    Vector3 reading;
    Vctr3 expected;
};

TEST_F(UiHelpersTest, tilt_angles_from_the_accelerometer) {
    const TiltRow rows[] = {
        {"lying flat, face up", {0, 0, -1}, {0, 0, 0}},
        {"a zero reading counts as lying flat", {0, 0, 0}, {0, 0, 0}},
        {"on its side", {1, 0, 0}, {0, 0, -90}},
        {"face down", {0, 0, 1}, {0, 0, -180}},
    };
    for (const TiltRow& row : rows) {
        SCOPED_TRACE(row.name);
        host.input().SetAcceleration(row.reading);
        host.StepFrame();
        const Vctr3 got = InputEX::gryAng();
        EXPECT_NEAR(got.x, row.expected.x, 1e-4f);
        EXPECT_EQ(got.y, 0.0f);
        EXPECT_NEAR(got.z, row.expected.z, 1e-4f);
        // The static keeps the result of the latest call.
        EXPECT_EQ(InputEX::ang, got);
    }
}

TEST_F(UiHelpersTest, get_axis_is_zero_in_frames_where_a_finger_lands_or_lifts) {
    // The axis stays at 0.75 for the whole test, so a zero below comes from the touches and not
    // from the axis itself.
    host.input().SetAxis("Mouse X", 0.75f);
    host.StepFrame();
    EXPECT_FLOAT_EQ(InputEX::GetAxis("Mouse X"), 0.75f);

    host.input().BeginTouch(1, {100, 100});
    host.StepFrame();
    EXPECT_EQ(InputEX::GetAxis("Mouse X"), 0.0f) << "a finger lands";

    host.input().MoveTouch(1, {150, 100});
    host.StepFrame();
    EXPECT_FLOAT_EQ(InputEX::GetAxis("Mouse X"), 0.75f) << "a finger moves";

    host.input().MoveTouch(1, {200, 100});
    host.input().BeginTouch(2, {500, 500});
    host.StepFrame();
    // A landing finger outweighs a moving one; otherwise this frame would report 0.75 like the one
    // before.
    EXPECT_EQ(InputEX::GetAxis("Mouse X"), 0.0f) << "one finger lands while another moves";

    host.input().EndTouch(2);
    // Finger 1 is still down here, so the lift of finger 2 alone is enough to give zero.
    host.StepFrame();
    EXPECT_EQ(InputEX::GetAxis("Mouse X"), 0.0f) << "a finger lifts";
}

}  // namespace
}  // namespace Tsrn::uitest
