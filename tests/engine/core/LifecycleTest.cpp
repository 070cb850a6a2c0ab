/*
 * Pins down when script callbacks run: on creation, activation and enabling, during frames, on
 * destruction and on application events. Probe components append to the shared g_log, and the
 * tests compare that log, or a filtered part of it, with the expected order. Time moves only when
 * a test steps the host, so what happens inside a call can be told apart from what waits for a
 * frame. The log outlives a single test, so SetUp clears it, and some tests clear it again between
 * phases.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

std::vector<std::string> g_log;

// Records every lifecycle callback as "<object>:<callback>".
class Probe : public MonoBehaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Reads the owner's name at the time of the call, so the owner must still be usable while
    // OnDestroy runs.
    void Note(const char* what) { g_log.push_back(gameObject()->name() + ":" + what); }
};

// Overrides no callback, so its callback mask is 0 and it adds nothing to the per-frame lists.
class Silent : public MonoBehaviour {};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        Debug::SetStderrSink(false);
    }
    // Only the entries that mention `what`.
    static std::vector<std::string> Only(const std::string& what) {
        std::vector<std::string> out;
        for (const auto& e : g_log) {
            // Substring match: "Update" alone would also pick up FixedUpdate and LateUpdate, so
            // callers that want just one pass the object name and colon too, as in "b:Update".
            if (e.find(what) != std::string::npos) out.push_back(e);
        }
        return out;
    }
    testing::HeadlessHost host;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, adding_to_an_active_object_runs_awake_and_enable_at_once_and_start_next_frame) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(g_log, (Lines{"a:Awake", "a:OnEnable"}));
    host.StepFrame();  // 1/60 s: no physics step is due yet
    EXPECT_EQ(g_log, (Lines{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    g_log.clear();
    host.StepFrame();
    // The second frame brings the elapsed time to 2/60 s, about 0.033, and a physics step falls
    // due; it runs before Update. Start does not appear again.
    EXPECT_EQ(g_log, (Lines{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, inactive_objects_defer_creation_until_first_activation) {
    GameObject* parent = GameObject::Create("parent");
    // Must come before the probes are added: on an active object AddComponent would run Awake and
    // OnEnable at once.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Probe>();
    parent->AddComponent<Probe>();
    host.StepFrames(2);
    EXPECT_TRUE(g_log.empty());

    parent->SetActive(true);
    // Parent first, then its children, in hierarchy order.
    EXPECT_EQ(g_log, (Lines{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable"}));
    g_log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    // Awake is absent because it ran at the first activation and does not repeat. The parent comes
    // first when switching off as well as on.
    EXPECT_EQ(g_log, (Lines{"parent:OnDisable", "child:OnDisable", "parent:OnEnable", "child:OnEnable"}));
    g_log.clear();
    host.StepFrame();
    // The child's probe was added before the parent's, so its Start comes first, although
    // activation went parent first.
    EXPECT_EQ(Only("Start"), (Lines{"child:Start", "parent:Start"}));  // creation order
}

TEST_F(LifecycleTest, scene_runs_every_awake_before_any_start_in_creation_order) {
    // The builder runs during LoadScene. Callbacks are held back until it has finished, so a
    // script's Awake can count on the whole scene being there.
    SceneManager::RegisterScene("two", [] {
        GameObject::Create("x")->AddComponent<Probe>();
        GameObject* hidden = GameObject::Create("hidden");
        hidden->SetActive(false);
        hidden->AddComponent<Probe>();
        GameObject::Create("y")->AddComponent<Probe>();
        EXPECT_TRUE(g_log.empty());  // no callback while building
    });
    ASSERT_TRUE(host.LoadScene("two"));
    host.StepFrame();
    // Only x and y wake up; the probe on the inactive object stays silent.
    EXPECT_EQ(Only("Awake").size(), 2u);
    const Lines expectedHead{"x:Awake", "x:OnEnable", "y:Awake", "y:OnEnable", "x:Start", "y:Start"};
    // Only the head is compared, since the per-frame callbacks follow it in the same log.
    EXPECT_EQ(Lines(g_log.begin(), g_log.begin() + 6), expectedHead);
}

TEST_F(LifecycleTest, start_runs_once_before_the_first_update_even_when_enabled_late) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>()->SetEnabled(false);
    host.StepFrame();
    // The object is active, so Awake and OnEnable already ran inside AddComponent, before
    // SetEnabled(false). Start was still pending and stays so while the script is disabled.
    EXPECT_EQ(g_log, (Lines{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    a->GetComponent<Probe>()->SetEnabled(true);
    host.StepFrames(3);
    EXPECT_EQ(Only("Start"), (Lines{"a:Start"}));
    EXPECT_EQ(Only("Awake").size(), 1u);
    EXPECT_LT(std::find(g_log.begin(), g_log.end(), "a:Start"), std::find(g_log.begin(), g_log.end(), "a:FixedUpdate"));
}

TEST_F(LifecycleTest, a_throwing_callback_is_logged_and_the_frame_goes_on) {
    struct Thrower : MonoBehaviour {
        void Update() override { throw std::runtime_error("boom in update"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("after")->AddComponent<Probe>();
    LogCapture capture;
    host.StepFrames(2);
    // Two messages for two frames: a script that throws keeps being called on later frames, and
    // the object created after it still gets its callbacks.
    EXPECT_EQ(capture.CountContaining("boom in update"), 2u);
    EXPECT_EQ(Only("after:Update").size(), 2u);
    EXPECT_EQ(Only("after:LateUpdate").size(), 2u);
}

TEST_F(LifecycleTest, only_overriding_scripts_are_listed_per_frame) {
    for (int i = 0; i < 5; ++i) GameObject::Create("s")->AddComponent<Silent>();
    GameObject::Create("p")->AddComponent<Probe>();
    host.StepFrame();
    auto& world = host.world();
    // Six scripts exist, but only the one Probe overrides Update, so the list holds one entry
    // rather than six.
    EXPECT_EQ(world.ListedCount(kCallUpdate), 1u);
    EXPECT_EQ(world.ListedCount(kCallFixedUpdate), 1u);
    EXPECT_EQ(world.ListedCount(kCallGUI), 0u);
    EXPECT_EQ(detail::CallbackMaskOf<Silent>(), 0u);
}

TEST_F(LifecycleTest, disabling_a_script_in_update_skips_it_in_the_same_pass) {
    struct Disabler : MonoBehaviour {
        Ref<Behaviour> victim;
        void Update() override { victim->SetEnabled(false); }
    };
    // The disabler has to be created before its victim, so that its Update comes before b's turn
    // in the same pass. With the order swapped, b would already have logged its Update.
    GameObject* a = GameObject::Create("a");
    auto* disabler = a->AddComponent<Disabler>();
    GameObject* b = GameObject::Create("b");
    disabler->victim = b->AddComponent<Probe>();
    host.StepFrame();
    EXPECT_TRUE(Only("b:Update").empty());
    EXPECT_EQ(Only("b:OnDisable").size(), 1u);
}

// ---- destroy ----

TEST_F(LifecycleTest, destroy_waits_for_the_end_of_the_frame_and_immediate_does_not) {
    struct SelfDestroyer : MonoBehaviour {
        bool after = false;
        void Update() override {
            Destroy(gameObject());
            after = IsAlive();  // still there for the rest of the frame
        }
    };
    GameObject* a = GameObject::Create("a");
    auto* s = a->AddComponent<SelfDestroyer>();
    a->AddComponent<Probe>();
    // The raw pointer s dangles once the frame has ended; the Ref can still be tested then and
    // reads as empty.
    Ref<SelfDestroyer> ref(s);
    host.StepFrame();
    EXPECT_FALSE(ref);
    // The probe shares the destroyed object and still gets its LateUpdate, because Destroy takes
    // effect only after the frame's callbacks.
    EXPECT_EQ(Only("a:LateUpdate").size(), 1u);
    EXPECT_EQ(Only("OnDestroy"), (Lines{"a:OnDestroy"}));

    g_log.clear();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Probe>();
    Ref<GameObject> rb(b);
    Object::DestroyImmediate(b);
    EXPECT_FALSE(rb);
    // OnDisable and OnDestroy run before DestroyImmediate returns. No frame was stepped, so Start
    // never ran.
    EXPECT_EQ(g_log, (Lines{"b:Awake", "b:OnEnable", "b:OnDisable", "b:OnDestroy"}));
}

// A destroyed object's memory lives to the end of the frame, and destruction callbacks may still reach it: adding a
// component there is refused with an error line and an empty result, never a pointer to a freed component.
TEST_F(LifecycleTest, adding_a_component_to_a_destroyed_object_is_refused) {
    struct AddsOnDestroy : MonoBehaviour {
        // A non-null marker that is never dereferenced. Finding null later proves that OnDestroy
        // ran and stored an empty result.
        Probe* added = reinterpret_cast<Probe*>(1);
        void OnDestroy() override { added = gameObject()->AddComponent<Probe>(); }
    };
    GameObject* a = GameObject::Create("a");
    auto* adder = a->AddComponent<AddsOnDestroy>();
    LogCapture capture;
    Object::DestroyImmediate(a);
    // No frame may be stepped before these reads, since a and adder are freed when the frame ends.
    EXPECT_EQ(adder->added, nullptr);  // refused while the object is being destroyed
    EXPECT_EQ(a->AddComponent<Probe>(), nullptr);  // and once it is gone
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
    EXPECT_TRUE(Only("Awake").empty());
}

TEST_F(LifecycleTest, timed_destroy_runs_on_scaled_time) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ref(a);
    // Scaled time reaches 0.4, stays at 0.4 through one second at scale 0, then reaches 0.6, so
    // the 0.5 delay runs out only in the last step.
    Object::Destroy(a, 0.5f);
    host.StepSeconds(0.4);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    host.StepSeconds(1.0);
    EXPECT_TRUE(ref);  // frozen game time
    Time::SetTimeScale(1.0f);
    host.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, destroying_a_parent_destroys_children_and_their_refs_read_empty) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    Ref<Probe> probe = child->AddComponent<Probe>();
    Ref<Transform> childTransform(child->transform());
    Ref<Component> asBase(probe);
    Object::Destroy(parent);
    host.StepFrame();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(childTransform);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(probe == nullptr);
    // An empty Ref can be tested and compared with nullptr, but going through -> throws instead of
    // touching the freed component.
    EXPECT_THROW(probe->enabled(), MissingReferenceException);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, the_transform_cannot_be_destroyed_alone) {
    GameObject* a = GameObject::Create("a");
    LogCapture capture;
    // The call is refused with one error line, and the object keeps its transform.
    Object::DestroyImmediate(a->transform());
    EXPECT_TRUE(a->transform()->IsAlive());
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(LifecycleTest, application_events_reach_enabled_scripts) {
    struct AppListener : MonoBehaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* on = GameObject::Create("on")->AddComponent<AppListener>();
    auto* off = GameObject::Create("off")->AddComponent<AppListener>();
    off->SetEnabled(false);
    // No frame is stepped in this test, so the events reach the scripts inside the Raise calls, in
    // the order raised.
    host.RaisePause(true);
    host.RaiseFocus(false);
    host.RaisePause(false);
    host.RaiseFocus(true);
    host.RaiseQuit();
    EXPECT_EQ(on->seen, (std::vector<std::string>{"pause", "blur", "resume", "focus", "quit"}));
    EXPECT_TRUE(off->seen.empty());
}

}  // namespace
}  // namespace engine
