/*
 * Checks which OnMouse callbacks a script on a collider receives, in which order, and when it
 * receives none. The fixture puts a camera and a box into a headless world with the pointer over
 * the box. A test sets mouse input on the host, steps frames so that the input is handled, and
 * compares the strings MouseRecorder added to g_mouse. The parameterised suite keeps that scene
 * and changes one condition per case, after which a press must reach nothing.
 */
#include "engine/physics/PointerOnColliders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

// Shared by all recorders, so its order shows how callbacks of different objects interleave; the
// fixture's constructor empties it for each test.
std::vector<std::string> g_mouse;

class MouseRecorder : public MonoBehaviour {
public:
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("UpAsButton"); }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }

private:
    void Note(const char* what) { g_mouse.push_back(gameObject()->name() + ":" + what); }
};

using Lines = std::vector<std::string>;

// A camera at the origin looking along +z and a unit box 5 units in front of it, under the middle of the screen.
class PointerOnCollidersTest : public ::testing::Test {
public:
    PointerOnCollidersTest() {
        g_mouse.clear();
        Debug::SetStderrSink(false);
        camera = host.AddCamera();
        box = GameObject::Create("box");
        box->transform()->SetPosition({0, 0, 5});
        box->AddComponent<BoxCollider>();
        recorder = box->AddComponent<MouseRecorder>();
        host.input().SetPointer(kCentre);
    }
    // The callback is set through a static function, not on the host, so it is cleared here to
    // keep the UI case from affecting later tests.
    ~PointerOnCollidersTest() override { PointerOnColliders::SetPointerOverUi(nullptr); }

    void Press() {
        host.input().PressMouse();
        host.StepFrame();
    }
    void Release() {
        host.input().ReleaseMouse();
        host.StepFrame();
    }

    static constexpr Vector3 kCentre{Screen::kDefaultWidth / 2.0f, Screen::kDefaultHeight / 2.0f, 0.0f};
    // Public because the setUp functions of BlockedCase reach it from outside the class.
    testing::HeadlessHost host;
    Camera* camera = nullptr;
    GameObject* box = nullptr;
    MouseRecorder* recorder = nullptr;
};

// The press frame gives Enter and Down, each of the two held frames one Drag, and the release
// frame Up, UpAsButton and Exit without a Drag: 2 + 2 + 3 = 7 entries. Exit comes although the
// pointer never moved.
TEST_F(PointerOnCollidersTest, a_press_held_and_released_on_a_box_is_one_down_drags_and_a_click) {
    Press();
    EXPECT_EQ(g_mouse, (Lines{"box:Enter", "box:Down"}));
    host.StepFrames(2);
    Release();
    EXPECT_EQ(g_mouse, (Lines{"box:Enter", "box:Down", "box:Drag", "box:Drag", "box:Up", "box:UpAsButton", "box:Exit"}));
    host.StepFrames(3);  // nothing pressed: nothing more
    EXPECT_EQ(g_mouse.size(), 7u);
}

// Press and release fall into the same step, so there is no held frame and no Drag.
TEST_F(PointerOnCollidersTest, a_click_within_one_frame_is_down_then_up) {
    host.input().ClickMouse();
    host.StepFrame();
    EXPECT_EQ(g_mouse, (Lines{"box:Enter", "box:Down", "box:Up", "box:UpAsButton", "box:Exit"}));
}

// The pressed box keeps receiving Drag and Up after the pointer has left it, while the object now
// under the pointer gets only Enter and Exit. UpAsButton is missing because press and release were
// over different objects.
TEST_F(PointerOnCollidersTest, moving_off_before_the_release_is_no_click) {
    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition({3, 0, 5});  // to the right of the box
    other->AddComponent<BoxCollider>();
    other->AddComponent<MouseRecorder>();
    Press();
    // The other box spans x from 2.5 to 3.5, clear of the first one, which ends at 0.5.
    host.input().SetPointer(camera->WorldToScreenPoint({3, 0, 5}));
    host.StepFrame();
    Release();
    EXPECT_EQ(g_mouse, (Lines{"box:Enter", "box:Down", "box:Exit", "other:Enter", "box:Drag", "box:Up", "other:Exit"}));
}

struct BlockedCase {
    const char* name;
    std::function<void(PointerOnCollidersTest&, MouseRecorder&, Camera&)> setUp;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }

class PointerBlockedTest : public PointerOnCollidersTest, public ::testing::WithParamInterface<BlockedCase> {};

// Checking after two held frames and the release also catches a stray Drag or Up, not just a Down.
TEST_P(PointerBlockedTest, reaches_nothing) {
    GetParam().setUp(*this, *recorder, *camera);
    host.input().PressMouse();
    host.StepFrames(2);
    Release();
    EXPECT_EQ(g_mouse, Lines{});
}

// The UI's own pass registers after this stage and decides "over UI" during the frame: the stage must ask after it.
void UiTakesThePress(PointerOnCollidersTest&, MouseRecorder&, Camera&) {
    // Both statics must outlive this function, since the frames that use them are stepped after it
    // returns. The flag is reset below so that a repeated run does not start with it already true.
    static bool overUi = false;
    static SystemHandle uiPass;
    overUi = false;
    uiPass = World::Current().AddSystem(FrameStage::PointerEvents, "ui", [] { overUi = true; });
    PointerOnColliders::SetPointerOverUi([] { return overUi; });
}

// The far plane case sets 2, well short of the box's front face at 4.5. The names become parts of
// test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerBlockedTest,
    ::testing::Values(
        BlockedCase{"press_that_misses", [](auto& t, auto&, auto&) { t.host.input().SetPointer({5, 5, 0}); }},
        BlockedCase{"disabled_script", [](auto&, auto& r, auto&) { r.SetEnabled(false); }},
        BlockedCase{"pointer_over_ui", UiTakesThePress},
        BlockedCase{"no_camera", [](auto&, auto&, auto& c) { Object::DestroyImmediate(c.gameObject()); }},
        BlockedCase{"beyond_the_far_plane", [](auto&, auto&, auto& c) { c.farClipPlane = 2.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerOnCollidersTest, rays_start_from_the_main_camera_else_the_first_enabled_one) {
    // Looking away from the box and first by depth: not used while a camera is tagged "MainCamera".
    Camera* away = host.AddCamera("away", false);
    away->transform()->SetEulerAngles({0, 180, 0});
    away->depth = -1.0f;
    host.input().ClickMouse();
    host.StepFrame();
    // Five entries are one full click on the box (Enter, Down, Up, UpAsButton, Exit), so the ray
    // came from the tagged camera.
    EXPECT_EQ(g_mouse.size(), 5u);

    g_mouse.clear();
    // With the tag gone, depth decides. The chosen camera is turned 180 degrees and looks along
    // -z, so its ray cannot meet the box at z = 5.
    camera->gameObject()->SetTag("Untagged");
    host.input().ClickMouse();
    host.StepFrame();
    EXPECT_EQ(g_mouse, Lines{}) << "the away camera is first by depth";
    EXPECT_EQ(PointerOnColliders::RayCamera(), away);
}

}  // namespace
}  // namespace engine
