/*
 * Runs the action's state changes: an operation sets the flags and the clock first and then fires
 * its internal chain, so callbacks already see the new state. The constructors hook the public
 * events and the trigger handling into those chains. A step first asks whether to reset, then
 * whether to stop, and only otherwise runs the step chain.
 */
#include "framework/hub/ActBase.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace Tsrn {

ActBase<void>::ActBase() { Wire(); }

ActBase<void>::ActBase(float maxTime) {
    time.max = maxTime;
    Wire();
}

// Called from the base constructor, but the lambdas make their virtual calls later, when a chain
// runs, so the trigger overrides of ActBase<T> are reached.
void ActBase<void>::Wire() {
    _onStart += Action<>([this] { onStart(); });
    _onStart += Action<>([this] { TimeEventReSet(); });
    _onRunning += Action<>([this] { onRunning(); });
    _onRunning += Action<>([this] { TimeEventIng(); });
    _onStop += Action<>([this] { onStop(); });
    _onPause += Action<>([this] { onPause(); });
    _onResume += Action<>([this] { onResume(); });
}

float ActBase<void>::T() const {
    // Written as a negated comparison so that a NaN duration also gives 0, as zero and negative
    // ones do.
    if (!(time.max > 0.0f)) return 0.0f;
    if (curve) return curve->Evaluate(time.cur / time.max);
    // Single precision, step by step: the product first, then the division, the cosine, 1 minus it, times 0.5.
    const float product = time.cur * 3.1415927f;
    // With max 2, cur 1 gives an angle of pi / 2 and a result of 0.5. cur is not clamped, so past
    // max the cosine turns back: cur 3 gives about 0.5 again.
    const float angle = product / time.max;
    const float cosine = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float oneMinus = 1.0f - cosine;
    return oneMinus * 0.5f;
}

float ActBase<void>::TCurve() const {
    if (!curve) {
        engine::Debug::LogError("ActBase.TCurve: the action has no curve; 0 is used");
        return 0.0f;
    }
    return curve->Evaluate(time.cur);
}

void ActBase<void>::Reset() {
    time.cur = 0.0f;
    isStart = false;
    isStop = false;
    isPaused = false;
    // Called directly because no chain is fired here: a reset re-arms the triggers without
    // notifying listeners.
    TimeEventReSet();
}

void ActBase<void>::Start() {
    time.cur = 0.0f;
    isStart = true;
    isStop = false;
    _onStart();
}

void ActBase<void>::OnRunning() {
    // When both conditions hold, the reset wins. Either way the step chain is skipped, so no
    // trigger is run for this step.
    if (_howToReset && _howToReset()) {
        Reset();
        return;
    }
    if (_howToStop && _howToStop()) {
        Stop();
        return;
    }
    _onRunning();
}

void ActBase<void>::Stop() {
    isStop = true;
    // Puts the clock at the end before the chain fires, so with a positive duration stop callbacks
    // read a linear progress of 1 even after an early stop.
    time.cur = time.max;
    // IsStop() needs both flags, so this makes it true for an action stopped without having been
    // started.
    isStart = true;
    _onStop();
}

void ActBase<void>::Pause() {
    // A repeated pause returns here, so _onPause fires once until a resume or reset clears the
    // flag.
    if (isPaused) return;
    isPaused = true;
    _onPause();
}

void ActBase<void>::Resume() {
    if (!isPaused) return;
    isPaused = false;
    _onResume();
}

void ActBase<void>::TimeEventReSet() {
    for (auto* list : {&onTime, &onLifeTime, &onFrame}) {
        for (auto& trigger : *list) {
            // The frame clock hands out getTime + 1, so -1 makes the first step after a reset
            // frame 0.
            if (trigger) trigger->getTime = -1.0f;
        }
    }
}

float ActBase<void>::ClockOf(TimeModel tM) const {
    if (tM == TimeModel::LifeTime) return time.max == 0.0f ? 0.0f : time.cur / time.max;
    return time.cur;
}

void ActBase<void>::TimeEventIng() { WalkAll(onTime, onLifeTime, onFrame); }

void ActBase<void>::AddITF(IAct<>* itf) {
    if (itf == nullptr) return;
    _onStart += itf->Bound(&IAct<>::OnStart);
    _onRunning += itf->Bound(&IAct<>::OnRunning);
    _onStop += itf->Bound(&IAct<>::OnStop);
    _onPause += itf->Bound(&IAct<>::OnPause);
    _onResume += itf->Bound(&IAct<>::OnResume);
}

// Subtracts the same five bindings that AddITF adds, so the two lists must be changed together;
// one left out here would keep firing.
void ActBase<void>::RemoveITF(IAct<>* itf) {
    if (itf == nullptr) return;
    _onStart -= itf->Bound(&IAct<>::OnStart);
    _onRunning -= itf->Bound(&IAct<>::OnRunning);
    _onStop -= itf->Bound(&IAct<>::OnStop);
    _onPause -= itf->Bound(&IAct<>::OnPause);
    _onResume -= itf->Bound(&IAct<>::OnResume);
}

std::vector<std::shared_ptr<TimeEvent<>>>& ActBase<void>::GetTimeModel(TimeModel tM) {
    if (tM == TimeModel::LifeTime) return onLifeTime;
    if (tM == TimeModel::Frame) return onFrame;
    return onTime;
}

void ActBase<void>::AddTimeEvent(float t, const Action<>& func, TimeModel tM) {
    auto& list = GetTimeModel(tM);
    for (auto& trigger : list) {
        // Times match by exact float equality; a match adds func to the existing trigger instead
        // of creating a second one.
        if (trigger && trigger->t == t) {
            trigger->f += func;
            return;
        }
    }
    list.push_back(std::make_shared<TimeEvent<>>(t, func));
}

void ActBase<void>::RemoveTimeEvent(float t, TimeModel tM) {
    auto& list = GetTimeModel(tM);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && (*it)->t == t) {
            // Drops the trigger with every function attached to it. The erase invalidates the
            // iterator, so the loop must end here.
            list.erase(it);
            return;
        }
    }
}

void ActBase<void>::RemoveTimeEvent(float t, const Action<>& func, TimeModel tM) {
    for (auto& trigger : GetTimeModel(tM)) {
        if (trigger && trigger->t == t) {
            // Takes away only func; the trigger itself stays in the list, even with nothing left
            // to call.
            trigger->f -= func;
            return;
        }
    }
}

}  // namespace Tsrn
