#pragma once
// What the six force components share, as a base of each one's own (CRTP: no common base class): `awake`, the
// listened `isOn`, the body `r` (looked up at each enable), the step routine `onRunning`, and the on/off rule: isOn is
// (enabled and the deciding value non-zero, exactly); true registers OnRunning in the hub's physics phase, false
// unregisters it. Writing the value isOn already has changes nothing. Without a body a step does nothing, and the
// component says so once. The derived class gives NonZero(), ChooseRoutine() and HookSettings(). Main thread only.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "framework/Delegates.h"
#include "framework/hub/IOnRunning.h"
#include "framework/hub/ObjectEX.h"
#include "framework/values/LTR.h"
#include "framework/vectors/Vctr3.h"

namespace Tsrn {

namespace detail {
inline bool IsNonZero(engine::Vector3 v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }

// The comparers installed at creation: the same only when exactly equal (all three components for vectors).
inline Checks<Vctr3> ExactVctr3() {
    return Checks<Vctr3>([](std::span<const Vctr3> p) { return p[0].x == p[1].x && p[0].y == p[1].y && p[0].z == p[1].z; });
}
inline Checks<float> ExactFloat() {
    return Checks<float>([](std::span<const float> p) { return p[0] == p[1]; });
}

// A listened value's starting value, set without callbacks (the previous value too, so writing it again is no change).
template <class L, class T>
void StartAt(L& ltr, T value) {
    ltr.stp.SetCur(value);
    ltr.stp.SetCur(value);
}
}  // namespace detail

template <class Derived>
class ForceFrame : public engine::MonoBehaviour, public IOnRunning {
public:
    ForceFrame() = default;
    // A copy (a cloned object) takes no callback of the original: its creation step hooks its own.
    ForceFrame(const ForceFrame& other) : engine::MonoBehaviour(other), IOnRunning(other) {}

    bool awake = false;
    Struct::LTR<bool> isOnLtr;
    engine::Ref<engine::Rigidbody> r;
    Action<> onRunning;

    bool isOn() const { return isOnLtr.val(); }
    void SetisOn(bool value) { isOnLtr.Setval(value); }

    void OnRunning() override {
        if (onRunning && r) onRunning();
    }

    void Awake() override {
        Self().ChooseRoutine();
        isOnLtr.onValueChange1 += Action<bool>([this](bool on) {
            if (on) ObjectEX::StartIRunning(&Self(), UpdateModel::FixedUpdate);
            else ObjectEX::StopIRunning(&Self(), UpdateModel::FixedUpdate);
        });
        Self().HookSettings();
        SetisOn(enabled() && Self().NonZero());
        awake = true;
    }
    void OnEnable() override {
        r = gameObject()->template GetComponent<engine::Rigidbody>();
        if (!r && !warned_) {
            warned_ = true;
            engine::Debug::LogWarning(gameObject()->name() + ": a force component without a rigid body does nothing");
        }
        SetisOn(awake && Self().NonZero());
    }
    void OnDisable() override { SetisOn(false); }

    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(r);
    }

protected:
    // The deciding value's change listener: isOn follows it while enabled.
    void Decide(bool nonZero) { SetisOn(enabled() && nonZero); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    bool warned_ = false;
};

}  // namespace Tsrn
