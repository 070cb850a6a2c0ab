#pragma once
// Tweens: the registry that runs every tween once per frame (the tween stage of the world, after routines), plus
// tweens through a getter and setter, sequences and kill by target. It joins the current world on first use and
// starts empty in a new world. Main thread only.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens {
public:
    // Animates a value from what `getter` gives at the start to `end`. Without SetTarget it never ends by itself.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

    static engine::Sequence Sequence();

    // Kills the tweens of `target` (or of any component of a game object `target`); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(ObjectId targetId, bool complete = false);
    // Plain shared targets (materials) by their id.
    template <class T>
        requires(!std::is_base_of_v<Object, T> && requires(const T& t) { { t.GetInstanceID() } -> std::convertible_to<ObjectId>; })
    static int Kill(const T& target, bool complete = false) {
        return Kill(target.GetInstanceID(), complete);
    }
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Tweens alive in the registry (playing, paused or kept after completion), sequences' children not counted.
    static std::size_t ActiveCount();

    // One pass with explicit frame times; the world's tween stage calls this with the frame's times.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Registers a new tween (the shortcut functions use this).
    static Tween Add(std::shared_ptr<detail::TweenCore> core);
    // Takes a tween out of the registry because a sequence now drives it.
    static void Adopt(detail::TweenCore& core);
};

namespace detail {
template <class T>
T LerpValue(const T& a, const T& b, float t) {
    if constexpr (std::is_integral_v<T>) {
        const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
        return static_cast<T>(v < 0.0f ? v - 0.5f : v + 0.5f);
    } else {
        return a + (b - a) * t;
    }
}

// The value at eased progress `e`: the exact end only at the end of the time (an ease gives exactly 1 there); an
// overshooting ease (Back, Elastic) mid-flight reads above 1 and goes past the end.
template <class T>
T TweenValue(const T& from, const T& to, float e) {
    return e == 1.0f ? to : LerpValue(from, to, e);
}
}  // namespace detail

template <class T>
Tween Tweens::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<detail::ClosureTween>();
    core->duration = duration;
    struct State {
        T start{};
        T end{};
    };
    auto state = std::make_shared<State>();
    state->end = end;
    detail::ClosureTween* raw = core.get();
    core->startup = [state, getter, raw, end] {
        if (getter) state->start = getter();
        state->end = raw->relative ? static_cast<T>(state->start + end) : end;
        return true;
    };
    core->apply = [state, setter](float e) {
        if (setter) setter(detail::TweenValue(state->start, state->end, e));
    };
    return Add(std::move(core));
}

}  // namespace engine
