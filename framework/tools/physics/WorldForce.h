#pragma once
// WorldForce adds `force` to the body in world axes every physics step (forceMode, acceleration by default);
// WorldTorque adds the world torque `torque` as three couples through RigidbodyEX::AddFAP (torqueMode), so the
// body's position is untouched. Each is on while enabled with its vector non-zero (exactly).
#include "framework/tools/physics/ForceFrame.h"
#include "framework/tools/physics/RigidbodyEX.h"

namespace Tsrn {

namespace detail {
// One listened mode and one listened deciding vector, with their stored twins in that order.
template <class Derived>
class ModeAndVector : public ForceFrame<Derived> {
public:
    ModeAndVector() { StartAt(modeLtr, engine::ForceMode::Acceleration); }
    ModeAndVector(const ModeAndVector& o) : ForceFrame<Derived>(o), _mode(o._mode), _value(o._value) {
        StartAt(modeLtr, o.modeLtr.val());
        StartAt(valueLtr, o.valueLtr.val());
    }

    Struct::LTR<engine::ForceMode> modeLtr;
    Struct::LTR<Vctr3> valueLtr;
    engine::ForceMode _mode = engine::ForceMode::Acceleration;
    Vctr3 _value;

    void OnAfterDeserialize() override {
        modeLtr.Setval(_mode);
        valueLtr.Setval(_value);
    }
    void OnBeforeSerialize() override {
        _mode = modeLtr.val();
        _value = valueLtr.val();
    }

protected:
    friend class ForceFrame<Derived>;
    bool NonZero() const { return IsNonZero(valueLtr.val()); }
    void ChooseRoutine() {
        this->onRunning = Action<>([this] { static_cast<Derived*>(this)->Step(); });
    }
    void HookSettings() {
        valueLtr.onValueCompare = ExactVctr3();
        valueLtr.onValueChange1 += Action<Vctr3>([this](Vctr3 v) { this->Decide(IsNonZero(v)); });
    }
};
}  // namespace detail

class WorldForce : public detail::ModeAndVector<WorldForce> {
public:
    engine::ForceMode forceMode() const { return modeLtr.val(); }
    void SetforceMode(engine::ForceMode v) { modeLtr.Setval(v); }
    Vctr3 force() const { return valueLtr.val(); }
    void Setforce(Vctr3 v) { valueLtr.Setval(v); }

    void Step() { r->AddForce(force(), forceMode()); }
};

class WorldTorque : public detail::ModeAndVector<WorldTorque> {
public:
    engine::ForceMode torqueMode() const { return modeLtr.val(); }
    void SettorqueMode(engine::ForceMode v) { modeLtr.Setval(v); }
    Vctr3 torque() const { return valueLtr.val(); }
    void Settorque(Vctr3 v) { valueLtr.Setval(v); }

    void Step() {
        const engine::Vector3 c = transform()->position();
        const Vctr3 t = torque();
        RigidbodyEX::AddFAP(*r, {0, 0, t.x}, c + engine::Vector3(0, 1, 0), torqueMode());
        RigidbodyEX::AddFAP(*r, {t.y, 0, 0}, c + engine::Vector3(0, 0, 1), torqueMode());
        RigidbodyEX::AddFAP(*r, {0, t.z, 0}, c + engine::Vector3(1, 0, 0), torqueMode());
    }
};

}  // namespace Tsrn
