/*
 * Keeps a charge that refills over time and is spent by clicks. The constructor binds default
 * callbacks to this object: OnRunning calls onRunning, which runs onUpTransport to give upSpd
 * times the frame time, while Click runs onClickTransport to take 1. These callbacks are public
 * and can be replaced.
 */
#include "framework/tools/containers/ClickContainer.h"

#include <algorithm>
#include <array>

#include "engine/time/Time.h"

namespace Tsrn {

ClickContainer::ClickContainer() {
    detail::SetPlainBounds(val);
    onUpTransport = ContainerActions([this](std::span<FloatContainer* const>) {
        GiveValue(upSpd * engine::Time::deltaTime());
    });
    onClickTransport = ContainerActions([this](std::span<FloatContainer* const>) { TakeValue(1.0f); });
    UpMultiplierCalculate = ContainerCalculate([](std::span<FloatContainer* const>) { return 1.0f; });
    onRunning = Action<>([this] { detail::RunActions(onUpTransport, from, this); });
}

void ClickContainer::Init(float mC, float nC, float upSpd_) {
    if (onInit) {
        const std::array<float, 3> prm{mC, nC, upSpd_};
        onInit(std::span<const float>(prm));
    }
    // Stored before SetCur so that listeners of the value read the new maximum. SetCur does not
    // clamp nC.
    val.max.val = mC;
    SetCur(nC);
    upSpd = upSpd_;
}

void ClickContainer::Click() {
    // The negated comparison also refuses a NaN charge. With Min 0 and multiplier 1, a charge of
    // 0.9 is refused.
    if (!(Cur() - Min() >= UpMultiplier())) return;
    OnClick();
    detail::RunActions(onClickTransport, from, this);
}

float ClickContainer::NeedValue(float value) { return detail::ClampedNeed(UpMultiplier() * value, Cur(), Max()); }

float ClickContainer::GiveValue(float value) { return detail::ClampedGive(*this, value); }

float ClickContainer::TakeValue(float value) { return detail::ClampedTake(*this, value); }

void ClickContainer::OnRunning() {
    if (onRunning) onRunning();
}

}  // namespace Tsrn
