#pragma once
// One-shot triggers on a timed action's clocks. A trigger fires when its clock passes its threshold (from below to at
// or above), once per arming; TimeEventReSet (or a clock value below the threshold) arms it again.
// TimeEvent<> is the untyped form (the design's TimeEvent), TimeEvent<T> hands its target to the callbacks.
#include <cstdint>

#include "engine/routine/Routine.h"
#include "framework/Delegates.h"

namespace Tsrn {

// The clock of a trigger. Values are part of the interface.
enum class TimeModel : std::int32_t { Time = 0, LifeTime = 1, Frame = 2 };

template <class T = void>
class TimeEvent;

template <>
class TimeEvent<void> {
public:
    TimeEvent(float t_, const Action<>& f_) : t(t_), f(f_) {}

    float t;
    Event<> f;
    float getTime = -1.0f;  // the clock value seen at the last step; -1 when armed

    void OnRunning(float time) {
        if (getTime < t && time >= t) f();
        getTime = time;
    }

    // Waits `delay` seconds of scaled game time, then runs `action`; start it on a component.
    static engine::Routine IDelayInvoke(float delay, Action<> action) {
        co_await engine::Wait::Seconds(static_cast<double>(delay));
        action();
    }
};

template <class T>
class TimeEvent {
public:
    TimeEvent(float t_, const Action<T>& f_, T target_) : target(std::move(target_)), t(t_), f(f_) {}

    T target;
    float t;
    Event<T> f;
    float getTime = -1.0f;

    void OnRunning(float time) {
        if (getTime < t && time >= t) f(target);
        getTime = time;
    }
};

}  // namespace Tsrn
