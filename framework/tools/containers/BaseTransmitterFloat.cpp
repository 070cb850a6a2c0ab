/*
 * Moves value from one container to another on fixed steps while isOnLtr is true. Init hooks a
 * listener to isOnLtr that adds the transfer to the hub or removes it, and installs the speed and
 * loss formulas. Each step multiplies transferSpeed.cur, speedMul and the step time, then hands
 * the amount to TPT::Transport. Init overwrites calculateSpeed and lossRate.getValue, so a
 * different formula has to be set after it.
 */
#include "framework/tools/containers/BaseTransmitterFloat.h"

#include <array>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/hub/ObjectEX.h"
#include "framework/values/TPT.h"

namespace Tsrn {

BaseTransmitterFloat::BaseTransmitterFloat() { transferSpeed.max.val = 4.0f; }

void BaseTransmitterFloat::Init() {
    Init(this);
    WaitForInit::Init();
}

Action<> BaseTransmitterFloat::Transfer() {
    return Action<>(this, static_cast<void (BaseTransmitterFloat::*)()>(&BaseTransmitterFloat::OnRunning));
}

void BaseTransmitterFloat::Init(engine::MonoBehaviour* mB) {
    stepOwner_ = engine::Ref<engine::MonoBehaviour>(mB);
    // Captured by value, so each listener keeps the owner it was made for even after a later Init
    // changes stepOwner_.
    const engine::Ref<engine::MonoBehaviour> owner = stepOwner_;
    // Each Init appends one more listener; the hub keeps the transfer registered once.
    isOnLtr.onValueChange1 += Action<bool>([this, owner](bool on) {
        if (!owner) return;
        if (on) ObjectEX::AddRunning(owner.Get(), Transfer(), UpdateModel::FixedUpdate);
        else ObjectEX::RemoveRunning(owner.Get(), Transfer(), UpdateModel::FixedUpdate);
    });
    calculateSpeed = Calculate<float>(&BaseTransmitterFloat::SpeedFormula);
    lossRate.getValue = GetLvValue<float>(&BaseTransmitterFloat::LossRule);
}

float BaseTransmitterFloat::SpeedFormula(std::span<const float> prm) {
    if (prm.size() < 3) return 0.0f;
    const float a = prm[0];
    const float b = prm[1];
    const float c = prm[2];
    // With c = 4, a full source and empty destination (a = 1, b = 0) give 4, and two half-full
    // containers give 2 / (0.5 + 1.5) = 1.
    return a * c / (a + b * (c - 1.0f));
}

float BaseTransmitterFloat::LossRule(float val, float add, std::int32_t, std::int32_t curLv) {
    // For example, val 0.1, add 2 and curLv 3 give 0.1 * 8 = 0.8.
    if (add != 0.0f && curLv != 0) return val * std::pow(add, static_cast<float>(curLv));
    return val;
}

float BaseTransmitterFloat::speedMul() const {
    if (from == nullptr || to == nullptr || !calculateSpeed) return 0.0f;
    const std::array<float, 3> prm{from->Overage(), to->Overage(), static_cast<float>(transferSpeed.max)};
    return calculateSpeed(std::span<const float>(prm));
}

// Clears a pointer only while it still equals the wired one, so a container assigned by code is
// left alone.
void BaseTransmitterFloat::DropDeadWired() {
    // A scene-wired container destroyed since loading is no longer a source or destination.
    if (fromWired_ != nullptr && from == fromWired_ && !_from) from = fromWired_ = nullptr;
    if (toWired_ != nullptr && to == toWired_ && !_to) to = toWired_ = nullptr;
}

void BaseTransmitterFloat::OnRunning() {
    DropDeadWired();
    OnRunning(static_cast<float>(transferSpeed.cur) * speedMul() * engine::Time::deltaTime());
}

void BaseTransmitterFloat::OnRunning(float speed) {
    // Repeated here because a subclass may call this overload directly with its own amount.
    DropDeadWired();
    if (from == nullptr || to == nullptr) return;
    const float loss = static_cast<float>(lossRate);
    if (!std::isfinite(speed) || !std::isfinite(loss)) return;
    TPT::Transport(*from, *to, speed, loss);
}

void BaseTransmitterFloat::OnAfterDeserialize() {
    if (_from) from = fromWired_ = _from.Get();
    if (_to) to = toWired_ = _to.Get();
}

}  // namespace Tsrn
