// One physics step of a level-like scene (200 static box pieces on rings, 30 trigger balls flying through them)
// against the same pair tests done by a plain loop over precomputed shapes, with no pose reading, no contact set and
// no callbacks, measured side by side in each iteration. The counter "ratio" is step time over plain-loop time.
// The plain loop reaches into the physics module's internal geometry (engine/physics/Shape.h) on purpose.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/HeadlessHost.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;
namespace pi = engine::physics_internal;

constexpr float kStep = 0.02f;
constexpr int kPieces = 200;
constexpr int kBalls = 30;

double Ns(Clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

struct Scene {
    std::vector<engine::BoxCollider*> pieces;
    std::vector<engine::Rigidbody*> balls;
    std::vector<engine::SphereCollider*> ballColliders;
};

// Four rings of 50 pieces around the origin; balls start in a fan at the front and fly inward at 30 per second.
Scene Build() {
    Scene s;
    for (int i = 0; i < kPieces; ++i) {
        const int ring = i / 50;
        const float angle = static_cast<float>(i % 50) * (360.0f / 50.0f);
        auto* ringObject = engine::GameObject::Create("piece");
        const float radius = 2.0f + static_cast<float>(ring);
        const Vector3 at = engine::Quaternion::Euler(0.0f, angle, 0.0f) * Vector3{0.0f, 0.0f, radius};
        ringObject->transform()->SetPosition(at);
        ringObject->transform()->SetEulerAngles({0.0f, angle, 0.0f});
        auto* box = ringObject->AddComponent<engine::BoxCollider>();
        box->size = {0.3f, 0.5f, 0.1f};
        s.pieces.push_back(box);
    }
    for (int i = 0; i < kBalls; ++i) {
        auto* ball = engine::GameObject::Create("ball");
        ball->transform()->SetPosition({-3.0f + 0.2f * static_cast<float>(i), 0.0f, -6.0f});
        auto* sphere = ball->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.15f;
        sphere->isTrigger = true;
        auto* rb = ball->AddComponent<engine::Rigidbody>();
        rb->useGravity = false;
        rb->velocity = {0.0f, 0.0f, 30.0f};
        s.balls.push_back(rb);
        s.ballColliders.push_back(sphere);
    }
    return s;
}

void BM_PhysicsStepAgainstPlainPairLoop(benchmark::State& state) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    Scene scene = Build();
    // Let the balls reach the rings so that contacts are being tracked.
    for (int i = 0; i < 10; ++i) engine::Physics::Simulate(kStep);

    std::vector<pi::WorldShape> statics, balls;
    for (auto* p : scene.pieces) statics.push_back(p->WorldShapeNow());
    for (auto* b : scene.ballColliders) balls.push_back(b->WorldShapeNow());

    double ours = 0.0, base = 0.0, steps = 0.0;
    long touching = 0;
    float sign = 1.0f;
    for (auto _ : state) {
        // Balls go back and forth through the rings, so every iteration meets the same kind of work.
        sign = -sign;
        for (auto* rb : scene.balls) rb->velocity = {0.0f, 0.0f, 30.0f * sign};
        const auto t0 = Clock::now();
        engine::Physics::Simulate(kStep);
        const auto t1 = Clock::now();
        const Vector3 delta{0.0f, 0.0f, 30.0f * kStep * sign};
        for (std::size_t i = 0; i < balls.size(); ++i) {
            for (const pi::WorldShape& o : statics) {
                if (!pi::BoundsOverlap(balls[i], delta, o, engine::Physics::defaultContactOffset)) continue;
                touching += pi::Sweep(balls[i], delta, o, engine::Physics::defaultContactOffset).hit ? 1 : 0;
            }
            for (std::size_t j = i + 1; j < balls.size(); ++j) {
                if (!pi::BoundsOverlap(balls[i], Vector3::zero(), balls[j], engine::Physics::defaultContactOffset)) {
                    continue;
                }
                touching += pi::Sweep(balls[i], Vector3::zero(), balls[j], engine::Physics::defaultContactOffset).hit;
            }
            balls[i].Translate(delta);
        }
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(touching);
        ours += Ns(t1 - t0);
        base += Ns(t2 - t1);
        steps += 1.0;
    }
    state.counters["step_us"] = ours / steps / 1000.0;
    state.counters["plain_pairs_us"] = base / steps / 1000.0;
    state.counters["ratio"] = base > 0.0 ? ours / base : 0.0;
    state.counters["contacts"] = static_cast<double>(engine::Physics::contactCount());
}
BENCHMARK(BM_PhysicsStepAgainstPlainPairLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
