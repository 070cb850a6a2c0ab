/*
 * Checks how frame time is turned into fixed physics steps, first on a bare FrameClock and then
 * through Time in a headless host. A frame starts with BeginFrame; after that BeginFixedStep is
 * called until it returns false, and each step it grants is closed by EndFixedStep. Between those
 * two calls the clock reports the fixed step's time and delta, outside them the frame's. The tests
 * also cover clamping, refused settings, and whether fixed time stays exact over long runs.
 */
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
        // Time left over from a frame carries over to the next. At 30 fps a frame holds 1.67 steps
        // of 0.02 s, so some frames run one step and others two.
        while (clock.BeginFixedStep()) {
            EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
            // A step must not run ahead of the frame it belongs to; the margin allows for
            // rounding.
            EXPECT_LE(clock.time(), clock.frameTime() + 1e-6);
            clock.EndFixedStep();
            ++thisFrame;
        }
        steps += thisFrame;
        // The largest number of steps in one frame is kept as well, since the total alone would
        // not show steps bunched together. At 30 fps the bound below is 1 + 1 = 2.
        most = std::max(most, thisFrame);
    }
    EXPECT_EQ(steps, c.expectedSteps);
    // Never more than one step beyond what the frame length holds.
    EXPECT_LE(most, static_cast<int>(1.0 / c.fps / 0.02 * c.timeScale) + 1);
}

// Each case lasts 2 s of real time, such as 288 frames at 144 fps. Two seconds hold 100 steps of
// 0.02 s, half speed gives 50 and scale 0 gives none. The last argument names each case after its
// row, and GoogleTest needs these names to be unique.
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
    // A frame of 2 s is cut to 0.3333 s and then scaled by 0.5, giving 0.16665 s, while real time
    // still moves on by the full 2 s.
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
    // Steps of length zero would never use up the frame's time, so a loop over them would not end.
    EXPECT_FALSE(clock.BeginFixedStep());
    // Created after the accepted calls, so it counts only the three refused ones below.
    LogCapture capture;
    clock.SetTimeScale(-1.0f);
    clock.SetFixedDeltaTime(-0.5f);
    clock.SetFixedDeltaTime(1e-12f);  // would need billions of steps a frame
    EXPECT_EQ(capture.Count(LogType::Error), 3u);
    // A refused value leaves the earlier one in place: the initial scale of 1, and the step of 0
    // set above.
    EXPECT_FLOAT_EQ(clock.timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(clock.fixedDeltaTime(), 0.0f);
}

// The launcher's rule: in a physics step, fire when the time (in double) is at least the last shot's time (kept in
// double) plus the float rate 0.08 read in double. Four steps of 0.02 must measure exactly that, however long the run
// and whatever happened to the clock before.
int ShotsInAHeldSecond(double from) {
    FrameClock clock;
    // Runs one whole frame and hands inStep the time of each physics step, read while the step is
    // open and so taken from the fixed clock.
    auto frame = [&clock](double seconds, auto&& inStep) {
        clock.BeginFrame(seconds);
        while (clock.BeginFixedStep()) {
            inStep(clock.time());
            clock.EndFixedStep();
        }
    };
    auto idle = [](double) {};
    // A loading hiccup at triple speed (more steps than a frame may run: the lag is dropped), slow motion, a shorter
    // step for a while, then plain frames.
    clock.SetTimeScale(3.0f);
    // Asks for 0.9 s of game time, which would be 45 steps of 0.02 s.
    frame(0.3, idle);
    clock.SetTimeScale(0.5f);
    // 31 frames at half speed make about 0.258 s, which is not a whole number of 0.02 s steps, so
    // the step length is changed partway through a step.
    for (int i = 0; i < 31; ++i) frame(1.0 / 60.0, idle);
    clock.SetTimeScale(1.0f);
    clock.SetFixedDeltaTime(0.01f);
    for (int i = 0; i < 17; ++i) frame(1.0 / 60.0, idle);
    clock.SetFixedDeltaTime(0.02f);
    while (clock.frameTime() < from) frame(1.0 / 60.0, idle);
    // Far enough in the past that the first step fires at once.
    double last = -1.0;
    int shots = 0;
    const double end = clock.frameTime() + 1.0;
    while (clock.frameTime() < end) {
        frame(1.0 / 60.0, [&](double now) {
            // 0.08f is exactly four times 0.02f, because multiplying by 4 changes only the
            // exponent. If fixed time drifted by a single bit, four steps could measure slightly
            // less than the rate and the shot would wait for a fifth.
            if (now >= last + static_cast<double>(0.08f)) {
                last = now;
                ++shots;
            }
        });
    }
    return shots;
}

TEST(FrameClock, a_launcher_holding_for_a_second_fires_12_or_13_shots_at_any_time_into_a_run) {
    // A second holds 50 steps, and one shot every 4 steps gives 12.5, so 12 or 13. With a fifth
    // step per shot it would be about 10. The later starts matter because a larger time leaves
    // fewer bits for the fraction.
    for (const double from : {1.0, 60.0, 600.0}) {
        const int shots = ShotsInAHeldSecond(from);
        EXPECT_GE(shots, 12) << from;
        EXPECT_LE(shots, 13) << from;
    }
}

TEST(FrameClock, the_fixed_clock_is_its_step_times_the_steps_since_it_was_re_based) {
    FrameClock clock;
    for (int i = 0; i < 3000; ++i) {
        clock.BeginFrame(0.02);
        while (clock.BeginFixedStep()) clock.EndFixedStep();
    }
    // The step is a float, so its product with a few thousand steps is exact in double. Adding it
    // up step by step could gather rounding errors instead, which the exact comparison would show.
    const double step = static_cast<double>(0.02f);
    EXPECT_EQ(clock.fixedTime(), static_cast<double>(clock.fixedStepsSinceBase()) * step);
    const double base = clock.fixedTime();
    clock.SetFixedDeltaTime(0.01f);
    // A new step length starts the count again from the time already reached, so past steps are
    // not measured again with the new length.
    EXPECT_EQ(clock.fixedStepsSinceBase(), 0);
    for (int i = 0; i < 10; ++i) {
        clock.BeginFrame(0.02);
        while (clock.BeginFixedStep()) clock.EndFixedStep();
    }
    EXPECT_EQ(clock.fixedTime(), base + static_cast<double>(clock.fixedStepsSinceBase()) * static_cast<double>(0.01f));
}

// Makes the same two Time calls in both callbacks, so any difference between the stored values
// comes from the phase in which they were read.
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
    // 10 frames of 0.05 s make 0.5 s, or 25 steps. The float 0.02 is slightly below 0.02, so the
    // 25th step still fits.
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
    // At 0.1 s a frame, the second simulated second adds only 10 frames to the first 60.
    EXPECT_EQ(Time::frameCount(), 70);
    EXPECT_EQ(host.clock().NowUnixMs() - before, 2000);
    EXPECT_EQ(GetDeviceClock().NowUnixMs(), host.clock().NowUnixMs());
    // Passes real time without running frames: real time goes from 2 s to 7 s, while game time
    // stays at 2 s.
    host.PassRealTime(5.0);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 7.0, 1e-9);
    EXPECT_NEAR(Time::timeAsDouble(), 2.0, 1e-9);
}

}  // namespace
}  // namespace engine
