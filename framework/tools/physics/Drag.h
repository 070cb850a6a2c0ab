#pragma once
// ForceDrag and TorqueDrag: brake a body by (-velocity) x mult per axis, read and applied in world axes (`World`) or
// the object's own axes (`Self`, rotation only), with forceMode. ForceDrag works on the linear velocity as a force,
// TorqueDrag on the angular velocity as a torque. Settings: forceSpace (own axes), forceMode (force), mult (zero);
// their stored twins are written into them after loading in that order and copied back before saving.
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "framework/tools/physics/ForceFrame.h"

namespace Tsrn {

namespace detail {
struct LinearDrag {
    static engine::Vector3 Velocity(const engine::Rigidbody& r) { return r.velocity; }
    static void World(engine::Rigidbody& r, engine::Vector3 v, engine::ForceMode m) { r.AddForce(v, m); }
    static void Self(engine::Rigidbody& r, engine::Vector3 v, engine::ForceMode m) { r.AddRelativeForce(v, m); }
};
struct AngularDrag {
    static engine::Vector3 Velocity(const engine::Rigidbody& r) { return r.angularVelocity; }
    static void World(engine::Rigidbody& r, engine::Vector3 v, engine::ForceMode m) { r.AddTorque(v, m); }
    static void Self(engine::Rigidbody& r, engine::Vector3 v, engine::ForceMode m) { r.AddRelativeTorque(v, m); }
};
}  // namespace detail

template <class Kind>
class Drag : public ForceFrame<Drag<Kind>> {
public:
    Drag() {
        detail::StartAt(forceSpaceLtr, engine::Space::Self);
        detail::StartAt(forceModeLtr, engine::ForceMode::Force);
    }
    Drag(const Drag& o)
        : ForceFrame<Drag<Kind>>(o), _forceSpace(o._forceSpace), _forceMode(o._forceMode), _mult(o._mult) {
        detail::StartAt(forceSpaceLtr, o.forceSpace());
        detail::StartAt(forceModeLtr, o.forceMode());
        detail::StartAt(multLtr, o.mult());
    }

    Struct::LTR<engine::Space> forceSpaceLtr;
    Struct::LTR<engine::ForceMode> forceModeLtr;
    Struct::LTR<Vctr3> multLtr;

    engine::Space forceSpace() const { return forceSpaceLtr.val(); }
    void SetforceSpace(engine::Space v) { forceSpaceLtr.Setval(v); }
    engine::ForceMode forceMode() const { return forceModeLtr.val(); }
    void SetforceMode(engine::ForceMode v) { forceModeLtr.Setval(v); }
    Vctr3 mult() const { return multLtr.val(); }
    void Setmult(Vctr3 v) { multLtr.Setval(v); }

    void World() {
        const engine::Vector3 f = engine::Vector3::Scale(-Kind::Velocity(*this->r), mult());
        Kind::World(*this->r, f, forceMode());
    }
    void Self() {
        const engine::Vector3 own = engine::Quaternion::Inverse(this->transform()->rotation()) * Kind::Velocity(*this->r);
        Kind::Self(*this->r, engine::Vector3::Scale(-own, mult()), forceMode());
    }

    void OnAfterDeserialize() override {
        SetforceSpace(_forceSpace);
        SetforceMode(_forceMode);
        Setmult(_mult);
    }
    void OnBeforeSerialize() override {
        _forceSpace = forceSpace();
        _forceMode = forceMode();
        _mult = mult();
    }

    // Stored twins (the scene's values).
    engine::Space _forceSpace = engine::Space::Self;
    engine::ForceMode _forceMode = engine::ForceMode::Force;
    Vctr3 _mult;

private:
    friend class ForceFrame<Drag<Kind>>;
    bool NonZero() const { return detail::IsNonZero(mult()); }
    void ChooseRoutine() { Choose(forceSpace()); }
    void Choose(engine::Space space) {
        if (space == engine::Space::World) this->onRunning = Action<>([this] { World(); });
        else if (space == engine::Space::Self) this->onRunning = Action<>([this] { Self(); });
    }
    void HookSettings() {
        forceSpaceLtr.onValueChange1 += Action<engine::Space>([this](engine::Space s) { Choose(s); });
        multLtr.onValueCompare = detail::ExactVctr3();
        multLtr.onValueChange1 += Action<Vctr3>([this](Vctr3 v) { this->Decide(detail::IsNonZero(v)); });
    }
};

class ForceDrag : public Drag<detail::LinearDrag> {};
class TorqueDrag : public Drag<detail::AngularDrag> {};

}  // namespace Tsrn
