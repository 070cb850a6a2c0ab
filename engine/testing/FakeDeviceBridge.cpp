/*
 * Answers device queries from public fields or the device clock, passing each one through Answer
 * in the header, which calls Enter to count the call and apply an injected failure. Failures are
 * held per query kind, one at a time. Vibrator commands follow the same path and are also
 * recorded, but only when they succeed.
 */
#include "engine/testing/FakeDeviceBridge.h"

#include "engine/time/DeviceClock.h"

namespace engine::testing {

// Replaces any failure already set for the query; counts don't add up. With times 0 it changes
// nothing, so an earlier failure stays in force.
void FakeDeviceBridge::Fail(BridgeQuery query, std::string message, int times) {
    if (times == 0) return;
    failures_[Index(query)] = Injected{std::move(message), times};
}

void FakeDeviceBridge::Heal(BridgeQuery query) { failures_[Index(query)].reset(); }

void FakeDeviceBridge::HealAll() {
    for (auto& failure : failures_) failure.reset();
}

std::optional<std::string> FakeDeviceBridge::Enter(BridgeQuery query) {
    ++calls_[Index(query)];
    auto& failure = failures_[Index(query)];
    if (!failure) return std::nullopt;
    // Copied first, because the reset below destroys the stored message.
    std::string message = failure->message;
    // With times 2, remaining goes 2 to 1 and then 1 to 0, which clears the failure, so the third
    // call succeeds. A negative count is never lowered and lasts until healed.
    if (failure->remaining > 0 && --failure->remaining == 0) failure.reset();
    return message;
}

BridgeResult<DeviceLocale> FakeDeviceBridge::Locale() { return Answer(BridgeQuery::Locale, locale); }

BridgeResult<std::int64_t> FakeDeviceBridge::ZoneOffsetMs(std::int64_t atUnixMs) {
    return Answer(BridgeQuery::ZoneOffset, GetDeviceClock().ZoneOffsetMsAt(atUnixMs));
}

BridgeResult<std::int64_t> FakeDeviceBridge::ElapsedRealtimeMs() {
    return Answer(BridgeQuery::Uptime, GetDeviceClock().UptimeMs());
}

// An unlisted name is a successful answer holding no value, which callers can tell apart from an
// injected failure.
BridgeResult<std::optional<std::string>> FakeDeviceBridge::SystemProperty(const std::string& name) {
    std::optional<std::string> value;
    if (auto found = properties.find(name); found != properties.end()) value = found->second;
    return Answer(BridgeQuery::SystemProperty, std::move(value));
}

BridgeResult<std::string> FakeDeviceBridge::AdvertisingId() {
    return Answer(BridgeQuery::AdvertisingId, advertisingId);
}

BridgeResult<std::string> FakeDeviceBridge::AndroidId() { return Answer(BridgeQuery::AndroidId, androidId); }
BridgeResult<std::string> FakeDeviceBridge::SimCountryIso() { return Answer(BridgeQuery::SimCountry, simCountry); }

BridgeResult<std::optional<int>> FakeDeviceBridge::ActiveNetworkType() {
    return Answer(BridgeQuery::NetworkType, networkType);
}

BridgeResult<ScreenPixels> FakeDeviceBridge::ScreenSize() { return Answer(BridgeQuery::ScreenSize, screenSize); }
BridgeResult<int> FakeDeviceBridge::ScreenLayout() { return Answer(BridgeQuery::ScreenLayout, screenLayout); }
BridgeResult<PackageInfo> FakeDeviceBridge::Package() { return Answer(BridgeQuery::Package, package); }
BridgeResult<BuildInfo> FakeDeviceBridge::Build() { return Answer(BridgeQuery::Build, build); }

// The three Vibrate overloads share one query kind, so a failure with times 1 hits whichever is
// called first, and Calls counts them together.
BridgeStatus FakeDeviceBridge::Vibrate(std::int64_t milliseconds) {
    auto status = Answer(BridgeQuery::Vibrate, std::monostate{});
    if (status) vibrations.push_back({VibrationCall::Kind::Duration, milliseconds, {}, -1});
    return status;
}

BridgeStatus FakeDeviceBridge::Vibrate() {
    auto status = Answer(BridgeQuery::Vibrate, std::monostate{});
    if (status) vibrations.push_back({VibrationCall::Kind::Default, 0, {}, -1});
    return status;
}

BridgeStatus FakeDeviceBridge::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    auto status = Answer(BridgeQuery::Vibrate, std::monostate{});
    if (status) vibrations.push_back({VibrationCall::Kind::Pattern, 0, pattern, repeat});
    return status;
}

BridgeStatus FakeDeviceBridge::CancelVibration() {
    auto status = Answer(BridgeQuery::CancelVibration, std::monostate{});
    if (status) vibrations.push_back({VibrationCall::Kind::Cancel, 0, {}, -1});
    return status;
}

}  // namespace engine::testing
