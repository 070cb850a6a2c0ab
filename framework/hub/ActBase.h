#pragma once
// Timed actions: a small state machine with a clock (time.cur seconds since the start, time.max the duration, <= 0
// endless) that fires callbacks on start, step, stop, pause, resume, offers eased and linear progress, stops or
// resets itself when a condition holds and runs one-shot triggers on three clocks. It never advances its own clock:
// runners add the elapsed time and call OnRunning.
// ActBase<> is the untyped form (the design's ActBase); ActBase<T> adds a target handed to a second set of callbacks.
// Not copyable or movable (the internal chains point at the action); held by value or by shared_ptr.
// A failing callback ends the operation at that point; flags set before the chain ran stay set. Main thread only.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "framework/Delegates.h"
#include "framework/hub/IAct.h"
#include "framework/hub/IOnRunning.h"
#include "framework/values/MCN.h"
#include "framework/hub/TimeEvent.h"

namespace Tsrn {

template <class T = void>
class ActBase;

template <>
class ActBase<void> : public ILifeTime, public ILifeTimePrp, public std::enable_shared_from_this<ActBase<void>> {
public:
    ActBase();
    explicit ActBase(float maxTime);
    ActBase(const ActBase&) = delete;
    ActBase& operator=(const ActBase&) = delete;
    ~ActBase() override = default;

    // When set, the eased progress evaluates it instead of the cosine.
    std::shared_ptr<engine::AnimationCurve> curve;
    Struct::MCN<float> time;

    Event<> _onStart, _onRunning, _onStop, _onPause, _onResume;
    // Read each time the internal chain runs, so later changes count.
    Event<> onStart, onRunning, onStop, onPause, onResume;
    Check<> _howToReset, _howToStop;
    std::vector<std::shared_ptr<TimeEvent<>>> onTime, onLifeTime, onFrame;
    bool isStart = false;
    bool isPaused = false;
    bool isStop = false;

    bool NotStart() const override { return !isStart && !isStop; }
    bool IsRunning() const override { return isStart && !isStop; }
    bool IsPaused() const override { return isPaused; }
    bool IsStop() const override { return isStart && isStop; }

    // Eased progress: (1 - cos(cur * pi / max)) * 0.5 in single precision, or the curve at cur / max; 0 unless max > 0.
    float T() const;
    // The curve at time.cur (seconds); logs and gives 0 without a curve.
    float TCurve() const;
    // Running and not paused.
    explicit operator bool() const { return isStart && !isStop && !isPaused; }
    // Linear progress cur / max; 0 when max is exactly 0.
    explicit operator float() const { return Linear(); }
    float Linear() const { return time.max == 0.0f ? 0.0f : time.cur / time.max; }

    virtual void Reset();
    void Start() override;
    void OnRunning() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    virtual void TimeEventReSet();
    virtual void TimeEventIng();

    void HowToReset(const Check<>& check) { _howToReset = check; }
    void HowToStop(const Check<>& check) { _howToStop = check; }

    void AddITF(IAct<>* itf);
    void RemoveITF(IAct<>* itf);

    // LifeTime -> onLifeTime, Frame -> onFrame, any other value -> onTime.
    std::vector<std::shared_ptr<TimeEvent<>>>& GetTimeModel(TimeModel tM);
    void AddTimeEvent(float t, const Action<>& func, TimeModel tM);
    virtual void RemoveTimeEvent(float t, TimeModel tM);
    void RemoveTimeEvent(float t, const Action<>& func, TimeModel tM);

protected:
    std::shared_ptr<const void> KeepAlive() const override { return weak_from_this().lock(); }

    // The clock value a trigger list sees: Time -> cur, LifeTime -> cur / max (0 when max is 0).
    float ClockOf(TimeModel tM) const;

    // Walks one list from the last index down, re-reading its length, so triggers that remove others do no harm.
    template <class List, class Clock>
    static void WalkTriggers(List& list, Clock clock) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            auto trigger = list[i];  // held: the trigger's callback may remove it
            if (!trigger) continue;
            trigger->OnRunning(clock(*trigger));
        }
    }
    template <class List>
    void WalkAll(List& time_, List& lifeTime, List& frame) {
        WalkTriggers(time_, [this](const auto&) { return time.cur; });
        WalkTriggers(lifeTime, [this](const auto&) { return ClockOf(TimeModel::LifeTime); });
        WalkTriggers(frame, [](const auto& trigger) { return trigger.getTime + 1.0f; });
    }

private:
    void Wire();
};

// The target type is Tg: a member of the untyped base is named Tg.
template <class Tg>
class ActBase : public ActBase<void> {
public:
    using Target = Tg;

