/*
 * Checks the force, setup, turn and trigger-watching components in the fixture's headless world.
 * The first three tests set a component's fields, step whole frames and read the result from the
 * body or the transform. The trigger tests call the enter and leave handlers directly, so the
 * watcher's list depends on the order of those calls and on the filter settings at each call.
 */
#include "engine/physics/SphereCollider.h"
#include "framework/tools/physics/PhysicsFixture.h"
#include "framework/tools/physics/StartForce.h"
#include "framework/tools/physics/TriggerObj.h"

namespace Tsrn {
namespace {

using engine::Vector3;
using Small = testing::PhysicsFixture;

// The speed goes from 0 to 1 to 2 although the body's mass is 2, so the push is a change of
// velocity that the mass does not divide.
TEST_F(Small, start_force_pushes_at_each_enabling_in_own_axes_by_default) {
    object->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}));  // own z is world x
    auto* push = object->AddComponent<StartForce>();  // enabled at once: a zero push
    push->f = Vctr3(0, 0, 1);
    host.StepFrame();
    EXPECT_EQ(body->velocity, Vector3::zero());
    // The zero push still shows up as one force in the step, so enabling fired before the vector
    // was set.
    EXPECT_EQ(body->lastStepForces().size(), 1u);
    push->SetEnabled(false);
    push->SetEnabled(true);
    host.StepFrame();
    EXPECT_NEAR(body->velocity.x, 1.0f, 1e-5f);
    push->SetEnabled(false);
    push->SetEnabled(true);
    host.StepFrame();
    EXPECT_NEAR(body->velocity.x, 2.0f, 1e-5f);
    host.StepFrames(5);  // once per enabling, not per step
    EXPECT_NEAR(body->velocity.x, 2.0f, 1e-5f);
}

TEST_F(Small, phy_sets_the_body_up_and_does_nothing_without_one) {
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->drag, 0.0f);
    EXPECT_EQ(body->angularDrag, 0.0f);
    EXPECT_EQ(body->sleepThreshold, 0.0f);
    EXPECT_TRUE(std::isinf(body->maxAngularVelocity));
    EXPECT_EQ(body->collisionDetectionMode, engine::CollisionDetectionMode::ContinuousDynamic);
    engine::GameObject* bare = engine::GameObject::Create("bare");
    auto* phy = bare->AddComponent<Phy>();
    EXPECT_FALSE(phy->r);
    host.StepFrame();
}

// The speeds are taken per step: at 0.02 s a per-second rate of 90 would turn only 1.8 degrees in
// a frame.
TEST_F(Small, tfm_act_turns_a_quarter_per_step_whatever_the_step_length) {
    engine::GameObject* o = engine::GameObject::Create("turner");
    auto* act = o->AddComponent<TfmAct>();
    act->rotaSpd = {0, 90, 0};
    act->moveSpd = {0, 0, 1};
    host.StepFrame();
    EXPECT_NEAR(o->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(o->transform()->position().x, 1.0f, 1e-5f);  // moved along its new own z
    host.StepFrame();
    EXPECT_NEAR(o->transform()->eulerAngles().y, 180.0f, 1e-3f);
}

// The solid collider is observed by default, while the sensor, itself a trigger, counts only when
// observeTrigger is set.
struct Trigger : Small {
    Trigger() {
        engine::GameObject* zone = engine::GameObject::Create("zone");
        own = zone->AddComponent<engine::SphereCollider>();
        own->isTrigger = true;
        watch = zone->AddComponent<TriggerObj>();
        solid = engine::GameObject::Create("solid")->AddComponent<engine::SphereCollider>();
        sensor = engine::GameObject::Create("sensor")->AddComponent<engine::SphereCollider>();
        sensor->isTrigger = true;
    }
    engine::SphereCollider* own = nullptr;
    TriggerObj* watch = nullptr;
    engine::SphereCollider* solid = nullptr;
    engine::SphereCollider* sensor = nullptr;
};

TEST_F(Trigger, counts_once_ignores_an_unlisted_leave_and_triggers_and_empties_when_disabled) {
    watch->OnTriggerEnter(*solid);
    watch->OnTriggerEnter(*solid);
    ASSERT_EQ(watch->objs.size(), 1u);
    watch->OnTriggerExit(*sensor);  // never listed
    EXPECT_EQ(watch->objs.size(), 1u);
    watch->OnTriggerEnter(*sensor);  // a trigger, not observed
    EXPECT_EQ(watch->objs.size(), 1u);
    watch->observeTrigger = true;
    watch->OnTriggerEnter(*sensor);
    EXPECT_EQ(watch->objs.size(), 2u);
    watch->observeTrigger = false;
    // The setting is read at each call, so an item listed while it was on stays listed when it
    // leaves with it off.
    watch->OnTriggerExit(*sensor);  // ignored on leaving too
    EXPECT_EQ(watch->objs.size(), 2u);
    watch->OnTriggerExit(*solid);
    EXPECT_EQ(watch->objs.size(), 1u);
    watch->SetEnabled(false);
    EXPECT_TRUE(watch->objs.empty());
}

TEST_F(Trigger, the_layer_filter_and_a_collider_destroyed_inside) {
    watch->layer.not_.push_back(4);
    solid->gameObject()->SetLayer(4);
    watch->OnTriggerEnter(*solid);
    EXPECT_TRUE(watch->objs.empty());
    solid->gameObject()->SetLayer(0);
    watch->OnTriggerEnter(*solid);
    ASSERT_EQ(watch->objs.size(), 1u);
    engine::Object::Destroy(solid->gameObject());
    // No leave call is made for the destroyed collider; the watcher has to drop it by itself while
    // frames run.
    host.StepFrames(2);
    EXPECT_TRUE(watch->objs.empty());
}

}  // namespace
}  // namespace Tsrn
