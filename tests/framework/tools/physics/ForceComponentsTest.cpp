#include <cmath>
#include <string>

#include "framework/hub/ObjectEX.h"
#include "framework/tools/physics/Drag.h"
#include "framework/tools/physics/PhysicsFixture.h"
#include "framework/tools/physics/WorldForce.h"
#include "framework/tools/physics/WorldPoint.h"

namespace Tsrn {
namespace {

using engine::ForceMode;
using engine::Vector3;
using Forces = testing::PhysicsFixture;

// WorldForce in each mode: the velocity is the per-step sum of the mode's change (1e-4 relative: 500 float sums), and
// in the force and acceleration modes the position lies within half a dt t of half a t^2 (velocity comes first in
// each step, so the position runs ahead by half a step's motion).
struct ModeCase {
    const char* name;
    ForceMode mode;
    float dvPerStep;  // for a force of 1 on mass 2, dt 0.02
    bool continuous;
};

class WorldForceModes : public Forces, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WorldForceModes, the_velocity_is_the_sum_of_the_steps_and_the_position_follows_half_a_t_squared) {
    const ModeCase& c = GetParam();
    auto* wf = object->AddComponent<WorldForce>();
    wf->SetforceMode(c.mode);
    wf->Setforce(Vctr3(1, 0, 0));
    host.StepFrames(kSteps);
    const float expectedV = c.dvPerStep * kSteps;
    EXPECT_NEAR(body->velocity.x, expectedV, 1e-4f * expectedV);
    EXPECT_EQ(body->velocity.y, 0.0f);
    if (c.continuous) {
        const float a = c.dvPerStep / kDt;
        const float t = kDt * kSteps;
        EXPECT_NEAR(object->transform()->position().x, 0.5f * a * t * t, 0.5f * a * kDt * t * 1.001f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WorldForceModes,
                         ::testing::Values(ModeCase{"force", ForceMode::Force, 0.01f, true},
                                           ModeCase{"acceleration", ForceMode::Acceleration, 0.02f, true},
                                           ModeCase{"impulse", ForceMode::Impulse, 0.5f, false},
                                           ModeCase{"velocity_change", ForceMode::VelocityChange, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drag k brakes as v0 e^(-kt/m) (force) or v0 e^(-kt) (acceleration); the explicit step loses at most a few tenths
// of a percent per second here, so 1 % of v0 holds over the whole run.
TEST_F(Forces, force_drag_follows_the_exponential_in_world_and_in_own_axes_on_a_turned_body) {
    struct Row {
        engine::Space space;
        ForceMode mode;
        float decayPerSecond;
    };
    for (const Row row : {Row{engine::Space::World, ForceMode::Force, 0.5f / 2.0f},
                          Row{engine::Space::World, ForceMode::Acceleration, 0.5f},
                          Row{engine::Space::Self, ForceMode::Acceleration, 0.5f}}) {
        object->transform()->SetRotation(engine::Quaternion::Euler({0, 90, 0}));  // own x is world -z
        const Vector3 v0 = row.space == engine::Space::World ? Vector3(3, 0, 0) : Vector3(0, 0, -3);
        body->velocity = v0;
        body->angularVelocity = Vector3::zero();
        auto* drag = object->AddComponent<ForceDrag>();
        drag->SetforceSpace(row.space);
        drag->SetforceMode(row.mode);
        drag->Setmult(Vctr3(0.5f, 0, 0));  // own x is the velocity axis in both rows
        for (int k = 1; k <= kSteps; ++k) {
            host.StepFrame();
            const float expected = 3.0f * std::exp(-row.decayPerSecond * kDt * static_cast<float>(k));
            ASSERT_NEAR(body->velocity.magnitude(), expected, 0.03f) << "step " << k;
        }
        EXPECT_LT(body->velocity.magnitude(), 3.0f * 0.1f);
        ObjectEX::Destroy(static_cast<engine::Object*>(drag));
        host.StepFrame();
    }
}

TEST_F(Forces, torque_drag_follows_the_exponential_in_both_modes) {
    for (const ForceMode mode : {ForceMode::Acceleration, ForceMode::Force}) {
        body->angularVelocity = {0, 2, 0};
        auto* drag = object->AddComponent<TorqueDrag>();
        drag->SetforceSpace(engine::Space::World);
        drag->SetforceMode(mode);
        drag->Setmult(Vctr3(0, 0.4f, 0));
        const float rate = mode == ForceMode::Force ? 0.4f / 2.0f : 0.4f;  // inertia 2 about y
        for (int k = 1; k <= kSteps; ++k) {
            host.StepFrame();
            ASSERT_NEAR(body->angularVelocity.y, 2.0f * std::exp(-rate * kDt * static_cast<float>(k)), 0.02f);
        }
        ObjectEX::Destroy(static_cast<engine::Object*>(drag));
        host.StepFrame();
    }
}

// x'' = 4 (-x - 0.25 x'): omega0 2, damping ratio 0.25; within 3 % of the start offset over the run.
TEST_F(Forces, world_point_force_is_a_damped_spring) {
    object->transform()->SetPosition({1, 0, 0});
    auto* spring = object->AddComponent<WorldPointForce>();
    spring->reMult = -0.25f;
    spring->Setmult(4.0f);
    const double wd = std::sqrt(3.75);
    for (int k = 1; k <= kSteps; ++k) {
        host.StepFrame();
        const double t = kDt * k;
        const double x = std::exp(-0.5 * t) * (std::cos(wd * t) + 0.5 / wd * std::sin(wd * t));
        ASSERT_NEAR(object->transform()->position().x, x, 0.03) << "step " << k;
    }
}

TEST_F(Forces, world_point_force_follows_its_parent_at_the_next_step) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    auto* spring = object->AddComponent<WorldPointForce>();
    spring->Setpoint(Vctr3(1, 0, 0));
    spring->Setparent(parent->transform());
    spring->Setmult(1.0f);
    host.StepFrame();
    EXPECT_NEAR(body->lastStepForces().at(0).value.x, 1.0f, 1e-5f);
    parent->transform()->SetPosition({0, 5, 0});
    parent->transform()->SetRotation(engine::Quaternion::Euler({0, 0, 90}));  // own x now points up
    const Vector3 b = body->position();
    host.StepFrame();
    const Vector3 f = body->lastStepForces().at(0).value;
    EXPECT_NEAR(f.y, 6.0f - b.y, 1e-4f);
    EXPECT_NEAR(f.x, 0.0f - b.x, 1e-4f);
    ObjectEX::Destroy(parent);  // a destroyed parent counts as none: point is a world point again
    host.StepFrames(2);
    const Vector3 b2 = body->position();
    host.StepFrame();
    EXPECT_NEAR(body->lastStepForces().at(0).value.x, 1.0f - b2.x, 1e-4f);
}

// Constant torque alpha about y: the turn within half alpha dt t of half alpha t^2, the position exactly unchanged
// (the couples' net force is zero).
TEST_F(Forces, world_torque_turns_by_half_alpha_t_squared_and_never_moves_the_body) {
    object->transform()->SetPosition({1, 2, 3});
    auto* wt = object->AddComponent<WorldTorque>();
    wt->Settorque(Vctr3(0, 0.02f, 0));
    host.StepFrames(kSteps);
    const float t = kDt * kSteps;
    EXPECT_NEAR(std::abs(testing::PhysicsFixture::TurnAbout(body->rotation(), {0, 1, 0})), 0.5f * 0.02f * t * t,
                0.5f * 0.02f * kDt * t * 1.01f);
    EXPECT_EQ(body->position(), Vector3(1, 2, 3));
}

// 30 degrees about world y, mult for 2 rad/s: x and z each add mult x theta degrees, so omega^2 = 2 mult 180 / pi.
TEST_F(Forces, world_point_torque_swings_as_30_degrees_cos_2t) {
    object->transform()->SetRotation(engine::Quaternion::Euler({0, 30, 0}));
    auto* spring = object->AddComponent<WorldPointTorque>();
    spring->Setmult(4.0f * 3.14159265f / 360.0f);
    for (int k = 1; k <= kSteps; ++k) {
        host.StepFrame();
        const float deg = testing::PhysicsFixture::TurnAbout(body->rotation(), {0, 1, 0}) * 57.29578f;
        ASSERT_NEAR(deg, 30.0f * std::cos(2.0f * kDt * static_cast<float>(k)), 0.9f) << "step " << k;
    }
}

// The forces as they reach the body, read from its log of calls.
TEST_F(Forces, the_forces_of_one_step_as_the_body_records_them) {
    auto* drag = object->AddComponent<ForceDrag>();
    drag->SetforceSpace(engine::Space::World);
    drag->Setmult(Vctr3(0.5f, 1, 2));
    body->velocity = {2, 0, -1};
    drag->World();
    ASSERT_EQ(body->pendingForces().size(), 1u);
    EXPECT_EQ(body->pendingForces()[0].value, Vector3(-1, 0, 2));
    drag->SetisOn(false);
    host.StepFrame();

    object->transform()->SetPosition({1, 1, 1});
    auto* wt = object->AddComponent<WorldTorque>();
    wt->Settorque(Vctr3(0, 2, 0));
    body->velocity = Vector3::zero();
    wt->Step();
    const auto& log = body->pendingForces();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[2].value, Vector3(1, 0, 0));
    EXPECT_EQ(log[2].position, Vector3(1, 1, 2));
    EXPECT_EQ(log[3].value, Vector3(-1, 0, 0));
    EXPECT_EQ(log[3].position, Vector3(1, 1, 0));
    for (int k : {0, 1, 4, 5}) EXPECT_EQ(log[k].value.magnitude(), 0.0f);
    wt->SetisOn(false);
    host.StepFrame();
}

TEST_F(Forces, point_force_and_point_torque_cases) {
    object->transform()->SetPosition({0, 0, 0});
    body->velocity = Vector3::zero();
    auto* spring = object->AddComponent<WorldPointForce>();
    spring->Setpoint(Vctr3(1, 0, 0));
    spring->Setmult(2.0f);
    spring->FollowPoint();
    EXPECT_EQ(body->pendingForces().back().value, Vector3(2, 0, 0));
    spring->reMult = -0.5f;
    body->velocity = {2, 0, 0};
    spring->FollowPoint();
    EXPECT_EQ(body->pendingForces().back().value, Vector3(0, 0, 0));
    spring->SetisOn(false);
    host.StepFrame();

    auto* turn = object->AddComponent<WorldPointTorque>();
    turn->Setmult(1.0f);
    const std::size_t before = body->pendingForces().size();
    turn->Setpoint(body->rotation());  // already there
    turn->Step();
    turn->Setpoint(body->rotation() * engine::Quaternion::Euler({0, 180, 0}));  // each axis aligned or opposite
    turn->Step();
    EXPECT_EQ(body->pendingForces().size(), before);
}

TEST_F(Forces, add_fap_at_the_body_position_does_nothing) {
    object->transform()->SetPosition({2, 0, 0});
    RigidbodyEX::AddFAP(*body, {5, 0, 0}, {2, 0, 0}, ForceMode::Force);
    host.StepFrame();
    EXPECT_EQ(body->velocity, Vector3::zero());
    EXPECT_EQ(body->angularVelocity, Vector3::zero());
}

// The on/off rule.
TEST_F(Forces, the_deciding_value_switches_the_step_on_and_off) {
    auto* drag = object->AddComponent<ForceDrag>();
    const auto id = drag->GetInstanceID();
    const auto registered = [&] { return ObjectEX::HolderSize(id, UpdateModel::FixedUpdate) > 0; };
    EXPECT_FALSE(registered());  // zero mult never registers
    drag->Setmult(Vctr3(1, 0, 0));
    EXPECT_TRUE(drag->isOn());
    EXPECT_TRUE(registered());
    int changes = 0;
    drag->isOnLtr.onValueChange += Action<>([&] { ++changes; });
    drag->Setmult(Vctr3(1, 0, 0));  // the same value fires nothing
    drag->SetisOn(true);
    EXPECT_EQ(changes, 0);
    drag->Setmult(Vctr3(0, 0, 0));
    EXPECT_FALSE(registered());
    drag->SetEnabled(false);
    drag->Setmult(Vctr3(0, 1, 0));  // disabled: stays off
    EXPECT_FALSE(drag->isOn());
    drag->SetEnabled(true);
    EXPECT_TRUE(drag->isOn());

    // a space change acts at the next step without re-registering; a mode change fires no listener of the component
    drag->SetforceSpace(engine::Space::World);
    drag->Setmult(Vctr3(1, 0, 0));
    body->velocity = {2, 0, 0};
    host.StepFrame();
    EXPECT_EQ(body->lastStepForces().back().kind, engine::AppliedForce::Kind::Force);
    drag->SetforceSpace(engine::Space::Self);
    EXPECT_EQ(ObjectEX::HolderSize(id, UpdateModel::FixedUpdate), 1u);
    host.StepFrame();
    EXPECT_EQ(body->lastStepForces().back().kind, engine::AppliedForce::Kind::RelativeForce);
    changes = 0;
    drag->SetforceMode(ForceMode::Impulse);
    EXPECT_EQ(changes, 0);
    host.StepFrame();
    EXPECT_EQ(body->lastStepForces().back().mode, ForceMode::Impulse);
}

TEST_F(Forces, a_component_created_disabled_stays_off_until_enabled_and_the_twins_load_in_order) {
    engine::GameObject* other = engine::GameObject::Create("other");
    other->SetActive(false);
    other->AddComponent<engine::Rigidbody>();
    auto* wf = other->AddComponent<WorldForce>();
    wf->_value = Vctr3(0, 0, 3);
    wf->_mode = ForceMode::VelocityChange;
    wf->OnAfterDeserialize();
    wf->SetEnabled(false);
    other->SetActive(true);
    EXPECT_FALSE(wf->isOn());
    wf->SetEnabled(true);
    EXPECT_TRUE(wf->isOn());
    EXPECT_EQ(wf->forceMode(), ForceMode::VelocityChange);
    wf->Setforce(Vctr3(1, 0, 0));
    wf->OnBeforeSerialize();
    EXPECT_EQ(wf->_value.x, 1.0f);
}

TEST_F(Forces, without_a_body_a_component_does_nothing) {
    engine::GameObject* bare = engine::GameObject::Create("bare");
    auto* wf = bare->AddComponent<WorldForce>();
    wf->Setforce(Vctr3(1, 0, 0));
    host.StepFrames(3);
    EXPECT_TRUE(wf->isOn());
}

}  // namespace
}  // namespace Tsrn
