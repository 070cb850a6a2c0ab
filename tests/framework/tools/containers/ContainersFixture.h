#pragma once
// A headless world with frames of 0.02 s and a component that steps the containers under test once per frame, so
// every step's delta time is 0.02 s (one unit per step at a speed of 50).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"

namespace Tsrn::testing {

struct Stepper : engine::MonoBehaviour {
    std::function<void()> step;
    void Update() override {
        if (step) step();
    }
};

struct ContainersFixture : ::testing::Test {
    ContainersFixture() {
        engine::Debug::SetStderrSink(false);
        stepper = engine::GameObject::Create("stepper")->AddComponent<Stepper>();
    }
    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
    Stepper* stepper = nullptr;
    std::vector<std::string> events;
};

}  // namespace Tsrn::testing