    explicit ActBase(Tg target_) : ActBase<void>(), target(std::move(target_)) { WireTyped(); }
    ActBase(Tg target_, float maxTime) : ActBase<void>(maxTime), target(std::move(target_)) { WireTyped(); }

    Tg target;
    Event<Tg> _onTStart, _onTRunning, _onTStop, _onTPause, _onTResume;
    Event<Tg> onTStart, onTRunning, onTStop, onTPause, onTResume;
    Check<Tg> _howToResetT, _howToStopT;
    std::vector<std::shared_ptr<TimeEvent<Tg>>> onTimeT, onLifeTimeT, onFrameT;

    using ActBase<void>::HowToReset;
    using ActBase<void>::HowToStop;
    void HowToReset(const Check<Tg>& check) { _howToResetT = check; }
    void HowToStop(const Check<Tg>& check) { _howToStopT = check; }

    void OnRunning() override {
        if (_howToResetT && _howToResetT(target)) {
            Reset();
            return;
        }
        if (_howToStopT && _howToStopT(target)) {
            Stop();
            return;
        }
        ActBase<void>::OnRunning();
    }

    void TimeEventReSet() override {
        ActBase<void>::TimeEventReSet();
        for (auto* list : {&onTimeT, &onLifeTimeT, &onFrameT}) {
            for (auto& trigger : *list) {
                if (trigger) trigger->getTime = -1.0f;
            }
        }
    }

    void TimeEventIng() override {
        ActBase<void>::TimeEventIng();
        this->WalkAll(onTimeT, onLifeTimeT, onFrameT);
    }

    using ActBase<void>::AddITF;
    using ActBase<void>::RemoveITF;
    void AddITF(IAct<Tg>* itf) {
        if (itf == nullptr) return;
        _onTStart += itf->Bound(&IAct<Tg>::OnStart);
        _onTRunning += itf->Bound(&IAct<Tg>::OnRunning);
        _onTStop += itf->Bound(&IAct<Tg>::OnStop);
        _onTPause += itf->Bound(&IAct<Tg>::OnPause);
        _onTResume += itf->Bound(&IAct<Tg>::OnResume);
    }
    void RemoveITF(IAct<Tg>* itf) {
        if (itf == nullptr) return;
        _onTStart -= itf->Bound(&IAct<Tg>::OnStart);
        _onTRunning -= itf->Bound(&IAct<Tg>::OnRunning);
        _onTStop -= itf->Bound(&IAct<Tg>::OnStop);
        _onTPause -= itf->Bound(&IAct<Tg>::OnPause);
        _onTResume -= itf->Bound(&IAct<Tg>::OnResume);
    }

    std::vector<std::shared_ptr<TimeEvent<Tg>>>& GetTimeModelT(TimeModel tM) {
        if (tM == TimeModel::LifeTime) return onLifeTimeT;
        if (tM == TimeModel::Frame) return onFrameT;
        return onTimeT;
    }

    using ActBase<void>::AddTimeEvent;
    void AddTimeEvent(float t, const std::type_identity_t<Action<Tg>>& func, TimeModel tM) {
        auto& list = GetTimeModelT(tM);
        for (auto& trigger : list) {
            if (trigger && trigger->t == t) {
                trigger->f += func;
                return;
            }
        }
        list.push_back(std::make_shared<TimeEvent<Tg>>(t, func, target));
    }

    // Removes from the untyped list, then from the typed one.
    void RemoveTimeEvent(float t, TimeModel tM) override {
        ActBase<void>::RemoveTimeEvent(t, tM);
        auto& list = GetTimeModelT(tM);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it && (*it)->t == t) {
                list.erase(it);
                return;
            }
        }
    }
    using ActBase<void>::RemoveTimeEvent;
    void RemoveTimeEvent(float t, const std::type_identity_t<Action<Tg>>& func, TimeModel tM) {
        for (auto& trigger : GetTimeModelT(tM)) {
            if (trigger && trigger->t == t) {
                trigger->f -= func;
                return;
            }
        }
    }

private:
    void WireTyped() {
        _onStart += Action<>([this] { _onTStart(target); });
        _onRunning += Action<>([this] { _onTRunning(target); });
        _onStop += Action<>([this] { _onTStop(target); });
        _onPause += Action<>([this] { _onTPause(target); });
        _onResume += Action<>([this] { _onTResume(target); });
        _onTStart += Action<Tg>([this](Tg t) { onTStart(std::move(t)); });
        _onTRunning += Action<Tg>([this](Tg t) { onTRunning(std::move(t)); });
        _onTStop += Action<Tg>([this](Tg t) { onTStop(std::move(t)); });
        _onTPause += Action<Tg>([this](Tg t) { onTPause(std::move(t)); });
        _onTResume += Action<Tg>([this](Tg t) { onTResume(std::move(t)); });
    }
};

}  // namespace Tsrn
