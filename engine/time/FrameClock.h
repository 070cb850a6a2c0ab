#pragma once
// The clocks of one world: frame time (scaled and unscaled), real time, and the physics-step accumulator.
// Main thread only; Time reads the clock of the current world.
#include <cstdint>

namespace engine {

class FrameClock {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 0.3333f;

    // Starts a frame that follows `realSeconds` of real time (negative or not-a-number reads as 0).
    void BeginFrame(double realSeconds);
    // Enters the next physics step when one is due; call EndFixedStep after it. Never due at time scale 0 or with a
    // fixed step of 0, and at most a bounded number per frame.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double frameTime() const { return time_; }
    double fixedTime() const { return fixedTime_; }
    // Steps since the fixed clock was last re-based (a new step length, a new time scale, a dropped lag).
    std::int64_t fixedStepsSinceBase() const { return stepsSinceBase_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    int frameCount() const { return frameCount_; }
    bool inFixedTimeStep() const { return inFixedStep_; }
    int fixedStepsThisFrame() const { return stepsThisFrame_; }
    std::int64_t fixedStepCount() const { return fixedStepCount_; }
    double levelLoadTime() const { return levelLoadTime_; }

    // Invalid values (negative, not a number) are refused with an error line.
    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float seconds);
    void SetMaximumDeltaTime(float seconds);
    // Real time that passes outside frames (a paused app); moves only the real clock.
    void AdvanceRealtime(double seconds);
    void MarkLevelLoaded() { levelLoadTime_ = time_; }

private:
    // The fixed clock after n steps of one step length is base + n x step, computed, not summed, so no rounding
    // accumulates however long the run.
    void Rebase();
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedBase_ = 0.0;
    std::int64_t stepsSinceBase_ = 0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double levelLoadTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    int frameCount_ = 0;
    int stepsThisFrame_ = 0;
    std::int64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
