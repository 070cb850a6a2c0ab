#include <cmath>
#include <functional>

#include "PhysicsFixture.h"

namespace engine {
namespace {

// ---- no tunnelling ----

struct BarrierCase {
    const char* name;
    float yaw;       // barrier turned about y, degrees
    float startZ;    // where the ball starts (shifts where its 0.6-unit steps fall)
    float thickness;
    float radius;
};

class BarrierTest : public PhysicsTest, public ::testing::WithParamInterface<BarrierCase> {};

// A start of 0.5 puts the barrier halfway between two step ends (4.7 and 5.3): only a sweep sees it.
const BarrierCase kBarriers[] = {
    {"square_on", 0.0f, 0.5f, 0.05f, 0.1f},
    {"square_on_big_ball", 0.0f, 0.0f, 0.05f, 0.25f},
    {"paper_thin", 0.0f, 0.5f, 0.0f, 0.1f},
    {"turned_30", 30.0f, 0.5f, 0.05f, 0.1f},
    {"turned_60", 60.0f, 0.5f, 0.02f, 0.05f},
    {"turned_75", 75.0f, 0.2f, 0.1f, 0.25f},
};

// Signed distance of p from the barrier's plane (through (0, 0, 5), facing its own z axis).
float SideOf(Vector3 p, float yaw) {
    const Vector3 n = Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward();
    return Vector3::Dot(p - Vector3{0.0f, 0.0f, 5.0f}, n);
}

TEST_P(BarrierTest, a_trigger_ball_fired_at_30_per_second_always_reports_the_thin_barrier) {
    const BarrierCase& c = GetParam();
    Box("barrier", {0.0f, 0.0f, 5.0f}, {6.0f, 6.0f, c.thickness}, false, {0.0f, c.yaw, 0.0f});
    GameObject* ball = Ball("ball", {0.0f, 0.0f, c.startZ}, true, c.radius);
    // The launcher's shot: 1500 in acceleration mode over one 0.02 s step is 30 units per second.
    ball->GetComponent<Rigidbody>()->AddForce(Vector3::forward() * 1500.0f, ForceMode::Acceleration);
    host.StepFrames(20);
    const Lines log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "barrier:EnterTrigger:ball");
    EXPECT_EQ(log[1], "ball:EnterTrigger:barrier");
    EXPECT_GT(ball->transform()->position().z, 8.0f);  // a trigger does not stop the ball
}

TEST_P(BarrierTest, a_solid_ball_fired_at_30_per_second_bounces_off_the_thin_barrier) {
    const BarrierCase& c = GetParam();
    Box("barrier", {0.0f, 0.0f, 5.0f}, {6.0f, 6.0f, c.thickness}, false, {0.0f, c.yaw, 0.0f});
    GameObject* ball = Ball("ball", {0.0f, 0.0f, c.startZ}, false, c.radius);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->velocity = {0.0f, 0.0f, 30.0f};
    const float startSide = SideOf(ball->transform()->position(), c.yaw);
    for (int i = 0; i < 20; ++i) {
        host.StepFrame();
        ASSERT_GT(SideOf(ball->transform()->position(), c.yaw) * startSide, 0.0f) << "passed through at step " << i;
    }
    const Lines log = TakeLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "barrier:EnterCollision:ball");
    EXPECT_EQ(log[1], "ball:EnterCollision:barrier");
    EXPECT_NEAR(rb->velocity.magnitude(), 30.0f, 1e-3f);                       // an elastic bounce
    // Mirrored in the barrier's plane: the part along its normal turned round, the part along it kept.
    const Vector3 facing = Quaternion::Euler(0.0f, c.yaw, 0.0f) * Vector3::forward();
    EXPECT_NEAR(Vector3::Dot(rb->velocity, facing), -30.0f * facing.z, 1e-2f);
    const Vector3 n = ball->GetComponent<ContactRecorder>()->lastNormal;  // points at the ball
    EXPECT_NEAR(Vector3::Dot(n, facing), -1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Barriers, BarrierTest, ::testing::ValuesIn(kBarriers),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- enter, stay, exit ----

TEST_F(PhysicsTest, a_ball_crossing_a_trigger_enters_stays_and_exits_on_both_sides_older_first) {
    Box("gate", {0.0f, 0.0f, 3.0f}, Vector3::one(), true);
    GameObject* ball = Ball("ball", Vector3::zero(), false);
    ball->GetComponent<Rigidbody>()->velocity = {0.0f, 0.0f, 30.0f};
    // Steps move the ball 0.6: the one from 1.8 to 2.4 reaches the gate (2.5 - radius 0.25), the one from 4.2
    // is clear of it (3.5 + 0.25).
    std::vector<Lines> perStep;
    for (int i = 0; i < 9; ++i) {
        host.StepFrame();
        perStep.push_back(TakeLog());
    }
    const Lines none;
    const Lines enter{"gate:EnterTrigger:ball", "ball:EnterTrigger:gate"};
    const Lines stay{"gate:StayTrigger:ball", "ball:StayTrigger:gate"};
    const Lines exit{"gate:ExitTrigger:ball", "ball:ExitTrigger:gate"};
    EXPECT_EQ(perStep, (std::vector<Lines>{none, none, none, enter, stay, stay, stay, exit, none}));
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject& gate, GameObject& ball)> leave;
    std::function<void(GameObject& gate, GameObject& ball)> back;
};

class LeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

const LeaveCase kLeaves[] = {
    {"gate_collider_disabled", [](GameObject& g, GameObject&) { g.GetComponent<BoxCollider>()->SetEnabled(false); },
     [](GameObject& g, GameObject&) { g.GetComponent<BoxCollider>()->SetEnabled(true); }},
    {"ball_collider_disabled", [](GameObject&, GameObject& b) { b.GetComponent<SphereCollider>()->SetEnabled(false); },
     [](GameObject&, GameObject& b) { b.GetComponent<SphereCollider>()->SetEnabled(true); }},
    {"gate_deactivated", [](GameObject& g, GameObject&) { g.SetActive(false); },
     [](GameObject& g, GameObject&) { g.SetActive(true); }},
    {"ball_deactivated", [](GameObject&, GameObject& b) { b.SetActive(false); },
     [](GameObject&, GameObject& b) { b.SetActive(true); }},
    {"gate_collider_removed", [](GameObject& g, GameObject&) { Object::DestroyImmediate(g.GetComponent<BoxCollider>()); },
     nullptr},
};

TEST_P(LeaveTest, a_collider_leaving_mid_contact_gets_no_exit_and_coming_back_enters_again) {
    const LeaveCase& c = GetParam();
    GameObject* gate = Box("gate", Vector3::zero(), {4.0f, 4.0f, 4.0f}, true);
    GameObject* ball = Ball("ball", Vector3::zero(), false);
    host.StepFrames(2);
    EXPECT_EQ(TakeLog(), (Lines{"gate:EnterTrigger:ball", "ball:EnterTrigger:gate", "gate:StayTrigger:ball",
                                "ball:StayTrigger:gate"}));
    c.leave(*gate, *ball);
    host.StepFrames(3);
    EXPECT_EQ(TakeLog(), Lines{});
    EXPECT_EQ(Physics::contactCount(), 0u);
    if (c.back) {
        c.back(*gate, *ball);
        host.StepFrame();
        EXPECT_EQ(TakeLog(), (Lines{"gate:EnterTrigger:ball", "ball:EnterTrigger:gate"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeaveTest, ::testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

// Deactivates an object when its own object hears a trigger enter.
class DeactivateOnEnter : public MonoBehaviour {
public:
    bool otherSide = false;  // deactivate the other object instead of this one
    void OnTriggerEnter(Collider& other) override {
        (otherSide ? other.gameObject() : gameObject())->SetActive(false);
    }
};

struct SameStepCase {
    const char* name;
    bool deactivateBall;  // the first gate's callback deactivates the ball, else the first gate itself
    Lines expected;
};

class SameStepTest : public PhysicsTest, public ::testing::WithParamInterface<SameStepCase> {};

const SameStepCase kSameStep[] = {
    {"ball_deactivated_by_first_contact_meets_nothing_more", true, {"near:EnterTrigger:ball"}},
    {"gate_deactivating_itself_still_lets_the_ball_hear_it",
     false,
     {"near:EnterTrigger:ball", "ball:EnterTrigger:near", "far:EnterTrigger:ball", "ball:EnterTrigger:far"}},
};

TEST_P(SameStepTest, an_object_deactivated_earlier_in_a_dispatch_gets_no_further_contact) {
    const SameStepCase& c = GetParam();
    // The far gate is older, but the ball reaches the near one first within the same step.
    Box("far", {0.0f, 0.0f, 1.0f}, {2.0f, 2.0f, 0.1f}, true);
    GameObject* nearGate = Box("near", {0.0f, 0.0f, 0.7f}, {2.0f, 2.0f, 0.1f}, true);
    nearGate->AddComponent<DeactivateOnEnter>()->otherSide = c.deactivateBall;
    GameObject* ball = Ball("ball", Vector3::zero(), true, 0.1f);
    ball->GetComponent<Rigidbody>()->velocity = {0.0f, 0.0f, 50.0f};  // 1 unit in the step: through both
    host.StepFrame();
    EXPECT_EQ(TakeLog(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Dispatch, SameStepTest, ::testing::ValuesIn(kSameStep),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- transform-driven colliders ----

class TurnEveryStep : public MonoBehaviour {
public:
    void FixedUpdate() override { transform()->Rotate(Vector3{0.0f, 90.0f, 0.0f}); }
};

TEST_F(PhysicsTest, a_piece_on_a_ring_turned_every_step_is_hit_where_it_is_not_where_it_was) {
    GameObject* ring = GameObject::Create("ring");
    ring->AddComponent<TurnEveryStep>();
    GameObject* piece = Box("piece", {0.0f, 0.0f, 2.0f}, {0.5f, 0.5f, 0.5f}, false);
    piece->transform()->SetParent(ring->transform());
    // A resting ball where the piece comes to after the first quarter turn.
    GameObject* ball = Ball("ball", {2.0f, 0.0f, 0.0f}, true);
    host.StepFrame();  // turned to +x before the step: touching
    EXPECT_EQ(TakeLog(), (Lines{"piece:EnterTrigger:ball", "ball:EnterTrigger:piece"}));
    host.StepFrame();  // on to -z
    EXPECT_EQ(TakeLog(), (Lines{"piece:ExitTrigger:ball", "ball:ExitTrigger:piece"}));
    host.StepFrames(2);  // -x, then +z
    EXPECT_EQ(TakeLog(), Lines{});
    host.StepFrame();  // +x again
    EXPECT_EQ(TakeLog(), (Lines{"piece:EnterTrigger:ball", "ball:EnterTrigger:piece"}));
    EXPECT_EQ(ball->transform()->position(), (Vector3{2.0f, 0.0f, 0.0f}));
}

// ---- a trigger made solid by its own contact ----

class StopBeingATrigger : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider&) override { GetComponent<SphereCollider>()->isTrigger = false; }
};

TEST_F(PhysicsTest, a_ball_that_stops_being_a_trigger_on_contact_bounces_off_and_stays_in_front) {
    Box("barrier", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 0.2f}, false);
    GameObject* ball = Ball("ball", {0.0f, 0.0f, 0.1f}, true);
    ball->AddComponent<StopBeingATrigger>();
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->velocity = {0.0f, 0.0f, 30.0f};
    for (int i = 0; i < 15; ++i) {
        host.StepFrame();
        ASSERT_LT(ball->transform()->position().z, 4.9f - 0.25f + 1e-3f) << "step " << i;
    }
    EXPECT_EQ(TakeLog(), (Lines{"barrier:EnterTrigger:ball", "ball:EnterTrigger:barrier"}));
    EXPECT_NEAR(rb->velocity.z, -30.0f, 1e-3f);
    // Touched at step 8 (4.3 to 4.9 meets the face at 4.9 less the radius), then seven steps back.
    EXPECT_NEAR(ball->transform()->position().z, 4.64f - 7 * 0.6f, 0.02f);
}

TEST_F(PhysicsTest, static_colliders_never_touch_each_other) {
    Box("a", Vector3::zero(), Vector3::one(), true);
    Box("b", Vector3::zero(), Vector3::one(), false);
    host.StepFrames(2);
    EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(PhysicsTest, a_nan_position_takes_no_part_and_breaks_nothing) {
    Box("gate", Vector3::zero(), Vector3::one(), true);
    GameObject* ball = Ball("ball", Vector3::zero(), false);
    ball->GetComponent<Rigidbody>()->velocity = {NAN, 0.0f, 0.0f};
    host.StepFrame();
    EXPECT_EQ(ball->GetComponent<Rigidbody>()->velocity, Vector3::zero());
    EXPECT_EQ(TakeLog(), (Lines{"gate:EnterTrigger:ball", "ball:EnterTrigger:gate"}));
    ball->transform()->SetPosition({NAN, 0.0f, 0.0f});
    host.StepFrame();
    EXPECT_EQ(TakeLog(), Lines{});  // it left the contact set without an exit
}

// ---- bodies moved by code, and filtering ----

TEST_F(PhysicsTest, bodies_moved_by_code_are_swept_from_where_the_last_step_left_them) {
    struct Row {
        const char* name;
        bool kinematic;
        bool byMovePosition;
        bool trigger;
        const char* expected;  // the barrier's first callback; nullptr: none
    };
    const Row rows[] = {
        {"kinematic trigger ball moved by MovePosition", true, true, true, "barrier:EnterTrigger:ball"},
        {"kinematic trigger ball moved by its transform", true, false, true, "barrier:EnterTrigger:ball"},
        {"dynamic trigger ball moved by its transform", false, false, true, "barrier:EnterTrigger:ball"},
        {"dynamic solid ball moved by MovePosition", false, true, false, "barrier:EnterCollision:ball"},
        {"kinematic solid ball against a static box reports nothing", true, true, false, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameObject* barrier = Box("barrier", {0.0f, 0.0f, 5.0f}, {6.0f, 6.0f, 0.05f}, false);
        GameObject* ball = Ball("ball", {0.0f, 0.0f, 0.5f}, r.trigger, 0.1f);
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->isKinematic = r.kinematic;
        host.StepFrame();
        for (int i = 0; i < 15; ++i) {
            const Vector3 next = ball->transform()->position() + Vector3{0.0f, 0.0f, 0.6f};
            if (r.byMovePosition) {
                rb->MovePosition(next);
            } else {
                ball->transform()->SetPosition(next);
            }
            host.StepFrame();
        }
        const Lines log = TakeLog();
        if (r.expected == nullptr) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log[0], r.expected);
        }
        Object::DestroyImmediate(barrier);
        Object::DestroyImmediate(ball);
    }
}

TEST_F(PhysicsTest, a_body_that_returns_from_inactive_is_placed_not_swept) {
    Box("barrier", {0.0f, 0.0f, 5.0f}, {6.0f, 6.0f, 0.05f}, true);
    GameObject* ball = Ball("ball", {0.0f, 0.0f, 0.5f}, true, 0.1f);
    host.StepFrame();
    ball->SetActive(false);  // back to the pool
    host.StepFrame();
    ball->transform()->SetPosition({0.0f, 0.0f, 9.0f});
    ball->SetActive(true);
    host.StepFrames(2);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PhysicsTest, ignored_layers_and_ignored_pairs_neither_touch_nor_block) {
    constexpr int kBalls = 9;
    Physics::IgnoreLayerCollision(kBalls, kBalls);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kBalls, kBalls));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kBalls, 0));
    // Two incoming balls and the ball made solid on the barrier: only the other layer's ball meets it.
    GameObject* stuck = Ball("stuck", {0.0f, 0.0f, 2.0f}, false, 0.25f);
    stuck->SetLayer(kBalls);
    GameObject* incoming = Ball("incoming", {0.0f, 0.0f, 0.0f}, true, 0.25f);
    incoming->SetLayer(kBalls);
    incoming->GetComponent<Rigidbody>()->velocity = {0.0f, 0.0f, 10.0f};
    Ball("stuck2", {2.0f, 0.0f, 2.0f}, false, 0.25f)->SetLayer(kBalls);
    GameObject* other = Ball("other", {2.0f, 0.0f, 0.0f}, true, 0.25f);
    other->GetComponent<Rigidbody>()->velocity = {0.0f, 0.0f, 10.0f};
    // A solid ball of the ignored layer passes a wall of the same layer instead of bouncing.
    GameObject* wall = Box("wall", {5.0f, 0.0f, 2.0f}, {2.0f, 2.0f, 0.1f}, false);
    wall->SetLayer(kBalls);
    GameObject* shot = Ball("shot", {5.0f, 0.0f, 0.0f}, false, 0.1f);
    shot->SetLayer(kBalls);
    shot->GetComponent<Rigidbody>()->velocity = {0.0f, 0.0f, 10.0f};
    host.StepFrames(25);
    const Lines log = TakeLog();
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("incoming"), std::string::npos) << line;
        EXPECT_EQ(line.find("shot"), std::string::npos) << line;
    }
    EXPECT_NE(std::find(log.begin(), log.end(), "other:EnterTrigger:stuck2"), log.end());
    EXPECT_GT(shot->transform()->position().z, 4.0f);
    EXPECT_GT(other->transform()->position().z, 3.0f);

    // One pair kept apart by IgnoreCollision, then allowed again.
    GameObject* a = Ball("a", {10.0f, 0.0f, 0.0f}, true, 0.25f);
    GameObject* b = Box("b", {10.0f, 0.0f, 1.0f}, Vector3::one(), false);
    Physics::IgnoreCollision(*a->GetComponent<Collider>(), *b->GetComponent<Collider>());
    EXPECT_TRUE(Physics::GetIgnoreCollision(*b->GetComponent<Collider>(), *a->GetComponent<Collider>()));
    a->GetComponent<Rigidbody>()->velocity = {0.0f, 0.0f, 5.0f};
    host.StepFrames(5);
    EXPECT_TRUE(TakeLog().empty());
    Physics::IgnoreCollision(*a->GetComponent<Collider>(), *b->GetComponent<Collider>(), false);
    host.StepFrame();
    EXPECT_EQ(TakeLog(), (Lines{"a:EnterTrigger:b", "b:EnterTrigger:a"}));

    LogCapture capture;
    Physics::IgnoreLayerCollision(32, 0);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace engine
