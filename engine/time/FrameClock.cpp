#include "engine/time/FrameClock.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine {
namespace {
// Float steps summed in double drift by far less than this; without it 50 steps of 0.02f would miss one second.
constexpr double kStepSlack = 1e-6;
}  // namespace

void FrameClock::BeginFrame(double realSeconds) {
    if (!(realSeconds > 0.0)) realSeconds = 0.0;
    realtime_ += realSeconds;
    const double clamped = std::fmin(realSeconds, static_cast<double>(maximumDeltaTime_));
    unscaledDeltaTime_ = static_cast<float>(clamped);
    unscaledTime_ += clamped;
    const double scaled = clamped * static_cast<double>(timeScale_);
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    ++frameCount_;
    stepsThisFrame_ = 0;
}

bool FrameClock::BeginFixedStep() {
    if (!(fixedDeltaTime_ > 0.0f) || timeScale_ <= 0.0f) return false;
    const double step = static_cast<double>(fixedDeltaTime_);
    if (fixedTime_ + step > time_ + kStepSlack) return false;
    // A frame can hold at most max delta worth of steps; a lag beyond that (a shortened step) is dropped.
    const int limit = static_cast<int>(std::ceil(static_cast<double>(maximumDeltaTime_) / step)) + 1;
    if (stepsThisFrame_ >= limit) {
        // Whole steps are dropped, so the clock stays on its grid of steps.
        stepsSinceBase_ += static_cast<std::int64_t>(std::floor((time_ + kStepSlack - fixedTime_) / step));
        fixedTime_ = fixedBase_ + static_cast<double>(stepsSinceBase_) * step;
        return false;
    }
    ++stepsSinceBase_;
    fixedTime_ = fixedBase_ + static_cast<double>(stepsSinceBase_) * step;
    ++stepsThisFrame_;
    ++fixedStepCount_;
    inFixedStep_ = true;
    return true;
}

void FrameClock::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Debug::LogError("Time scale must be a finite number of at least 0; ignored");
        return;
    }
    if (scale != timeScale_) Rebase();
    timeScale_ = scale;
}

void FrameClock::Rebase() {
    fixedBase_ = fixedTime_;
    stepsSinceBase_ = 0;
}

void FrameClock::SetFixedDeltaTime(float seconds) {
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        Debug::LogError("Fixed time step must be a finite number of at least 0; ignored");
        return;
    }
    // Steps shorter than this would need more steps per frame than a frame can run (and overflow the step count).
    constexpr float kShortestStep = 1e-4f;
    if (seconds > 0.0f && seconds < kShortestStep) {
        Debug::LogError("Fixed time step must be 0 or at least 0.0001 s; ignored");
        return;
    }
    if (seconds != fixedDeltaTime_) Rebase();
    fixedDeltaTime_ = seconds;
}

void FrameClock::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || std::isinf(seconds)) {
        Debug::LogError("Maximum delta time must be a finite number above 0; ignored");
        return;
    }
    maximumDeltaTime_ = seconds;
}

void FrameClock::AdvanceRealtime(double seconds) {
    if (seconds > 0.0) realtime_ += seconds;
}

}  // namespace engine
