/*
 * Builds tweens that move, scale, rotate or shake a transform. The tween functions pass their
 * arguments to ValueTween, Punch or Rotate, which make a ClosureTween aimed at the transform, fill
 * in its two closures and register it with Tweens::Add. The startup closure reads the start value
 * into state shared with the apply closure, which uses it to write the value for the eased
 * progress it is given. Both closures reach the transform through a Ref and do nothing once it is
 * gone.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace detail {
float PunchFactor(float e, int vibrato, float elasticity) {
    if (!(e > 0.0f) || e >= 1.0f) return 0.0f;
    const int swings = vibrato < 1 ? 1 : vibrato;
    const float bounce = Mathf::Clamp01(elasticity);
    // vibrato counts half waves of the sine, so every second swing is negative, and elasticity
    // shrinks only those. With vibrato 2 and elasticity 0.5, e = 0.75 gives a sine of -1, then
    // -0.5, then -0.5 * 0.25 = -0.125.
    float s = std::sin(Mathf::PI * static_cast<float>(swings) * e);
    if (s < 0.0f) s *= bounce;
    return s * (1.0f - e);
}
}  // namespace detail

namespace {

// Negative, NaN and infinite lengths become 0, which TweenCore::Goto treats as finished at once
// when the loop count is finite.
float Seconds(float duration) { return std::isfinite(duration) && duration > 0.0f ? duration : 0.0f; }

float Snap(float v) { return std::round(v); }
Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

std::shared_ptr<detail::ClosureTween> Make(Transform& transform, float duration) {
    auto core = std::make_shared<detail::ClosureTween>();
    core->duration = Seconds(duration);
    core->SetTarget(&transform);
    return core;
}

// A tween of one transform value read by `get` and written by `set`.
template <class T, class Get, class Set>
Tween ValueTween(Transform& transform, T to, float duration, bool snapping, Get get, Set set) {
    auto core = Make(transform, duration);
    Ref<Transform> ref(&transform);
    struct Span {
        T from{};
        T to{};
    };
    auto span = std::make_shared<Span>();
    // The closure is stored in the core itself, so a shared pointer here would form a cycle that
    // never frees it. The raw pointer stays valid as long as the closure does.
    detail::ClosureTween* raw = core.get();
    core->startup = [ref, span, raw, to, get] {
        Transform* t = ref.Get();
        if (t == nullptr) return false;
        span->from = get(*t);
        // relative is read at the start, not when the tween is made, so SetRelative on the
        // returned handle still counts.
        span->to = raw->relative ? span->from + to : to;
        return true;
    };
    core->apply = [ref, span, snapping, set](float e) {
        Transform* t = ref.Get();
        if (t == nullptr) return;
        T v = detail::TweenValue(span->from, span->to, e);
        // Only the written value is rounded, the end value included: a move to 2.4 ends at 2.
        if (snapping) v = Snap(v);
        set(*t, v);
    };
    return Tweens::Add(std::move(core));
}

// Scale and position share this code; only the start value read and the setter differ. With a
// start of 1, a punch of 0.2 and a factor of 0.75 the value written is 1.15.
Tween Punch(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity, bool scale) {
    auto core = Make(transform, duration);
    core->ease = Ease::Linear;  // the swings carry their own shape
    Ref<Transform> ref(&transform);
    auto start = std::make_shared<Vector3>();
    core->startup = [ref, start, scale] {
        Transform* t = ref.Get();
        if (t == nullptr) return false;
        *start = scale ? t->localScale() : t->localPosition();
        return true;
    };
    core->apply = [ref, start, punch, vibrato, elasticity, scale](float e) {
        Transform* t = ref.Get();
        if (t == nullptr) return;
        // The end is the exact start value, not a sum that rounding could leave a hair off.
        const Vector3 v = e >= 1.0f || !(e > 0.0f) ? *start
                                                   : *start + punch * detail::PunchFactor(e, vibrato, elasticity);
        if (scale) {
            t->SetLocalScale(v);
        } else {
            t->SetLocalPosition(v);
        }
    };
    return Tweens::Add(std::move(core));
}

Tween Rotate(Transform& transform, Vector3 to, float duration, RotateMode mode, bool local) {
    auto core = Make(transform, duration);
    Ref<Transform> ref(&transform);
    struct Span {
        Quaternion from;
        Quaternion to;
        Vector3 fromEuler;
        Vector3 toEuler;
    };
    auto span = std::make_shared<Span>();
    detail::ClosureTween* raw = core.get();
    core->startup = [ref, span, raw, to, mode, local] {
        Transform* t = ref.Get();
        if (t == nullptr) return false;
        span->from = local ? t->localRotation() : t->rotation();
        span->fromEuler = span->from.eulerAngles();
        const bool add = raw->relative || mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
        // Only Fast and FastBeyond360 add to the start angles, and only when relative. In the two
        // axis modes `to` is an offset that apply combines with the start rotation, so adding here
        // would count the start twice.
        span->toEuler = add && mode != RotateMode::WorldAxisAdd && mode != RotateMode::LocalAxisAdd
                            ? span->fromEuler + to
                            : to;
        span->to = Quaternion::Euler(span->toEuler);
        return true;
    };
    core->apply = [ref, span, mode, local](float e) {
        Transform* t = ref.Get();
        if (t == nullptr) return;
        Quaternion q;
        switch (mode) {
            case RotateMode::Fast:
                q = e == 1.0f ? span->to : Quaternion::SlerpUnclamped(span->from, span->to, e);
                break;
            case RotateMode::FastBeyond360:
                // From 0 to 540 degrees, e = 0.5 gives 270, so the whole turn and a half is seen.
                // Between quaternions the extra turn would be lost, as 540 and 180 are the same
                // pose.
                q = e == 1.0f ? span->to : Quaternion::Euler(Vector3::LerpUnclamped(span->fromEuler, span->toEuler, e));
                break;
            // Multiplying on the left turns about the axes of the outer space, on the right about
            // the object's own. For a local rotation the outer space is the parent's. A 90 degree
            // offset stands at 45 when e = 0.5.
            case RotateMode::WorldAxisAdd: q = Quaternion::Euler(span->toEuler * e) * span->from; break;
            case RotateMode::LocalAxisAdd: q = span->from * Quaternion::Euler(span->toEuler * e); break;
        }
        if (local) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    };
    return Tweens::Add(std::move(core));
}

}  // namespace

Tween DOMove(Transform& t, Vector3 to, float duration, bool snapping) {
    return ValueTween(t, to, duration, snapping, [](Transform& x) { return x.position(); },
                      [](Transform& x, Vector3 v) { x.SetPosition(v); });
}

// The writer reads the position again on every step and replaces one component, so DOMoveX and
// DOMoveY can run on one transform together. Writing back a stored vector would undo the other
// tween's work.
#define WK_AXIS_MOVE(Name, Read, Write, axis)                                                      \
    Tween Name(Transform& t, float to, float duration, bool snapping) {                            \
        return ValueTween(t, to, duration, snapping, [](Transform& x) { return x.Read().axis; },   \
                          [](Transform& x, float v) {                                              \
                              Vector3 p = x.Read();                                                \
                              p.axis = v;                                                          \
                              x.Write(p);                                                          \
                          });                                                                      \
    }
WK_AXIS_MOVE(DOMoveX, position, SetPosition, x)
WK_AXIS_MOVE(DOMoveY, position, SetPosition, y)
WK_AXIS_MOVE(DOMoveZ, position, SetPosition, z)
WK_AXIS_MOVE(DOLocalMoveX, localPosition, SetLocalPosition, x)
WK_AXIS_MOVE(DOLocalMoveY, localPosition, SetLocalPosition, y)
WK_AXIS_MOVE(DOLocalMoveZ, localPosition, SetLocalPosition, z)
#undef WK_AXIS_MOVE

Tween DOLocalMove(Transform& t, Vector3 to, float duration, bool snapping) {
    return ValueTween(t, to, duration, snapping, [](Transform& x) { return x.localPosition(); },
                      [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}

Tween DOScale(Transform& t, Vector3 to, float duration) {
    return ValueTween(t, to, duration, false, [](Transform& x) { return x.localScale(); },
                      [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}

// With SetRelative the same offset goes to each axis: 0.5 takes (1, 2, 1) to (1.5, 2.5, 1.5).
Tween DOScale(Transform& t, float to, float duration) { return DOScale(t, Vector3{to, to, to}, duration); }

Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, true);
}

Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, false);
}

Tween DORotate(Transform& t, Vector3 to, float duration, RotateMode mode) { return Rotate(t, to, duration, mode, false); }

Tween DOLocalRotate(Transform& t, Vector3 to, float duration, RotateMode mode) {
    return Rotate(t, to, duration, mode, true);
}

int DOKill(Object& target, bool complete) { return Tweens::Kill(&target, complete); }

}  // namespace engine
