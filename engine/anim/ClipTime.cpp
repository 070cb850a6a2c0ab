/*
 * Turns a running play time into a position in the clip and finds the events that a step passes.
 * Both functions work in seconds and treat a clip without length as a special case, which keeps
 * them from dividing by zero.
 */
#include "engine/anim/ClipTime.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"

namespace engine::ClipTime {

float Local(const AnimationClip& clip, double time, WrapMode mode) {
    const double len = clip.length();
    if (len <= 0.0) return 0.0f;
    if (mode == WrapMode::Loop) {
        double t = std::fmod(time, len);
        // fmod keeps the sign of `time`, so with a length of 2, -0.5 gives -0.5 and is lifted to
        // 1.5.
        if (t < 0.0) t += len;
        return static_cast<float>(t);
    }
    if (mode == WrapMode::PingPong) {
        double t = std::fmod(time, 2.0 * len);
        if (t < 0.0) t += 2.0 * len;
        // The second half of the double period runs backwards: with a length of 2, time 3 gives 4
        // - 3 = 1.
        return static_cast<float>(t <= len ? t : 2.0 * len - t);
    }
    return static_cast<float>(std::clamp(time, 0.0, len));
}

void FireEvents(const AnimationClip& clip, GameObject& target, double from, double to, bool includeStart, bool loop) {
    if (clip.events().empty() || to < from) return;
    const double len = clip.length();
    // A handler may destroy the target, so it is looked up again before each dispatch.
    Ref<GameObject> alive(&target);
    auto fire = [&](const AnimationEvent& e) {
        if (GameObject* t = alive.Get()) AnimationEvents::Dispatch(*t, e);
    };
    auto inRange = [&](double t) { return (t > from || (includeStart && t == from)) && t <= to; };
    if (!loop || len <= 0.0) {
        for (const auto& e : clip.events()) {
            if (inRange(e.time)) fire(e);
        }
        return;
    }
    constexpr double kMaxLoops = 1000.0;
    const double firstLoop = std::floor(from / len);
    // Bounds the work of a huge step; loops past the cap fire nothing. With a length of 2, a step
    // from 1.5 to 4.5 covers loops 0 to 2.
    const double lastLoop = std::min(std::floor(to / len), firstLoop + kMaxLoops);
    for (double k = firstLoop; k <= lastLoop; k += 1.0) {
        for (const auto& e : clip.events()) {
            if (e.time >= len && len > 0.0 && k > firstLoop) continue;  // the end of one loop is the next one's start
            if (inRange(k * len + e.time)) fire(e);
        }
    }
}

}  // namespace engine::ClipTime
