#pragma once
// Runs the engine without a display: a fresh world, frames of a set length, a seeded random source, the fake device
// clock (moved by every frame), scripted input, and ways to inject contacts, pointer events, cameras and app events.
// One host at a time; it tears its world down when destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/World.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/FakeDeviceClock.h"
#include "engine/testing/ScriptedInputSource.h"

namespace engine::testing {

struct HeadlessHostOptions {
    double frameSeconds = 1.0 / 60.0;
    int seed = 1;
    // A new in-memory key-value store; off when a test installs its own store (an SQLite file) before the host.
    bool freshStore = true;
};

class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessHostOptions options = {});
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;
    ~HeadlessHost();

    // Between frames only; values of 0 or below are refused.
    void SetFrameSeconds(double seconds);
    double frameSeconds() const { return frameSeconds_; }

    void StepFrame();
    void StepFrames(int count);
    // Whole frames until at least `seconds` of real time passed.
    void StepSeconds(double seconds);
    // Loads at once (outside a frame); false with an error line when the name is not registered.
    bool LoadScene(std::string_view name);

    World& world() { return World::Current(); }
    ScriptedInputSource& input() { return input_; }
    FakeDeviceClock& clock() { return *clock_; }
    FakeDeviceBridge& bridge() { return *bridge_; }

    // A camera object (tagged "MainCamera" when `main`).
    Camera* AddCamera(std::string name = "Main Camera", bool main = true);
    // Delivered at the next physics step to the scripts of both objects.
    void InjectTrigger(ContactPhase phase, Collider& a, Collider& b);
    void InjectCollision(ContactPhase phase, Collider& a, Collider& b);
    // 2D contacts, which no simulation makes here: delivered at the next physics step to both sides. An entered pair
    // then gets a stay in every later physics step until its exit is injected, or a side dies or is switched off
    // (that pair ends silently).
    void InjectTrigger2D(ContactPhase phase, Collider2D& a, Collider2D& b);
    void InjectCollision2D(ContactPhase phase, Collider2D& a, Collider2D& b);
    // Delivered at the next frame's pointer stage.
    void InjectPointer(MouseEvent event, GameObject& target);

    void RaiseFocus(bool focused);
    void RaisePause(bool paused);
    // Real (and device) time that passes with no frames, as while the app is in the background.
    void PassRealTime(double seconds);
    void RaiseQuit();

    // Polls the installed HTTP transport in real time, without stepping a frame or moving the injected clocks, until
    // nothing is in flight or `maxWallSeconds` passed; true when nothing is left. Step a frame afterwards so the
    // routines awaiting the replies resume.
    bool WaitForHttp(double maxWallSeconds = 10.0);

private:
    struct Contact2D {
        Ref<Collider2D> a, b;
        bool trigger = false;
    };
    void AdvanceDeviceClock(double seconds);
    void Inject2D(ContactPhase phase, bool trigger, Collider2D& a, Collider2D& b);

    double frameSeconds_;
    double clockRemainderMs_ = 0.0;
    std::shared_ptr<FakeDeviceClock> clock_;
    std::shared_ptr<FakeDeviceBridge> bridge_;
    ScriptedInputSource input_;
    std::shared_ptr<std::vector<Contact2D>> contacts2D_ = std::make_shared<std::vector<Contact2D>>();
    SystemHandle stays2D_;
};

}  // namespace engine::testing
