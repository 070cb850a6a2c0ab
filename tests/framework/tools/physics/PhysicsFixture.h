#pragma once
// A headless world stepping one physics step of 0.02 s per frame, and a body set up by Phy (gravity off, drags 0,
// angular speed unlimited) with mass 2 and the inertia tensor (1, 2, 4). The engine integrates velocity, then
// position, per step (docs/engine-physics.md), so closed forms are met within one step's worth of motion.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/tools/physics/StartForce.h"

namespace Tsrn::testing {

struct PhysicsFixture : ::testing::Test {
    static constexpr float kDt = 0.02f;
    static constexpr int kSteps = 500;

    PhysicsFixture() {
        engine::Debug::SetStderrSink(false);
        object = engine::GameObject::Create("body");
        body = object->AddComponent<engine::Rigidbody>();
        body->mass = 2.0f;
        body->SetInertiaTensor({1.0f, 2.0f, 4.0f});
        object->AddComponent<Phy>();
    }
    // The body's turn from its start about a unit axis, in radians (signed by the axis).
    static float TurnAbout(engine::Quaternion q, engine::Vector3 axis) {
        const float s = q.x * axis.x + q.y * axis.y + q.z * axis.z;
        return 2.0f * std::atan2(s, q.w);
    }

    engine::testing::HeadlessHost host{{.frameSeconds = kDt}};
    engine::GameObject* object = nullptr;
    engine::Rigidbody* body = nullptr;
};

}  // namespace Tsrn::testing
