#pragma once
// Springs toward something in the world. WorldPointForce pulls the body toward `point` (a world point, or a point in
// the parent's own space while `parent` is a live object) with F = mult x ((target - b) + v x reMult). WorldPointTorque
// turns the body toward the rotation `p` (parent rotation x point, or point) with a couple of mult x theta degrees per
// own axis. Both default to acceleration mode and are on while enabled with mult non-zero (exactly). A parent that
// was destroyed counts as none.
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/Names.h"
#include "framework/tools/physics/ForceFrame.h"
#include "framework/tools/physics/RigidbodyEX.h"

namespace Tsrn {

namespace detail {
// mode, parent, point, mult (listened, stored in that order); Point is the listened point's kind.
template <class Derived, class Point>
class PointSpring : public ForceFrame<Derived> {
public:
    PointSpring() { Prepare(); }
    PointSpring(const PointSpring& o)
        : ForceFrame<Derived>(o), _mode(o._mode), _parent(o._parent), _mult(o._mult) {
        Prepare();
        StartAt(modeLtr, o.modeLtr.val());
        parentLtr.stp->SetCur(o.parentLtr.val());
        parentLtr.stp->SetCur(o.parentLtr.val());
        StartAt(pointLtr, o.pointLtr.val());
        StartAt(multLtr, o.multLtr.val());
    }

    Struct::LTR<engine::ForceMode> modeLtr;
    Class::LTR_Transform parentLtr;
    Struct::LTR<Point> pointLtr;
    Struct::LTR<float> multLtr;

    engine::Ref<engine::Transform> parent() const { return parentLtr.val(); }
    void Setparent(engine::Ref<engine::Transform> v) { parentLtr.Setval(std::move(v)); }
    Point point() const { return pointLtr.val(); }
    void Setpoint(Point v) { pointLtr.Setval(v); }
    float mult() const { return multLtr.val(); }
    void Setmult(float v) { multLtr.Setval(v); }

    engine::ForceMode _mode = engine::ForceMode::Acceleration;
    engine::Ref<engine::Transform> _parent;
    float _mult = 0.0f;

    void VisitRefs(engine::RefVisitor& visitor) override {
        ForceFrame<Derived>::VisitRefs(visitor);
        visitor(_parent);
    }

protected:
    friend class ForceFrame<Derived>;
    void Prepare() {
        StartAt(modeLtr, engine::ForceMode::Acceleration);
        // A parent changes when it is another object, or none instead of one (a destroyed one counts as none).
        parentLtr.onObjectCompare = Checks<engine::Ref<engine::Transform>>(
            [](std::span<const engine::Ref<engine::Transform>> p) { return p[0].Get() == p[1].Get(); });
    }
    bool NonZero() const { return mult() != 0.0f; }
    void HookSettings() {
        multLtr.onValueCompare = ExactFloat();
        multLtr.onValueChange1 += Action<float>([this](float m) { this->Decide(m != 0.0f); });
    }
    void LoadShared() {
        modeLtr.Setval(_mode);
        Setparent(_parent);
    }
    void SaveShared() {
        _mode = modeLtr.val();
        _parent = parent();
        _mult = mult();
    }
};
}  // namespace detail

class WorldPointForce : public detail::PointSpring<WorldPointForce, Vctr3> {
public:
    float reMult = 0.0f;  // stored, not listened

    engine::ForceMode forceMode() const { return modeLtr.val(); }
    void SetforceMode(engine::ForceMode v) { modeLtr.Setval(v); }

    void FollowPoint() { Pull(point()); }
    void FollowParent() {
        engine::Transform* p = parent().Get();
        Pull(p != nullptr ? p->TransformPoint(point()) : engine::Vector3(point()));
    }

    void OnAfterDeserialize() override {
        LoadShared();
        Setpoint(_point);
        Setmult(_mult);
    }
    void OnBeforeSerialize() override {
        SaveShared();
        _point = point();
    }
    Vctr3 _point;

private:
    friend class ForceFrame<WorldPointForce>;
    void ChooseRoutine() { Choose(parent()); }
    void Choose(const engine::Ref<engine::Transform>& p) {
        if (p) onRunning = Action<>([this] { FollowParent(); });
        else onRunning = Action<>([this] { FollowPoint(); });
    }
    void HookSettings() {
        detail::PointSpring<WorldPointForce, Vctr3>::HookSettings();
        parentLtr.onValueChange1 += Action<engine::Ref<engine::Transform>>([this](engine::Ref<engine::Transform> p) { Choose(p); });
    }
    void Pull(engine::Vector3 target) {
        const engine::Vector3 b = r->position();
        const engine::Vector3 v = r->velocity;
        const engine::Vector3 f((target.x - b.x + v.x * reMult) * mult(), (target.y - b.y + v.y * reMult) * mult(),
                                (target.z - b.z + v.z * reMult) * mult());
        r->AddForce(f, forceMode());
    }
};

class WorldPointTorque : public detail::PointSpring<WorldPointTorque, engine::Quaternion> {
public:
    WorldPointTorque() { detail::StartAt(pointLtr, engine::Quaternion::identity()); }

    engine::ForceMode torqueMode() const { return modeLtr.val(); }
    void SettorqueMode(engine::ForceMode v) { modeLtr.Setval(v); }
    // The target rotation in the world, evaluated at each use.
    engine::Quaternion p() const {
        engine::Transform* pr = parent().Get();
        return pr != nullptr ? pr->rotation() * point() : point();
    }

    void Step();

    // Stored as Euler degrees; the rotation is made from them after loading.
    Vctr3 _point;
    void OnAfterDeserialize() override {
        LoadShared();
        Setpoint(engine::Quaternion::Euler(_point));
        Setmult(_mult);
    }
    void OnBeforeSerialize() override {
        SaveShared();
        _point = point().eulerAngles();
    }

private:
    friend class ForceFrame<WorldPointTorque>;
    void ChooseRoutine() { onRunning = Action<>([this] { Step(); }); }
};

}  // namespace Tsrn
