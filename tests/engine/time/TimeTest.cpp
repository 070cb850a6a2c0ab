#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct StepCase {
    std::string name;
    int fps;
    float timeScale;
    int frames;
    int expectedSteps;
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, follow_the_accumulator) {
    const StepCase& c = GetParam();
    FrameClock clock;
    clock.SetTimeScale(c.timeScale);
    int steps = 0, most = 0;
    for (int f = 0; f < c.frames; ++f) {
        clock.BeginFrame(1.0 / c.fps);
        int thisFrame = 0;
        while (clock.BeginFixedStep()) {
            EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
            EXPECT_LE(clock.time(), clock.frameTime() + 1e-6);
            clock.EndFixedStep();
            ++thisFrame;
        }
        steps += thisFrame;
        most = std::max(most, thisFrame);
    }
    EXPECT_EQ(steps, c.expectedSteps);
    // Never more than one step beyond what the frame length holds.
    EXPECT_LE(most, static_cast<int>(1.0 / c.fps / 0.02 * c.timeScale) + 1);
}

INSTANTIATE_TEST_SUITE_P(Rates, PhysicsSteps,
                         ::testing::Values(StepCase{"fps30", 30, 1.0f, 60, 100},    // 1 or 2 a frame
                                           StepCase{"fps60", 60, 1.0f, 120, 100},   // 0 or 1
                                           StepCase{"fps144", 144, 1.0f, 288, 100}, //
                                           StepCase{"scale0", 60, 0.0f, 120, 0},
                                           StepCase{"scale_half", 60, 0.5f, 120, 50}),
                         [](const auto& info) { return info.param.name; });

TEST(FrameClock, clamps_long_frames_and_scales_delta) {
    FrameClock clock;
    clock.SetTimeScale(0.5f);
    clock.BeginFrame(2.0);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.3333f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.16665f);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 2.0);
    EXPECT_EQ(clock.frameCount(), 1);
}

TEST(FrameClock, a_zero_fixed_step_means_no_step_and_bad_values_are_refused) {
    Debug::SetStderrSink(false);
    FrameClock clock;
    clock.SetFixedDeltaTime(0.0f);
    clock.BeginFrame(0.1);
    EXPECT_FALSE(clock.BeginFixedStep());
    LogCapture capture;
    clock.SetTimeScale(-1.0f);
    clock.SetFixedDeltaTime(-0.5f);
    clock.SetFixedDeltaTime(1e-12f);  // would need billions of steps a frame
    EXPECT_EQ(capture.Count(LogType::Error), 3u);
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(clock.fixedDeltaTime(), 0.0f);
}

struct Sampler : MonoBehaviour {
    float fixedDelta = 0, frameDelta = 0;
    double fixedTime = 0, frameTime = 0;
    int fixedCalls = 0;
    void FixedUpdate() override {
        fixedDelta = Time::deltaTime();
        fixedTime = Time::timeAsDouble();
        ++fixedCalls;
    }
    void Update() override {
        frameDelta = Time::deltaTime();
        frameTime = Time::timeAsDouble();
    }
};

TEST(Time, inside_a_physics_step_delta_and_time_are_the_fixed_clocks) {
    testing::HeadlessHost host({.frameSeconds = 0.05});
    auto* s = GameObject::Create("s")->AddComponent<Sampler>();
    host.StepFrames(10);
    EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(s->frameDelta, 0.05f);
    EXPECT_NEAR(s->frameTime, 0.5, 1e-9);
    EXPECT_NEAR(s->fixedTime, 0.5, 1e-6);
    EXPECT_EQ(s->fixedCalls, 25);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST(Time, frame_length_is_settable_between_frames_and_moves_the_device_clock) {
    testing::HeadlessHost host;
    const auto before = host.clock().NowUnixMs();
    host.StepSeconds(1.0);
    EXPECT_EQ(Time::frameCount(), 60);
    host.SetFrameSeconds(0.1);
    host.StepSeconds(1.0);
    EXPECT_EQ(Time::frameCount(), 70);
    EXPECT_EQ(host.clock().NowUnixMs() - before, 2000);
    EXPECT_EQ(GetDeviceClock().NowUnixMs(), host.clock().NowUnixMs());
    host.PassRealTime(5.0);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 7.0, 1e-9);
    EXPECT_NEAR(Time::timeAsDouble(), 2.0, 1e-9);
}

}  // namespace
}  // namespace engine
