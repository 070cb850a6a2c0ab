#pragma once
// A regenerating charge for discrete uses: each step refills it (cut at Max), and Click spends one unit when at least
// UpMultiplier is stored. The owner steps it (OnRunning) and keeps it in one place: callbacks are bound to this
// object. Main thread only.
#include "framework/hub/IOnRunning.h"
#include "framework/tools/containers/ContainerParts.h"

namespace Tsrn {

class ClickContainer : public RangedFloatContainer, public IOnRunning {
public:
    ClickContainer();
    ClickContainer(const ClickContainer&) = delete;
    ClickContainer& operator=(const ClickContainer&) = delete;

    FloatContainer* from = nullptr;  // not owned; null or alive while this is stepped
    ContainerActions onUpTransport;
    ContainerActions onClickTransport;
    float upSpd = 1.0f;
    ContainerCalculate UpMultiplierCalculate;
    Actions<float> onInit;
    Action<> onRunning;
    Event<> OnClick;

    void Init(float mC, float nC, float upSpd_);
    void Click();
    float UpMultiplier() const { return detail::RunCalculate(UpMultiplierCalculate, from, Self()); }

    float NeedValue(float value) override;
    float GiveValue(float value) override;
    float TakeValue(float value) override;
    void OnRunning() override;

private:
    FloatContainer* Self() const { return const_cast<ClickContainer*>(this); }
};

}  // namespace Tsrn
