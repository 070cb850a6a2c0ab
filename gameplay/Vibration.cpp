/*
 * Forwards each request to the device bridge and hands the returned status to Report, so callers
 * get no result and a failure shows only in the log.
 */
#include "gameplay/Vibration.h"

#include <string>
#include <string_view>

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"

namespace {
// Silent on success. The three Vibrate overloads pass the same name, so their failures differ only
// by the platform's message.
void Report(std::string_view operation, const engine::BridgeStatus& status) {
    if (!status.ok()) engine::Debug::LogError("Vibration." + std::string(operation) + " error " + status.error());
}
}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
    Report("Vibrate", engine::GetDeviceBridge().Vibrate(milliseconds));
}

void Vibration::Vibrate() { Report("Vibrate", engine::GetDeviceBridge().Vibrate()); }

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) {
    Report("Vibrate", engine::GetDeviceBridge().Vibrate(pattern, repeat));
}

void Vibration::Cancel() { Report("Cancel", engine::GetDeviceBridge().CancelVibration()); }
