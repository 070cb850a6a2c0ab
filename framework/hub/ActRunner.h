#pragma once
// Timed actions that advance their own clock, stepped by the update hub in their phase: through the per-object holder
// of `parent` while that component is alive, else directly on the hub. Registered from Start (or Resume while running)
// until Stop, Pause, Reset or destruction. ActRunner<> is the untyped form (the design's ActRunner).
//   ActRunner<>:   stop test, clock step, one action step, then onRunningOffset once per whole sub-step interval.
//   ActRunner<T>:  stop test, clock step, then one action step per whole sub-step interval passed.
// The stop test is strict and comes before the clock moves, so a clock landing exactly on max takes one more step.
// Main thread only; hold runners by value, unique_ptr or shared_ptr (never copied).
#include <climits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "framework/hub/ActBase.h"
#include "framework/hub/UpdateModel.h"

namespace Tsrn {

namespace detail {
// Registration on the hub or on the parent's holder; the parent's aliveness is tested at each call. Removal takes the
// step out of both places, so a runner whose parent died without ObjectEX.Destroy is still found.
void RegisterRunner(IOnRunning& runner, const engine::Ref<engine::Component>& parent, UpdateModel model);
void UnregisterRunner(IOnRunning& runner, const engine::Ref<engine::Component>& parent, UpdateModel model);
}  // namespace detail

template <class Base>
class ActRunnerCore : public Base {
public:
    template <class... A>
    explicit ActRunnerCore(engine::Component* parent_, UpdateModel model_, A&&... base)
        : Base(std::forward<A>(base)...), parent(parent_), model(model_) {}
    ~ActRunnerCore() override { RemoveRunning(); }

    bool useDt = false;
    float dT = 0.02f;
    std::int32_t frame = 0;
    float fixedDeltaTime = 0.02f;
    Action<float> onRunningOffset;
    engine::Ref<engine::Component> parent;
    UpdateModel model;

    void AddRunning() { detail::RegisterRunner(*this, parent, model); }
    void RemoveRunning() {
        detail::UnregisterRunner(*this, parent, model);
        // A parent that changed since the registration: take the step out of the phase it was registered in too.
        if (registeredModel_ != model) detail::UnregisterRunner(*this, parent, registeredModel_);
    }

    void Start() override {
        useDt = false;
        StartCommon();
    }
    void Start(float dT_) {
        useDt = true;
        dT = dT_;
        StartCommon();
    }
    void Stop() override {
        RemoveRunning();
        Base::Stop();
    }
    void Pause() override {
        if (this->IsRunning()) RemoveRunning();
        Base::Pause();
    }
    void Resume() override {
        if (this->IsRunning()) Register();
        Base::Resume();
    }
    void Reset() override {
        frame = 0;
        RemoveRunning();
        Base::Reset();
    }

protected:
    float StepDelta() const { return useDt ? dT : engine::Time::deltaTime(); }
    // Past the duration (strictly): stop.
    bool StopByClock() {
        if (this->time.max > 0.0f && this->time.cur > this->time.max) {
            Stop();
            return true;
        }
        return false;
    }
    bool SubStepDue() const {
        return frame < INT_MAX && static_cast<float>(frame) < this->time.cur / fixedDeltaTime;
    }
    float Offset() const { return this->time.cur - static_cast<float>(frame) * fixedDeltaTime; }

private:
    void StartCommon() {
        frame = 0;
        if (!this->IsRunning()) Register();
        Base::Start();
    }
    void Register() {
        registeredModel_ = model;
        AddRunning();
    }
    UpdateModel registeredModel_ = UpdateModel::Update;
};

template <class T = void>
class ActRunner;

template <>
class ActRunner<void> : public ActRunnerCore<ActBase<void>> {
public:
    ActRunner(engine::Component* parent_, UpdateModel model_) : ActRunnerCore(parent_, model_) {}
    ActRunner(float maxTime, engine::Component* parent_, UpdateModel model_)
        : ActRunnerCore(parent_, model_, maxTime) {}

    void OnRunning() override;
};

template <class Tg>
class ActRunner : public ActRunnerCore<ActBase<Tg>> {
public:
    ActRunner(Tg target_, engine::Component* parent_, UpdateModel model_)
        : ActRunnerCore<ActBase<Tg>>(parent_, model_, std::move(target_)) {}
    ActRunner(Tg target_, float maxTime, engine::Component* parent_, UpdateModel model_)
        : ActRunnerCore<ActBase<Tg>>(parent_, model_, std::move(target_), maxTime) {}

    void OnRunning() override {
        if (this->StopByClock()) return;
        if (this->fixedDeltaTime == 0.0f) return;
        this->time.cur += this->StepDelta();
        while (this->SubStepDue()) {
            if (this->onRunningOffset) this->onRunningOffset(this->Offset());
            ActBase<Tg>::OnRunning();
            // A sub-step that stopped or reset the runner ends this call: nothing runs after onStop.
            if (!this->IsRunning()) break;
            ++this->frame;
        }
    }
};

}  // namespace Tsrn
