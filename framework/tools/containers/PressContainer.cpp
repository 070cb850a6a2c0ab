/*
 * Runs a charge meter through charging, falling and cool-down. Step runs the current phase's
 * callbacks, whose give or take changes val.cur; that change calls ValueRule, which switches the
 * phase flags at an end and carries the overshoot into the next phase. Press changes come in
 * separately through OnPressChange. A SetCur inside ValueRule calls ValueRule again, and inRule_,
 * resting_ and the two carried flags keep that nesting finite.
 */
#include "framework/tools/containers/PressContainer.h"

#include <array>
#include <cmath>

#include "engine/time/Time.h"

namespace Tsrn {

PressContainer::PressContainer() {
    detail::SetPlainBounds(val);
    onUpTransport = ContainerActions([this](std::span<FloatContainer* const>) {
        GiveValue(upSpd * engine::Time::deltaTime());
    });
    onDnTransport = ContainerActions([this](std::span<FloatContainer* const>) {
        TakeValue(dnSpd * engine::Time::deltaTime());
    });
    onClTransport = ContainerActions([this](std::span<FloatContainer* const>) {
        TakeValue(clSpd * engine::Time::deltaTime());
    });
    UpMultiplierCalculate = ContainerCalculate([](std::span<FloatContainer* const>) { return 1.0f; });
    onRunning = Action<>([this] { Step(); });
    pressLtr.onValueChange1 += Action<bool>([this](bool on) { OnPressChange(on); });
    upLtr.onValueChange1 +=
        Action<bool>([this](bool on) { FlagEvents(on, OnUpBe, OnUpBeOffset, OnUpEd, OnOnUpEdOffset); });
    dnLtr.onValueChange1 +=
        Action<bool>([this](bool on) { FlagEvents(on, OnDnBe, OnDnBeOffset, OnDnEd, OnDnEdOffset); });
    clLtr.onValueChange1 +=
        Action<bool>([this](bool on) { FlagEvents(on, OnClBe, OnClBeOffset, OnClEd, OnClEdOffset); });
    valueRule_ = Action<float>([this](float v) { ValueRule(v); });
}

void PressContainer::Init(float mC, float nC, float upSpd_, float dnSpd_, float clSpd_) {
    if (onInit) {
        const std::array<float, 5> prm{mC, nC, upSpd_, dnSpd_, clSpd_};
        onInit(std::span<const float>(prm));
    }
    upSpd = upSpd_;
    dnSpd = dnSpd_;
    clSpd = clSpd_;
    val.max.val = mC;
    // On a first Init the rule is not attached yet, so the starting value switches no phase.
    SetCur(nC);
    val.cur.onValueChange1 -= valueRule_;
    val.cur.onValueChange1 += valueRule_;
}

float PressContainer::GiveValue(float value) {
    OnOnUpIngOffset(value);
    // Not clamped to Max, because ValueRule needs the part above Max to work out the overshoot
    // time.
    SetCur(Cur() + value);
    return value;
}

float PressContainer::TakeValue(float value) {
    // Raised before the value changes, so listeners still read the old Cur. A take outside Cl and
    // Dn raises neither event.
    if (Cl()) OnClIngOffset(value);
    else if (Dn()) OnDnIngOffset(value);
    SetCur(Cur() - value);
    return value;
}

void PressContainer::OnRunning() {
    if (onRunning) onRunning();
}

void PressContainer::Step() {
    if (Up()) {
        OnUpIng();
        detail::RunActions(onUpTransport, from, this);
    } else if (Cl()) {
        OnClIng();
        detail::RunActions(onClTransport, from, this);
    } else if (Dn()) {
        OnDnIng();
        detail::RunActions(onDnTransport, from, this);
    }
}

void PressContainer::ValueRule(float v) {
    if (resting_) return;
    const bool outer = !inRule_;
    // Only the outermost call resets the carried flags; nested calls must see what was already
    // carried.
    if (outer) {
        inRule_ = true;
        carriedToCl_ = false;
        carriedToUp_ = false;
    }
    if (Up()) {
        ncOver_ = v - Max();
        // With Max 100, upSpd 50, clSpd 25 and v 101, dT_ is 1 / 50 = 0.02 s, so the cool-down
        // starts at 100 - 0.02 * 25 = 99.5.
        dT_ = ncOver_ / upSpd;
        if (dT_ >= 0.0f) {  // false for NaN
            // The flags switch before the value is set, so the nested rule call judges the carried
            // value by the new phase.
            upLtr.Setval(false);
            clLtr.Setval(true);
            if (carriedToCl_) {
                RestAt(Max());
            } else {
                carriedToCl_ = true;
                CarryTo(Max() - dT_ * clSpd, Max());
            }
        }
    } else if (Cl()) {
        ncOver_ = 0.0f - v;
        dT_ = ncOver_ / clSpd;
        if (dT_ >= 0.0f) {
            clLtr.Setval(false);
            if (Press()) {
                upLtr.Setval(true);
                if (carriedToUp_) {
                    RestAt(0.0f);
                } else {
                    carriedToUp_ = true;
                    // With clSpd 25, upSpd 50 and v -0.5, dT_ is 0.02 s and charging restarts at
                    // 1.
                    CarryTo(dT_ * upSpd, 0.0f);
                }
            } else {
                SetCur(0.0f);
            }
        }
    } else if (Dn()) {
        ncOver_ = 0.0f - v;
        dT_ = ncOver_ / dnSpd;
        if (dT_ >= 0.0f) {
            dnLtr.Setval(false);
            SetCur(0.0f);
        }
    }
    if (outer) inRule_ = false;
}

void PressContainer::CarryTo(float carry, float end) {
    // A zero speed makes dT_ infinite when the value is past the end, and the carry may then not
    // be finite.
    if (std::isfinite(carry)) SetCur(carry);
    else RestAt(end);
}

void PressContainer::RestAt(float end) {
    // Makes the nested ValueRule return at once, so setting the end value cannot start another
    // phase change.
    resting_ = true;
    SetCur(end);
    resting_ = false;
}

void PressContainer::OnPressChange(bool on) {
    if (Cl()) return;  // read when the cool-down ends
    if (on) {
        dnLtr.Setval(false);
        upLtr.Setval(true);
    } else if (Up()) {
        upLtr.Setval(false);
        dnLtr.Setval(true);
    }
}

// When a press change switches the flag, dT_ is left from the last ValueRule and can be negative:
// 40 of 100 at upSpd 50 leaves -1.2.
void PressContainer::FlagEvents(bool on, Event<>& be, Event<float>& beOffset, Event<>& ed, Event<float>& edOffset) {
    if (on) {
        be();
        beOffset(dT_);
    } else {
        ed();
        edOffset(dT_);
    }
}

}  // namespace Tsrn
