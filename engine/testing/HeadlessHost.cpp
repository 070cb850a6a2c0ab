/*
 * Sets up the engine's global state for a test and moves it forward by hand. The constructor
 * resets the world, input, random source and app state and installs the fakes; after that, time
 * passes only as the test steps frames or calls PassRealTime. Injected contacts and pointer events
 * are queued on the world and reach scripts when a later frame runs, so a test injects first and
 * steps afterwards. 2D contacts also keep a list of touching pairs, which feeds the stays of later
 * physics steps.
 */
#include "engine/testing/HeadlessHost.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/net/HttpTransport.h"
#include "engine/physics/PointerOnColliders.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"

namespace engine::testing {

HeadlessHost::HeadlessHost(HeadlessHostOptions options)
    : frameSeconds_(options.frameSeconds > 0.0 ? options.frameSeconds : 1.0 / 60.0),
      clock_(std::make_shared<FakeDeviceClock>()),
      bridge_(std::make_shared<FakeDeviceBridge>()) {
    World::Reset();
    World::Current();
    Input::ResetState();
    Input::SetSource(&input_);
    Random::InitState(options.seed);
    SetDeviceClock(clock_);
    SetDeviceBridge(bridge_);
    Application::Reset();
    Screen::Reset();
    if (options.freshStore) Prefs::Use(std::make_unique<MemoryStore>());
    // As the app does: a scene is cleared from its first frame, assets load by path, presses reach colliders.
    RenderPipeline::EnsureInstalled();
    RegisterRenderAssetLoaders();
    RegisterAudioAssetLoaders();
    PointerOnColliders::EnsureInstalled();
}

HeadlessHost::~HeadlessHost() {
    // The world goes first, while the scripted input and the fake device are still installed for
    // whatever its teardown calls. The input source is a member of this host, so the engine's
    // pointer to it must be cleared before the host is gone.
    World::Reset();
    Input::SetSource(nullptr);
    Input::ResetState();
    SetDeviceClock(nullptr);
    SetDeviceBridge(nullptr);
}

void HeadlessHost::SetFrameSeconds(double seconds) {
    // The negated comparison also refuses NaN, which compares false with everything.
    if (!(seconds > 0.0) || std::isinf(seconds)) {
        Debug::LogError("Frame length must be a finite number above 0; kept as it was");
        return;
    }
    frameSeconds_ = seconds;
}

void HeadlessHost::AdvanceDeviceClock(double seconds) {
    // The device clock takes whole milliseconds, so the fraction is carried to the next call. At
    // 1/60 s the first frame moves it 16 ms and keeps about 0.67, the second moves it 17 ms and
    // keeps about 0.33. Without the carry a minute of frames would lose over two seconds.
    clockRemainderMs_ += seconds * 1000.0;
    const double whole = std::floor(clockRemainderMs_);
    clockRemainderMs_ -= whole;
    clock_->Advance(static_cast<std::int64_t>(whole));
}

void HeadlessHost::StepFrame() {
    // The device clock moves before the frame runs, so scripts in the frame already read the new
    // time.
    AdvanceDeviceClock(frameSeconds_);
    World::Current().RunFrame(frameSeconds_);
}

void HeadlessHost::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

void HeadlessHost::StepSeconds(double seconds) {
    // Measured against the world's own clock, so the last frame may overshoot: 0.04 s at 1/60 s
    // takes three frames. Zero or less steps none.
    const double start = World::Current().clock().realtimeSinceStartup();
    // The slack keeps float rounding from adding a frame (1 s at 1/60 s is 60 frames).
    while (World::Current().clock().realtimeSinceStartup() - start < seconds - 1e-9) StepFrame();
}

bool HeadlessHost::WaitForHttp(double maxWallSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxWallSeconds);
    // Held for the whole wait, so the transport stays alive and the same one is polled throughout.
    const std::shared_ptr<HttpTransport> transport = GetHttpTransport();
    for (;;) {
        // Polling comes before the deadline check, so even a wait of zero seconds polls once.
        transport->Poll();
        if (transport->InFlight() == 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool HeadlessHost::LoadScene(std::string_view name) { return World::Current().LoadSceneNow(name); }

Camera* HeadlessHost::AddCamera(std::string name, bool main) {
    GameObject* object = GameObject::Create(std::move(name));
    if (main) object->SetTag("MainCamera");
    return object->AddComponent<Camera>();
}

void HeadlessHost::InjectTrigger(ContactPhase phase, Collider& a, Collider& b) {
    // Held as Ref, not as plain references, because a collider may be destroyed before the physics
    // step. Both are tested again before the second dispatch, since the first one runs scripts
    // that may destroy either.
    World::Current().QueuePhysicsEvent([phase, ra = Ref<Collider>(&a), rb = Ref<Collider>(&b)] {
        if (ra && rb) World::Current().DispatchTrigger(phase, *ra, *rb);
        if (ra && rb) World::Current().DispatchTrigger(phase, *rb, *ra);
    });
}

void HeadlessHost::InjectCollision(ContactPhase phase, Collider& a, Collider& b) {
    World::Current().QueuePhysicsEvent([phase, ra = Ref<Collider>(&a), rb = Ref<Collider>(&b)] {
        // Each side is told of the other collider; the remaining collision fields are left empty.
        if (ra && rb) World::Current().DispatchCollision(phase, *ra, Collision{rb, {}, {}});
        if (ra && rb) World::Current().DispatchCollision(phase, *rb, Collision{ra, {}, {}});
    });
}

namespace {
// A pair counts as touching only while both sides pass this: alive, enabled and on an object
// active in the hierarchy.
bool Takes2DPart(const Collider2D* c) {
    return c != nullptr && c->enabled() && c->gameObject() != nullptr && c->gameObject()->activeInHierarchy();
}

// Both sides, `a` first, as the 3D contacts go.
void Deliver2D(ContactPhase phase, bool trigger, const Ref<Collider2D>& a, const Ref<Collider2D>& b) {
    World& world = World::Current();
    auto side = [&](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        if (!self || !other) return;
        if (trigger) {
            world.DispatchTrigger2D(phase, *self, *other);
        } else {
            world.DispatchCollision2D(phase, *self, Collision2D{other, self, {}, {}});
        }
    };
    side(a, b);
    side(b, a);
}
}  // namespace

void HeadlessHost::InjectTrigger2D(ContactPhase phase, Collider2D& a, Collider2D& b) { Inject2D(phase, true, a, b); }

void HeadlessHost::InjectCollision2D(ContactPhase phase, Collider2D& a, Collider2D& b) {
    Inject2D(phase, false, a, b);
}

void HeadlessHost::Inject2D(ContactPhase phase, bool trigger, Collider2D& a, Collider2D& b) {
    // Added at the first 2D injection and kept from then on. The system and the queued events
    // share the pair list by shared pointer and do not capture the host.
    if (!stays2D_.Active()) {
        // Every physics step, before that step's injected contacts: a stay for each pair still touching.
        stays2D_ = World::Current().AddSystem(FrameStage::PhysicsStep, "injected 2D stays", [pairs = contacts2D_] {
            std::erase_if(*pairs, [](const Contact2D& c) { return !Takes2DPart(c.a.Get()) || !Takes2DPart(c.b.Get()); });
            const std::vector<Contact2D> now = *pairs;  // a callback may inject more
            for (const Contact2D& c : now) Deliver2D(ContactPhase::Stay, c.trigger, c.a, c.b);
        });
    }
    World::Current().QueuePhysicsEvent([phase, trigger, pairs = contacts2D_, ra = Ref<Collider2D>(&a),
                                        rb = Ref<Collider2D>(&b)] {
        // The order of the two sides does not matter, but the kind does: a trigger pair and a
        // collision pair of the same colliders are tracked apart.
        auto same = [&](const Contact2D& c) {
            return c.trigger == trigger && ((c.a == ra && c.b == rb) || (c.a == rb && c.b == ra));
        };
        // Removing before adding keeps a repeated Enter from listing the pair twice, which would
        // double its stays. After an Exit the pair stays off the list.
        std::erase_if(*pairs, same);
        if (phase == ContactPhase::Enter && Takes2DPart(ra.Get()) && Takes2DPart(rb.Get())) {
            pairs->push_back({ra, rb, trigger});
        }
        // Runs after the list is updated. As stays go out before a step's injected contacts, a
        // pair entered now gets its first stay in the next physics step.
        Deliver2D(phase, trigger, ra, rb);
    });
}

void HeadlessHost::InjectPointer(MouseEvent event, GameObject& target) {
    World::Current().QueuePointerEvent([event, r = Ref<GameObject>(&target)] {
        if (r) World::Current().DispatchMouse(event, *r);
    });
}

void HeadlessHost::RaiseFocus(bool focused) { World::Current().SendApplicationFocus(focused); }
void HeadlessHost::RaisePause(bool paused) { World::Current().SendApplicationPause(paused); }
void HeadlessHost::RaiseQuit() { World::Current().SendApplicationQuit(); }

void HeadlessHost::PassRealTime(double seconds) {
    // Zero, negative and NaN lengths are ignored, so time cannot run backwards here.
    if (!(seconds > 0.0)) return;
    // Both clocks move by the same amount and no frame runs, so scripts notice the gap only in the
    // next frame.
    AdvanceDeviceClock(seconds);
    World::Current().clock().AdvanceRealtime(seconds);
}

}  // namespace engine::testing
