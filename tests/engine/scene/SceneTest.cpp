/*
 * Drives scene loading and template cloning through a headless host that is stepped by hand. Small
 * components record what their callbacks saw, some of it in statics, because the component itself
 * may be gone by the time the test looks. Scenes are registered as builder functions, and a load
 * requested during a frame takes effect when that frame ends. The clone tests share one object
 * tree, built by a helper, whose references point both inside and outside it. Refs are used to ask
 * whether an object is still alive, since they test false after its destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Game-style static that must read as none after a reload.
struct Counter : MonoBehaviour {
    // Needs no reset between scenes: the Ref tests false once its object is destroyed, and the
    // next Counter to wake takes the slot over.
    inline static Ref<Counter> instance;
    int value = 0;
    void Awake() override { instance = this; }
};

// Asks for a reload from inside a callback and keeps writing afterwards.
struct Reloader : MonoBehaviour {
    // Static because the Reloader that writes these dies with its scene, before the test reads
    // them.
    inline static int writesAfterRequest = 0;
    inline static std::string sceneSeenAfterRequest;
    void Update() override {
        // An exact match, not "2 or later": the reloaded scene holds a new Reloader, which would
        // otherwise ask for another load in its own first Update.
        if (Time::frameCount() != 2) return;
        SceneManager::LoadScene("level");
        ++writesAfterRequest;
        sceneSeenAfterRequest = SceneManager::GetActiveScene().name;
        // The test later expects 0 in the new Counter, so this 42 must land in the object that is
        // about to be destroyed.
        if (Counter::instance) Counter::instance->value = 42;  // still the old scene's object
    }
};

// The leading :: is needed: inside namespace engine, plain testing finds engine::testing, where
// HeadlessHost lives.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests cause warnings on purpose. LogCapture still sees them with the stderr sink
        // off.
        Debug::SetStderrSink(false);
        SceneManager::RegisterScene("level", [] {
            GameObject::Create("Level")->AddComponent<Counter>();
            GameObject::Create("Driver")->AddComponent<Reloader>();
        });
        SceneManager::RegisterScene("menu", [] { GameObject::Create("Menu"); });
    }
    // As a fixture member the host exists before SetUp registers scenes, and each test gets its
    // own.
    testing::HeadlessHost host;
};

TEST_F(SceneTest, a_load_requested_in_a_callback_happens_at_the_end_of_the_frame) {
    ASSERT_TRUE(host.LoadScene("level"));
    // This copy keeps the old object's id after its death, which the comparison below relies on.
    Ref<Counter> first = Counter::instance;
    host.StepFrame();
    host.StepFrame();  // frame 2: the request
    EXPECT_EQ(Reloader::writesAfterRequest, 1);
    EXPECT_EQ(Reloader::sceneSeenAfterRequest, "level");
    EXPECT_FALSE(first);  // the old scene is gone after the frame
    ASSERT_TRUE(Counter::instance);
    // Ids are compared, not addresses, because a new object may reuse the memory of a destroyed
    // one.
    EXPECT_NE(Counter::instance.id(), first.id());
    EXPECT_EQ(Counter::instance->value, 0);
}

TEST_F(SceneTest, marked_objects_survive_a_load_and_the_rest_is_lost) {
    ASSERT_TRUE(host.LoadScene("menu"));
    GameObject* keeper = GameObject::Create("Global");
    GameObject* keptChild = GameObject::Create("GlobalChild");
    keptChild->transform()->SetParent(keeper->transform());
    // Marking the root is enough: GlobalChild is never marked itself and still has to survive.
    Object::DontDestroyOnLoad(keeper);
    GameObject* notRoot = GameObject::Create("NotRoot");
    notRoot->transform()->SetParent(GameObject::Find("Menu")->transform());
    LogCapture capture;
    // NotRoot sits under Menu, so the call logs one warning and gives no protection: the object
    // goes with its parent.
    Object::DontDestroyOnLoad(notRoot);
    EXPECT_EQ(capture.Count(LogType::Warning), 1u);

    Ref<GameObject> menu = GameObject::Find("Menu");
    // Taken before the load, because the raw pointers to destroyed objects can't be used
    // afterwards to ask who survived.
    Ref<GameObject> kept(keeper), child(keptChild), lost(notRoot);
    ASSERT_TRUE(host.LoadScene("level"));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(child);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(lost);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "level");
    EXPECT_NE(GameObject::Find("Global/GlobalChild"), nullptr);
}

TEST_F(SceneTest, unregistered_names_log_the_name_and_keep_the_scene) {
    ASSERT_TRUE(host.LoadScene("menu"));
    LogCapture capture;
    SceneManager::LoadScene("no_such_scene");
    // A load request is handled at the end of a frame, so the unchanged scene proves something
    // only after a step.
    host.StepFrame();
    EXPECT_TRUE(capture.Contains("no_such_scene"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(Templates::Load("UIView/Nothing"), nullptr);
    EXPECT_TRUE(capture.Contains("UIView/Nothing"));
}

// ---- templates and clones ----

struct Linker : MonoBehaviour {
    Ref<GameObject> label;      // inside the tree
    Ref<Linker> sibling;        // inside the tree
    Ref<GameObject> outside;    // outside: kept as it is
    Delegate<void()> onClick;   // member callback on an object inside the tree
    // Shared by all Linkers, so a test that checks it sets it to zero first.
    inline static int awakes = 0;
    int clicks = 0;
    void Awake() override { ++awakes; }
    void Click() { ++clicks; }
    // Cloning reaches the references through this visitor, so a new reference field belongs in the
    // list too. The two counters refer to nothing and stay out.
    void VisitRefs(RefVisitor& v) override { v(label, sibling, outside, onClick); }
};

GameObject* BuildView() {
    GameObject* root = GameObject::Create("View");
    GameObject* label = GameObject::Create("Label");
    label->transform()->SetParent(root->transform(), false);
    label->transform()->SetLocalPosition({1, 2, 3});
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform(), false);
    hidden->SetActive(false);
    auto* linker = root->AddComponent<Linker>();
    auto* other = label->AddComponent<Linker>();
    linker->label = label;
    linker->sibling = other;
    // Find gives null when no Anchor exists, so a test that checks this link must create the
    // anchor before the template is built.
    linker->outside = GameObject::Find("Anchor");
    linker->onClick = Delegate<void()>(other, &Linker::Click);
    return root;
}

TEST_F(SceneTest, templates_build_once_into_an_inert_prototype) {
    int builds = 0;
    Templates::Register("UIView/Test", [&builds] {
        ++builds;
        return BuildView();
    });
    Linker::awakes = 0;
    GameObject* proto = Templates::Load("UIView/Test");
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(Templates::Load("UIView/Test"), proto);
    EXPECT_EQ(builds, 1);
    // The builder added two Linkers, yet neither woke: the prototype is inactive as a whole.
    EXPECT_EQ(Linker::awakes, 0);
    EXPECT_FALSE(proto->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("View"), nullptr);  // outside every scene

    GameObject* parent = GameObject::Create("Canvas");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* view = Instantiate(proto, parent->transform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Linker::awakes, 2);  // creation ran before Instantiate returned
    EXPECT_EQ(view->transform()->parent(), parent->transform());
    Transform* label = view->transform()->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->localPosition(), Vector3(1, 2, 3));
    // The parent's (10, 0, 0) plus the label's local (1, 2, 3); the view's root adds no offset.
    EXPECT_EQ(label->position(), Vector3(11, 2, 3));
    Transform* hidden = view->transform()->Find("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

TEST_F(SceneTest, clone_remaps_references_that_point_inside_the_copy) {
    GameObject* anchor = GameObject::Create("Anchor");
    Templates::Register("UIView/Linked", [] { return BuildView(); });
    GameObject* proto = Templates::Load("UIView/Linked");
    GameObject* view = Instantiate(proto, Vector3(0, 5, 0), Quaternion::identity());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->position(), Vector3(0, 5, 0));
    auto* linker = view->GetComponent<Linker>();
    auto* label = view->transform()->Find("Label")->gameObject();
    EXPECT_EQ(linker->label.Get(), label);
    EXPECT_EQ(linker->sibling.Get(), label->GetComponent<Linker>());
    EXPECT_EQ(linker->outside.Get(), anchor);
    // Called through the copy's delegate, the click must land on the copy's label, so the
    // callback's target was remapped along with the plain references.
    linker->onClick();
    EXPECT_EQ(label->GetComponent<Linker>()->clicks, 1);

    // A live object clones the same way; the copy does not touch the original.
    GameObject* again = Instantiate(view);
    auto* copy = again->GetComponent<Linker>();
    EXPECT_NE(copy->label.Get(), label);
    EXPECT_EQ(copy->label->transform()->parent(), again->transform());
    // Takes effect at once, with no frame step. The second copy's label survives because it
    // belongs to that copy's own tree.
    Object::DestroyImmediate(view);
    EXPECT_TRUE(copy->label);
    EXPECT_FALSE(linker->label);
}

TEST_F(SceneTest, a_template_saved_inactive_stays_inactive_and_defers_creation) {
    Templates::Register("UIView/Off", [] {
        GameObject* root = BuildView();
        root->SetActive(false);
        return root;
    });
    Linker::awakes = 0;
    // Canvas is active, so the view is inactive through the root flag saved in its template.
    GameObject* view = Instantiate(Templates::Load("UIView/Off"), GameObject::Create("Canvas")->transform());
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(Linker::awakes, 0);
    view->SetActive(true);
    // Activation wakes both Linkers, on the root and on Label, before SetActive returns.
    EXPECT_EQ(Linker::awakes, 2);
}

}  // namespace
}  // namespace engine
