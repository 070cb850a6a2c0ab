#pragma once
// The base of scene components holding a float between a minimum and a maximum, with clamped give and take. A
// subclass sets the value functions of val.min and val.max (in its creation callback or Init) before either is read.
#include "engine/core/MonoBehaviour.h"
#include "framework/tools/containers/ContainerParts.h"

namespace Tsrn {

class BaseContainerFloat : public engine::MonoBehaviour, public RangedFloatContainer {
public:
    virtual void Init() = 0;
    float GiveValue(float value) override { return detail::ClampedGive(*this, value); }
    float NeedValue(float value) override { return detail::ClampedNeed(value, Cur(), Max()); }
    float TakeValue(float value) override { return detail::ClampedTake(*this, value); }


protected:
    // The creation callback.
    void Awake() override = 0;
};

}  // namespace Tsrn
