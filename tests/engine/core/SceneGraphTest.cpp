/*
 * Checks lookup, parenting, sibling order and ids in a small tree of objects. SetUp builds the
 * same tree for each test, with one inactive branch that separates searches limited to active
 * objects from those that see everything. Tests may then move, deactivate or destroy parts of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"

namespace engine {
namespace {

struct Marker : MonoBehaviour {};

class SceneGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetStderrSink(false);
        // root
        //   a (tag Obstacle)
        //     b   (inactive)
        //       c (Marker)
        //   d (Marker)
        root = GameObject::Create("root");
        a = Child(root, "a");
        a->SetTag("Obstacle");
        b = Child(a, "b");
        c = Child(b, "c");
        d = Child(root, "d");
        // Switching b off also hides c from active-only searches, although c itself was never
        // deactivated.
        b->SetActive(false);
        c->AddComponent<Marker>();
        d->AddComponent<Marker>();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    testing::HeadlessHost host;
    GameObject *root, *a, *b, *c, *d;
};

TEST_F(SceneGraphTest, global_find_sees_active_objects_and_transform_find_sees_all) {
    struct Case {
        std::string path;
        GameObject* global;
    };
    // A bare name matches at any depth, so "a" is found under root, while "/a" is not, because a
    // is not a root object. "c" and "a/b/c" fail because b is inactive.
    for (const Case& k : std::vector<Case>{{"a", a}, {"c", nullptr}, {"root/a", a}, {"a/b/c", nullptr},
                                           {"/a", nullptr}, {"missing", nullptr}}) {
        EXPECT_EQ(GameObject::Find(k.path), k.global) << k.path;
    }
    EXPECT_EQ(root->transform()->Find("a/b/c"), c->transform());
    EXPECT_EQ(root->transform()->Find("a/x"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Obstacle"), a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Obstacle"), nullptr);
}

TEST_F(SceneGraphTest, components_in_children_leave_inactive_ones_out_unless_asked) {
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // c is found before d although d is nearer to the root, because a's whole branch is searched
    // first.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), c->GetComponent<Marker>());  // depth first
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(c->GetComponentInParent<Transform>(), c->transform());
}

TEST_F(SceneGraphTest, set_parent_keeps_the_world_pose_by_default) {
    root->transform()->SetPosition({10, 0, 0});
    root->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    root->transform()->SetLocalScale({2, 2, 2});
    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetPosition({1, 2, 3});
    loose->transform()->SetParent(root->transform());
    const Vector3 p = loose->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    // The parent's scale of 2 is cancelled by a local scale of 0.5, which keeps the world scale at
    // 1.
    EXPECT_NEAR(loose->transform()->lossyScale().x, 1, 1e-5);

    GameObject* kept = GameObject::Create("kept");
    kept->transform()->SetLocalPosition({1, 0, 0});
    kept->transform()->SetParent(root->transform(), false);
    EXPECT_EQ(kept->transform()->localPosition(), Vector3(1, 0, 0));
    // With false the local values stay and the world pose changes: (1, 0, 0) scales to (2, 0, 0),
    // turns to (0, 0, -2), and the parent's position makes it (10, 0, -2).
    EXPECT_NEAR(kept->transform()->position().z, -2, 1e-4);  // 90 degrees about y turns +x into -z
}

TEST_F(SceneGraphTest, sibling_order_and_cycles) {
    EXPECT_EQ(root->transform()->GetChild(0), a->transform());
    d->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), d->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    LogCapture capture;
    // c sits below root through a and b, so root would become its own ancestor. The refusal logs
    // one error and leaves root without a parent.
    root->transform()->SetParent(c->transform());  // a cycle: refused
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(SceneGraphTest, ids_are_never_reused) {
    const ObjectId before = c->GetInstanceID();
    Object::DestroyImmediate(c);
    host.StepFrame();
    GameObject* again = GameObject::Create("c");
    // Greater, not merely different: ids keep rising even after the frame step has freed the old
    // object.
    EXPECT_GT(again->GetInstanceID(), before);
    EXPECT_NE(again->transform()->GetInstanceID(), before);
}

}  // namespace
}  // namespace engine
