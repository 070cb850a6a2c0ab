/*
 * Hands out the installed clock, which it does not own, or a static fallback.
 */
#include "engine/time/Time.h"

namespace engine {
namespace {
FrameClock* installed = nullptr;
}

FrameClock& Time::Clock() {
    if (installed != nullptr) return *installed;
    static FrameClock fallback;
    return fallback;
}

void Time::Install(FrameClock* clock) { installed = clock; }

}  // namespace engine
