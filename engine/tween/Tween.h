#pragma once
// Tween: a handle to a running value animation (a tween or a sequence). Handles are values; copies reach the same
// animation, and a handle outlives it safely (calls on a killed tween do nothing). Tweens advance once per frame in
// the tween stage, on scaled time unless SetUpdate(true); every callback runs there, on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType : unsigned char { Restart, Yoyo };

class Sequence;

namespace detail {

// The shared state of one tween or sequence. Positions are seconds from the start, the delay included.
class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Unset;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    bool independent = false;
    bool autoKill = true;
    bool relative = false;

    // What the tween animates: an engine object (liveness and kill-by-target), or a plain shared object.
    Ref<Object> target;
    ObjectId targetId = 0;
    ObjectId ownerId = 0;  // the game object of a component target
    std::weak_ptr<const void> plainTarget;
    bool hasPlainTarget = false;
    // Objects whose death ends the tween silently (SetLink, and a sequence's children's targets); unlike the
    // target they are not reached by Kill(target).
    std::vector<Ref<Object>> links;

    Delegate<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    double position = 0.0;
    int completedLoops = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool playing = true;
    bool inSequence = false;
    std::uint64_t serial = 0;
    long long renderLoop = 0;  // the loop the current Render call shows (0-based)

    void SetTarget(Object* object);
    void AddLink(const Object* object);
    // The target, a plain target or a linked object is gone.
    bool TargetGone() const;
    // Infinity for endless loops.
    double FullDuration() const;
    // Moves to `pos` seconds (clamped to the tween's span), applying values and running callbacks. A tween whose
    // target is gone is killed silently instead.
    void Goto(double pos);
    // Marks the tween killed; onKill runs unless `silent`.
    void Kill(bool silent);
    // Back to the start: values at their start, callbacks ready to run again.
    void Rewind(bool includeDelay);
    // Captures start values the first time the tween starts; false when it could not (the target is gone).
    virtual bool Startup() = 0;
    // Applies linear progress `t` of one loop (the ease is applied here); `final` on the last step of the last loop.
    virtual void Render(float t, bool final) = 0;
    // Forgets the start values so that a restart captures them again (sequences rewind their children).
    virtual void ResetChildren() {}
    // Recomputes a sequence's length; plain tweens keep theirs.
    virtual void Measure() {}

protected:
    static void Call(const Delegate<void()>& callback);
    float Eased(float t) const { return EaseEvaluate(ease, t); }
};

// A tween that drives one value through closures made by the shortcut functions.
class ClosureTween final : public TweenCore {
public:
    std::function<bool()> startup;                  // captures start values; false when the target is gone
    // Eased progress: exactly 1 only at the end of a forward loop (Back and Elastic pass 1 in mid-flight), exactly 0
    // at its start; apply the exact end value there.
    std::function<void(float eased)> apply;

    bool Startup() override { return startup ? startup() : true; }
    void Render(float t, bool /*final*/) override {
        if (apply) apply(Eased(t));
    }
};

}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1 repeats forever; 0 reads as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: unscaled (real) frame time, so the tween also runs at time scale 0.
    Tween& SetUpdate(bool independentUpdate);
    // Off: the tween stays after completing, so that Restart can replay it.
    Tween& SetAutoKill(bool autoKill = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Ties the tween's life to an engine object: it ends silently when that object dies, and Kill(target) reaches it.
    Tween& SetTarget(Object* target);
    // Ties the tween's life to an object (a view) without making it the target: when the object dies the tween ends
    // silently, with no callbacks. Every sequence a view builds links to the view, so its callbacks never run on a
    // destroyed view. Several links may be added.
    Tween& SetLink(const Object* owner);
    Tween& OnStart(Delegate<void()> callback);
    Tween& OnUpdate(Delegate<void()> callback);
    Tween& OnStepComplete(Delegate<void()> callback);
    Tween& OnComplete(Delegate<void()> callback);
    Tween& OnKill(Delegate<void()> callback);

    // With `complete`, jumps to the end first (values at their end, completion callbacks run).
    void Kill(bool complete = false);
    // Jumps to the end and completes; kills it unless auto-kill is off.
    void Complete();
    void Restart(bool includeDelay = true);
    void Play();
    void Pause();
    // To `seconds` from the start (the delay included), running the callbacks passed on the way.
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && core_->playing && !core_->completed; }
    bool IsComplete() const { return core_ && core_->completed; }
    // One loop (or every loop) without the delay; infinity for endless loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
    explicit operator bool() const { return core_ != nullptr; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
