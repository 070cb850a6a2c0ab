#pragma once
// The device's vibrator through the engine's device bridge. A bridge failure logs the operation's name, "error" and
// the platform's message; play goes on. Main thread only.
#include <cstdint>
#include <vector>

class Vibration {
public:
    static void Vibrate(std::int64_t milliseconds);
    // The platform's default length.
    static void Vibrate();
    // repeat: the index into pattern to repeat from, -1 for once.
    static void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
    static void Cancel();
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
};
