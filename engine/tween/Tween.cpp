/*
 * Moves a tween along its timeline and runs its callbacks. Tween is a handle that forwards to a
 * shared TweenCore, and an empty handle ignores the calls. Goto does the main work: it checks the
 * target, starts the tween once, turns a position into a loop and a progress, calls the virtual
 * Render and then runs the step, update and complete callbacks in that order. A callback may kill
 * the tween, so Goto looks at killed before it does more. Complete and Restart work through Goto
 * and Rewind.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace detail {

TweenCore::TweenCore() = default;

void TweenCore::SetTarget(Object* object) {
    target = Ref<Object>(object);
    // The id is kept beside the Ref so that TargetGone can tell a target that died from one that
    // was never set.
    targetId = object != nullptr ? object->GetInstanceID() : 0;
    ownerId = 0;
    if (auto* component = dynamic_cast<Component*>(object); component != nullptr && component->gameObject()) {
        ownerId = component->gameObject()->GetInstanceID();
    }
}

void TweenCore::AddLink(const Object* object) {
    if (object == nullptr) return;
    for (const auto& link : links) {
        if (link.Get() == object) return;
    }
    links.emplace_back(const_cast<Object*>(object));
}

bool TweenCore::TargetGone() const {
    for (const auto& link : links) {
        if (!link) return true;
    }
    // When set, a plain target decides and targetId is not looked at. A tween with no target and
    // no links is never gone.
    if (hasPlainTarget) return plainTarget.expired();
    return targetId != 0 && !target;
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    const int n = loops < 1 ? 1 : loops;
    const double d = duration > 0.0f ? static_cast<double>(duration) : 0.0;
    return (delay > 0.0f ? static_cast<double>(delay) : 0.0) + d * n;
}

void TweenCore::Call(const Delegate<void()>& callback) {
    if (!callback) return;
    // A throwing callback must not stop the other tweens of the frame.
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("a tween callback threw an unknown exception");
    }
}

void TweenCore::Goto(double pos) {
    if (killed) return;
    if (TargetGone()) {
        Kill(true);
        return;
    }
    // Written this way, NaN also becomes 0.
    if (!(pos > 0.0)) pos = 0.0;
    const double full = FullDuration();
    if (pos > full) pos = full;
    position = pos;
    const double wait = delay > 0.0f ? delay : 0.0f;
    // During the first delay only the position moves, so start values are read once the delay has
    // passed.
    if (pos < wait && !started) return;
    if (!started) {
        // Set before Startup and onStart, so a Goto made from onStart does not start the tween
        // again.
        started = true;
        bool ok = false;
        try {
            ok = Startup();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        if (!ok) {
            Kill(true);
            return;
        }
        Call(onStart);
        if (killed) return;
    }
    if (pos < wait) return;
    const double local = pos - wait;
    const int n = loops < 0 ? -1 : (loops < 1 ? 1 : loops);
    bool complete = false;
    long long loopIndex = 0;
    double t = 1.0;
    // A zero duration must not reach the division below. A finite tween is at the end of its last
    // loop at once; an endless one shows its end value and never completes.
    if (duration <= 0.0f) {
        complete = n > 0;
        loopIndex = n > 0 ? n - 1 : 0;
    } else if (n > 0 && local >= static_cast<double>(duration) * n) {
        complete = true;
        loopIndex = n - 1;
    } else {
        // With a duration of 2 and a local time of 2.5, loopIndex is 1 and t is 0.25, which a Yoyo
        // tween shows as 0.75. The cap keeps the conversion to long long in range.
        const double loopsDone = std::floor(local / duration);
        loopIndex = loopsDone > 1e15 ? static_cast<long long>(1e15) : static_cast<long long>(loopsDone);
        t = (local - static_cast<double>(loopIndex) * duration) / duration;
        if (t >= 1.0) t = 1.0;  // rounding at a loop edge
    }
    // A Yoyo tween with 2 loops completes at index 1, so its last progress is 0 and it ends on the
    // start value.
    const bool backward = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    // SequenceCore::Render reads this to notice a wrap, so it must be set before the call.
    renderLoop = loopIndex;
    const float progress = static_cast<float>(backward ? 1.0 - t : t);
    try {
        Render(progress, complete);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    if (killed) return;
    const long long done = complete ? n : loopIndex;
    // Moving back lowers the count without callbacks; moving forward again runs onStepComplete for
    // the loops passed.
    if (done < completedLoops) completedLoops = static_cast<int>(done);
    while (completedLoops < done) {
        ++completedLoops;
        Call(onStepComplete);
        if (killed) return;
        if (completedLoops > 1000000) completedLoops = static_cast<int>(done);  // a huge jump of an endless tween
    }
    Call(onUpdate);
    if (killed) return;
    if (complete) {
        // Repeated steps at the end run onComplete once; moving back clears the flag so that it
        // can run again.
        if (!completed) {
            completed = true;
            Call(onComplete);
        }
    } else {
        completed = false;
    }
}

void TweenCore::Kill(bool silent) {
    if (killed) return;
    killed = true;
    if (!silent) Call(onKill);
}

void TweenCore::Rewind(bool includeDelay) {
    if (killed) return;
    completed = false;
    completedLoops = 0;
    position = includeDelay ? 0.0 : (delay > 0.0f ? delay : 0.0f);
    renderLoop = 0;
    // A tween that never started has no start values to put back. started stays set, so a replay
    // runs neither Startup nor onStart again.
    if (started) {
        if (TargetGone()) {
            Kill(true);
            return;
        }
        try {
            Render(0.0f, false);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        ResetChildren();
    }
}

}  // namespace detail

namespace {
void CompleteNow(detail::TweenCore& core) {
    if (core.killed || core.completed) return;
    if (core.loops >= 0) {
        core.Goto(core.FullDuration());
        return;
    }
    // Endless loops complete at the end of the loop they are in.
    core.Goto(core.position);
    if (core.killed) return;
    // Goto never completes an endless tween, so the flag, the end value and onComplete are handled
    // here.
    core.completed = true;
    try {
        core.Render(1.0f, true);
        if (core.onComplete) core.onComplete();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool independentUpdate) {
    if (core_) core_->independent = independentUpdate;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}
Tween& Tween::SetLink(const Object* owner) {
    if (core_) core_->AddLink(owner);
    return *this;
}
Tween& Tween::OnStart(Delegate<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Delegate<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Delegate<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Delegate<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Delegate<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // The local copy keeps the core alive if a callback destroys or reassigns this handle.
    auto keep = core_;
    if (complete) CompleteNow(*keep);
    keep->Kill(false);
}

void Tween::Complete() {
    if (!IsActive()) return;
    auto keep = core_;
    CompleteNow(*keep);
    // A tween inside a sequence is kept, since the sequence may rewind and play it again.
    if (keep->autoKill && !keep->inSequence) keep->Kill(false);
}

void Tween::Restart(bool includeDelay) {
    if (!IsActive()) return;
    core_->Rewind(includeDelay);
    core_->playing = true;
}

void Tween::Play() {
    if (IsActive()) core_->playing = true;
}

void Tween::Pause() {
    if (IsActive()) core_->playing = false;
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!IsActive()) return;
    auto keep = core_;
    keep->Goto(seconds);
    // Set after the jump, so it overrides a Play or Pause made by a callback on the way.
    keep->playing = andPlay;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return core_->duration;
    if (core_->loops < 0) return std::numeric_limits<float>::infinity();
    return core_->duration * static_cast<float>(core_->loops < 1 ? 1 : core_->loops);
}

float Tween::Elapsed() const {
    if (!core_) return 0.0f;
    // Loops count but the delay does not: position 3 with a delay of 1 gives 2, and a tween still
    // waiting gives 0.
    const double e = core_->position - (core_->delay > 0.0f ? core_->delay : 0.0f);
    return e > 0.0 ? static_cast<float>(e) : 0.0f;
}

}  // namespace engine
