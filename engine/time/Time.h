#pragma once
// Frame time as game code reads it. Inside a physics step, deltaTime and time are the fixed clock's.
#include "engine/time/FrameClock.h"

namespace engine {

class Time {
public:
    static float deltaTime() { return Clock().deltaTime(); }
    static float unscaledDeltaTime() { return Clock().unscaledDeltaTime(); }
    static float time() { return static_cast<float>(Clock().time()); }
    static double timeAsDouble() { return Clock().time(); }
    static float unscaledTime() { return static_cast<float>(Clock().unscaledTime()); }
    static double unscaledTimeAsDouble() { return Clock().unscaledTime(); }
    static float realtimeSinceStartup() { return static_cast<float>(Clock().realtimeSinceStartup()); }
    static double realtimeSinceStartupAsDouble() { return Clock().realtimeSinceStartup(); }
    static float fixedTime() { return static_cast<float>(Clock().fixedTime()); }
    static double fixedTimeAsDouble() { return Clock().fixedTime(); }
    static float fixedDeltaTime() { return Clock().fixedDeltaTime(); }
    static void SetFixedDeltaTime(float seconds) { Clock().SetFixedDeltaTime(seconds); }
    static float timeScale() { return Clock().timeScale(); }
    static void SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
    static float maximumDeltaTime() { return Clock().maximumDeltaTime(); }
    static void SetMaximumDeltaTime(float seconds) { Clock().SetMaximumDeltaTime(seconds); }
    static int frameCount() { return Clock().frameCount(); }
    static bool inFixedTimeStep() { return Clock().inFixedTimeStep(); }
    static float timeSinceLevelLoad() { return static_cast<float>(Clock().time() - Clock().levelLoadTime()); }

    // The clock of the current world (a process default when no world runs).
    static FrameClock& Clock();
    // The world installs its clock; nullptr goes back to the default.
    static void Install(FrameClock* clock);
};

}  // namespace engine
