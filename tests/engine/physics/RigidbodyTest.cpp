/*
 * Checks how a Rigidbody turns forces, torques, gravity, drag and its own velocity into motion. A
 * test creates a body with Ball, sets it up or queues forces, steps the host and compares the
 * result with a value worked out by hand for 0.02 s steps. Queued forces change nothing until a
 * step runs, so reads of velocity belong after it. The bodies are triggers except in the floor
 * test, which needs a solid ball.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace engine {
namespace {

struct ModeCase {
    const char* name;
    bool torque;
    ForceMode mode;
    float mass;
    float value;
    float expected;  // change of velocity (or angular velocity) along x after one 0.02 s step
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

// Inertia is set to 2 on every axis for the torque rows.
const ModeCase kModes[] = {
    {"force_divides_by_mass_and_scales_by_step", false, ForceMode::Force, 2.0f, 10.0f, 0.1f},
    {"acceleration_ignores_mass", false, ForceMode::Acceleration, 2.0f, 10.0f, 0.2f},
    {"impulse_divides_by_mass", false, ForceMode::Impulse, 2.0f, 10.0f, 5.0f},
    {"velocity_change_is_taken_as_it_is", false, ForceMode::VelocityChange, 2.0f, 10.0f, 10.0f},
    {"launcher_shot_1500_acceleration_is_30", false, ForceMode::Acceleration, 1.0f, 1500.0f, 30.0f},
    {"zero_mass_counts_as_one", false, ForceMode::Impulse, 0.0f, 3.0f, 3.0f},
    {"torque_force_goes_through_inertia_and_step", true, ForceMode::Force, 1.0f, 4.0f, 0.04f},
    {"torque_acceleration_ignores_inertia", true, ForceMode::Acceleration, 1.0f, 4.0f, 0.08f},
    {"torque_impulse_goes_through_inertia", true, ForceMode::Impulse, 1.0f, 4.0f, 2.0f},
    {"torque_velocity_change_is_taken_as_it_is", true, ForceMode::VelocityChange, 1.0f, 4.0f, 4.0f},
};

// Force gives value / mass * step, 10 / 2 * 0.02 = 0.1; Acceleration drops the mass, 10 * 0.02 =
// 0.2; Impulse drops the step, 10 / 2 = 5; VelocityChange drops both. Torque rows follow the same
// pattern with the inertia of 2 in place of the mass, such as 4 / 2 * 0.02 = 0.04.
TEST_P(ForceModeTest, one_step_changes_velocity_by_the_mode) {
    const ModeCase& c = GetParam();
    GameObject* o = Ball("body", Vector3::zero(), true);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->mass = c.mass;
    // Far above the largest spin expected, 4, so the cap cannot shape a result.
    rb->maxAngularVelocity = 100.0f;
    rb->SetInertiaTensor({2.0f, 2.0f, 2.0f});
    if (c.torque) {
        rb->AddTorque({c.value, 0.0f, 0.0f}, c.mode);
    } else {
        rb->AddForce({c.value, 0.0f, 0.0f}, c.mode);
    }
    EXPECT_EQ(rb->velocity, Vector3::zero());  // nothing happens before the step
    host.StepFrame();
    const Vector3 got = c.torque ? rb->angularVelocity : rb->velocity;
    EXPECT_NEAR(got.x, c.expected, 1e-4f);
    // Also shows that gravity stays off: one step of it would leave about -0.196 here.
    EXPECT_NEAR(got.y, 0.0f, 1e-6f);
    EXPECT_NEAR(got.z, 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, forces_accumulate_until_the_step_and_are_logged_as_called) {
    GameObject* o = Ball("body", Vector3::zero(), true);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    rb->AddForce({0.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
    // Pushes at a point one unit along x from the body's centre, so this one call adds both
    // velocity and spin.
    rb->AddForceAtPosition({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    ASSERT_EQ(rb->pendingForces().size(), 3u);
    EXPECT_EQ(rb->pendingForces()[2].kind, AppliedForce::Kind::ForceAtPosition);
    EXPECT_EQ(rb->pendingForces()[2].position, (Vector3{1.0f, 0.0f, 0.0f}));
    host.StepFrame();
    EXPECT_TRUE(rb->pendingForces().empty());
    // The step moves the calls from the pending list to this one, which describes a single step:
    // the next step, with nothing queued, leaves it empty.
    EXPECT_EQ(rb->lastStepForces().size(), 3u);
    EXPECT_EQ(rb->velocity, (Vector3{1.0f, 2.0f, 1.0f}));
    // (1, 0, 0) x (0, 0, 1) = (0, -1, 0) (the fixture's bodies have no angular drag).
    EXPECT_NEAR(rb->angularVelocity.y, -1.0f, 1e-5f);
    host.StepFrame();
    EXPECT_TRUE(rb->lastStepForces().empty());
}

TEST_F(PhysicsTest, relative_force_and_torque_follow_the_body_axes) {
    GameObject* o = Ball("body", Vector3::zero(), true);
    o->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});  // own z is world x
    auto* rb = o->GetComponent<Rigidbody>();
    rb->AddRelativeForce(Vector3::forward(), ForceMode::VelocityChange);
    rb->AddRelativeTorque(Vector3::forward(), ForceMode::VelocityChange);
    host.StepFrame();
    EXPECT_NEAR(rb->velocity.x, 1.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity.z, 0.0f, 1e-5f);
    // Only the axis of the spin is checked, not its speed.
    EXPECT_NEAR(rb->angularVelocity.normalized().x, 1.0f, 1e-5f);
}

// Gravity is added before the damping, so both components are scaled by 1 / 1.02 = 0.9804: x
// becomes 9.804 and y becomes -0.1962 * 0.9804 = -0.1924.
TEST_F(PhysicsTest, gravity_and_drag_follow_the_documented_formula) {
    GameObject* o = Ball("body", Vector3::zero(), true);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->useGravity = true;
    rb->drag = 1.0f;
    rb->velocity = {10.0f, 0.0f, 0.0f};
    host.StepFrame();
    const float keep = 1.0f / (1.0f + 1.0f * 0.02f);
    EXPECT_NEAR(rb->velocity.x, 10.0f * keep, 1e-5f);
    EXPECT_NEAR(rb->velocity.y, -9.81f * 0.02f * keep, 1e-5f);
    // The move uses the velocity after damping, about 0.196 units, not the 0.2 that the starting
    // speed would give.
    EXPECT_NEAR(o->transform()->position().x, rb->velocity.x * 0.02f, 1e-5f);
    Physics::SetGravity({0.0f, 0.0f, 0.0f});
    // The zero set just before must survive this call, which is why it differs from the default
    // gravity.
    Physics::SetGravity({NAN, 0.0f, 0.0f});  // refused
    EXPECT_EQ(Physics::gravity(), Vector3::zero());
}

// The turn uses the capped speed: 7 * 0.02 = 0.14 rad, about 8 degrees, where 100 rad/s would have
// given 2 rad.
TEST_F(PhysicsTest, angular_speed_is_capped_and_turns_the_object) {
    GameObject* o = Ball("body", Vector3::zero(), true);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->angularVelocity = {0.0f, 100.0f, 0.0f};
    host.StepFrame();
    EXPECT_NEAR(rb->angularVelocity.y, 7.0f, 1e-5f);  // the default cap
    EXPECT_NEAR(o->transform()->eulerAngles().y, 7.0f * 0.02f * Mathf::Rad2Deg, 1e-3f);
}

TEST_F(PhysicsTest, a_kinematic_body_drops_its_forces_and_moves_only_by_its_transform) {
    GameObject* o = Ball("body", Vector3::zero(), true);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = true;
    rb->AddForce({5.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    // The second step would reveal a force that was kept for later instead of dropped.
    host.StepFrames(2);
    EXPECT_EQ(rb->velocity, Vector3::zero());
    EXPECT_EQ(o->transform()->position(), Vector3::zero());
}

// At 40 units per second the ball covers 0.8 units per step, eight times the floor's thickness, so
// testing overlap only at the end of each step could let it jump across.
TEST_F(PhysicsTest, a_ball_falling_onto_a_floor_never_sinks_through_it) {
    Box("floor", {0.0f, -1.0f, 0.0f}, {10.0f, 0.1f, 10.0f}, false);
    GameObject* o = Ball("ball", {0.0f, 3.0f, 0.0f}, false);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->useGravity = true;
    rb->velocity = {0.0f, -40.0f, 0.0f};
    for (int i = 0; i < 100; ++i) {
        host.StepFrame();
        // The floor's top is at -1 + 0.05 = -0.95 and the ball's radius is 0.25, so its centre
        // must stay above -0.70, less a small tolerance. Checking each step also catches a ball
        // that sinks in and is pushed out again.
        ASSERT_GT(o->transform()->position().y, -0.95f + 0.25f - 1e-3f) << "step " << i;
    }
}

TEST_F(PhysicsTest, a_cloned_body_keeps_its_settings_and_takes_part) {
    Box("gate", {0.0f, 0.0f, 0.6f}, Vector3::one(), true);
    GameObject* ball = Ball("ball", Vector3::zero(), true);
    ball->GetComponent<Rigidbody>()->mass = 3.0f;
    GameObject* copy = World::Current().Clone(*ball, nullptr, false, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    copy->SetName("copy");
    auto* rb = copy->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass, 3.0f);
    // Destroyed before the first step, so the original, which also overlaps the gate, leaves no
    // entries in the log.
    Object::DestroyImmediate(ball);
    rb->AddForce({0.0f, 0.0f, 3.0f}, ForceMode::Impulse);
    host.StepFrame();
    // 3 / 3 = 1 holds only if the mass of 3 was cloned and is used by the step.
    EXPECT_NEAR(rb->velocity.z, 1.0f, 1e-5f);
    // The copy reaches z = 0.25 from the origin and the gate begins at 0.1, so they touch in the
    // first step. Its own entry shows that the ContactRecorder was cloned too.
    EXPECT_EQ(TakeLog(), (Lines{"gate:EnterTrigger:copy", "copy:EnterTrigger:gate"}));
}

}  // namespace
}  // namespace engine
