#pragma once
// The base of scene components that move value between two containers every physics step while IsOn: faster when the
// source is full and the destination empty, with a loss that grows with its level. A subclass sets the value functions
// of transferSpeed.cur and transferSpeed.max and decides when IsOn is switched. A step whose amount or loss is not a
// finite number (the speed formula's 0 / 0, a zero range) moves nothing. Main thread only.
#include "engine/core/Ref.h"
#include "framework/Names.h"
#include "framework/runtime/WaitForInit.h"
#include "framework/tools/containers/BaseContainerFloat.h"

namespace Tsrn {

class BaseTransmitterFloat : public WaitForInit {
public:
    BaseTransmitterFloat();

    FloatContainer* from = nullptr;  // not owned; null or alive while IsOn
    FloatContainer* to = nullptr;
    Class::MCN_LV_Float transferSpeed;
    Struct::LV_Float lossRate;
    Calculate<float> calculateSpeed;
    Struct::LTR<bool> isOnLtr;

    // As wired in the scene; copied into from and to after loading.
    engine::Ref<BaseContainerFloat> _from;
    engine::Ref<BaseContainerFloat> _to;

    bool IsOn() const { return isOnLtr.val(); }
    void SetIsOn(bool value) { isOnLtr.Setval(value); }

    void Init() override;
    // mB: the component under which the transfer is stepped.
    virtual void Init(engine::MonoBehaviour* mB);

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;

    void VisitRefs(engine::RefVisitor& visitor) override {
        WaitForInit::VisitRefs(visitor);
        visitor(_from, _to);
    }

    // a * c / (a + b * (c - 1)), a and b the source's and destination's Overage, c the shape factor.
    static float SpeedFormula(std::span<const float> prm);
    // val * add ^ curLv, or val when add or curLv is 0.
    static float LossRule(float val, float add, std::int32_t maxLv, std::int32_t curLv);

protected:
    virtual float speedMul() const;
    virtual void OnRunning();
    virtual void OnRunning(float speed);

private:
    Action<> Transfer();
    void DropDeadWired();
    engine::Ref<engine::MonoBehaviour> stepOwner_;
    FloatContainer* fromWired_ = nullptr;
    FloatContainer* toWired_ = nullptr;
};

}  // namespace Tsrn
