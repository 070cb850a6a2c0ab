#pragma once
// A charge meter driven by a held press. Phases (at most one flag is set; none is idle):
//   1. idle or Dn, Press set true  -> Up (Dn ended first)
//   2. Up, Press set false         -> Dn
//   3. Up, value reaches Max       -> Cl, value carried to Max - dT * clSpd
//   4. Cl, value reaches 0         -> Up with value dT * upSpd while Press is held, else idle at 0
//   5. Dn, value reaches 0         -> idle at 0
//   6. Cl, Press changes           -> stays Cl (a cool-down cannot be cut short); the new Press is read at its end
// The value rule runs on every change of the value once Init has run. Within one change it carries past each end at
// most once (charge to cool-down, cool-down to charge); a further crossing rests at the end it reached, so a range of
// 0 or below cannot recurse without end. A carry that is not a finite number also rests at that end.
// The owner steps it (OnRunning) and keeps it in one place: callbacks are bound to this object. Main thread only.
#include "framework/hub/IOnRunning.h"
#include "framework/tools/containers/ContainerParts.h"

namespace Tsrn {

class PressContainer : public RangedFloatContainer, public IOnRunning {
public:
    PressContainer();
    PressContainer(const PressContainer&) = delete;
    PressContainer& operator=(const PressContainer&) = delete;

    FloatContainer* from = nullptr;  // not owned; null or alive while this is stepped
    ContainerActions onUpTransport;
    ContainerActions onDnTransport;
    ContainerActions onClTransport;
    float upSpd = 50.0f;
    float dnSpd = 50.0f;
    float clSpd = 25.0f;
    Struct::LTR<bool> pressLtr;
    Struct::LTR<bool> upLtr;
    Struct::LTR<bool> dnLtr;
    Struct::LTR<bool> clLtr;
    ContainerCalculate UpMultiplierCalculate;
    ContainerCalculate DnMultiplierCalculate;
    ContainerCalculate ClMultiplierCalculate;

    Event<> OnUpBe, OnUpIng, OnUpEd, OnDnBe, OnDnIng, OnDnEd, OnClBe, OnClIng, OnClEd;
    Event<float> OnUpBeOffset, OnOnUpIngOffset, OnOnUpEdOffset, OnDnBeOffset, OnDnIngOffset, OnDnEdOffset,
        OnClBeOffset, OnClIngOffset, OnClEdOffset;
    Actions<float> onInit;
    Action<> onRunning;

    void Init(float mC, float nC, float upSpd_, float dnSpd_, float clSpd_);

    bool Press() const { return pressLtr.val(); }
    void SetPress(bool value) { pressLtr.Setval(value); }
    bool Up() const { return upLtr.val(); }
    bool Dn() const { return dnLtr.val(); }
    bool Cl() const { return clLtr.val(); }

    float UpMultiplier() const { return detail::RunCalculate(UpMultiplierCalculate, from, Self()); }
    float DnMultiplier() const { return detail::RunCalculate(DnMultiplierCalculate, from, Self()); }
    float ClMultiplier() const { return detail::RunCalculate(ClMultiplierCalculate, from, Self()); }
    float UpSpd() const { return upSpd * UpMultiplier(); }
    float DnSpd() const { return dnSpd * DnMultiplier(); }
    float ClSpd() const { return clSpd * ClMultiplier(); }

    float NeedValue(float value) override { return UpMultiplier() * value; }
    float GiveValue(float value) override;
    float TakeValue(float value) override;
    void OnRunning() override;

    // The last value rule's distance past the phase end, in seconds (tests and displays).
    float dT() const { return dT_; }

protected:
    virtual void Init() {}

private:
    FloatContainer* Self() const { return const_cast<PressContainer*>(this); }
    void Step();
    void ValueRule(float v);
    // Sets the value as the end of a phase: `carry` when it is finite, else `end`.
    void CarryTo(float carry, float end);
    void RestAt(float end);
    void OnPressChange(bool on);
    // A flag's plain event, then its offset event with the current dT.
    void FlagEvents(bool on, Event<>& be, Event<float>& beOffset, Event<>& ed, Event<float>& edOffset);

    Action<float> valueRule_;  // one identity, so a second Init replaces the first
    float dT_ = 0.0f;
    float ncOver_ = 0.0f;
    bool inRule_ = false;
    bool resting_ = false;
    bool carriedToCl_ = false;
    bool carriedToUp_ = false;
};

}  // namespace Tsrn
