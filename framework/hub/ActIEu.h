#pragma once
// Timed actions run by a resumable routine on a component, once per physics step: Running() adds the phase's delta
// time (the physics step after the first pass), Running(dT) a fixed step. The first pass runs inside the Start that
// starts it; the routine stops the action as soon as the clock reaches max. Start() replaces only the frame-delta
// routine, Start(dT) only the fixed-step one; Stop() and Reset() end both. ActIEu<> is the untyped form.
// Main thread only; the routines end when the action is destroyed.
#include <string>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "framework/hub/ActBase.h"
#include "framework/hub/RunningManager.h"

namespace Tsrn {

template <class Base>
class ActIEuCore : public Base {
public:
    template <class... A>
    explicit ActIEuCore(engine::MonoBehaviour* parent_, A&&... base) : Base(std::forward<A>(base)...) {
        if (engine::IsAlive(parent_)) {
            parent = engine::Ref<engine::MonoBehaviour>(parent_);
        } else {
            parent = engine::Ref<engine::MonoBehaviour>(RunningManager::stc.Get());
        }
    }
    ~ActIEuCore() override { StopBoth(); }

    engine::WaitAwaiter wait = engine::Wait::FixedUpdate();
    engine::Ref<engine::MonoBehaviour> parent;
    engine::RoutineHandle eRunning;
    engine::RoutineHandle eRunningDt;

    void Start() override {
        Base::Start();
        Launch(eRunning, false, 0.0f);
    }
    void Start(float dT) {
        Base::Start();
        Launch(eRunningDt, true, dT);
    }
    void Stop() override {
        Base::Stop();
        StopBoth();
    }
    void Reset() override {
        Base::Reset();
        StopBoth();
    }

    engine::Routine Running() { return Run(false, 0.0f); }
    engine::Routine Running(float dT) { return Run(true, dT); }

private:
    engine::Routine Run(bool fixed, float dT) {
        while (this->time.max <= 0.0f || this->time.cur < this->time.max) {
            while (this->isPaused) co_await engine::Wait::Frame();
            if (!this->IsRunning()) co_return;
            this->time.cur += fixed ? dT : engine::Time::deltaTime();
            this->OnRunning();
            co_await engine::WaitAwaiter(wait);
        }
        this->Stop();
    }

    void Launch(engine::RoutineHandle& slot, bool fixed, float dT) {
        engine::MonoBehaviour* owner = parent.Get();
        if (owner == nullptr) {
            engine::Debug::LogError("ActIEu.Start: no live component to run the action's routine on");
            return;
        }
        StopOne(slot);
        slot = owner->StartRoutine(Run(fixed, dT));
    }

    static void StopOne(engine::RoutineHandle& slot) {
        if (slot && engine::World::HasCurrent()) engine::World::Current().routines().Stop(slot);
        slot.Reset();
    }
    void StopBoth() {
        StopOne(eRunning);
        StopOne(eRunningDt);
    }
};

template <class T = void>
class ActIEu;

template <>
class ActIEu<void> : public ActIEuCore<ActBase<void>> {
public:
    explicit ActIEu(engine::MonoBehaviour* parent_) : ActIEuCore(parent_) {}
    ActIEu(float maxTime, engine::MonoBehaviour* parent_) : ActIEuCore(parent_, maxTime) {}
};

template <class Tg>
class ActIEu : public ActIEuCore<ActBase<Tg>> {
public:
    ActIEu(Tg target_, engine::MonoBehaviour* parent_) : ActIEuCore<ActBase<Tg>>(parent_, std::move(target_)) {}
    ActIEu(Tg target_, float maxTime, engine::MonoBehaviour* parent_)
        : ActIEuCore<ActBase<Tg>>(parent_, std::move(target_), maxTime) {}
};

}  // namespace Tsrn
