#pragma once
// A device bridge whose answers tests set, with failure injection per query. Uptime and zone offset come from the
// installed device clock, so stepping a FakeDeviceClock moves them.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DeviceBridge.h"

namespace engine::testing {

class FakeDeviceBridge final : public DeviceBridge {
public:
    struct VibrationCall {
        enum class Kind { Duration, Default, Pattern, Cancel };
        Kind kind = Kind::Duration;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
    };

    // Answers; change them freely between queries.
    DeviceLocale locale{"en", "US"};
    std::map<std::string, std::string> properties;  // names not listed answer "not set"
    std::string advertisingId;
    std::string androidId;
    std::string simCountry;
    std::optional<int> networkType = kNetworkTypeWifi;
    ScreenPixels screenSize{1080, 1920};
    int screenLayout = kScreenLayoutSizeNormal | kScreenLayoutLongYes;
    PackageInfo package{"com.wendrake.game", "1.0.0", 1, 0};
    BuildInfo build{"fakebrand", "FAKE.001", "Fake Phone", 30, "11"};

    // Vibrator commands that succeeded, in order.
    std::vector<VibrationCall> vibrations;

    // The next `times` calls of that query fail with the message (times < 0: every call until Heal).
    void Fail(BridgeQuery query, std::string message = "injected failure", int times = -1);
    void Heal(BridgeQuery query);
    void HealAll();
    // Calls of that query so far, failed ones included.
    int Calls(BridgeQuery query) const { return calls_[Index(query)]; }

    BridgeResult<DeviceLocale> Locale() override;
    BridgeResult<std::int64_t> ZoneOffsetMs(std::int64_t atUnixMs) override;
    BridgeResult<std::int64_t> ElapsedRealtimeMs() override;
    BridgeResult<std::optional<std::string>> SystemProperty(const std::string& name) override;
    BridgeResult<std::string> AdvertisingId() override;
    BridgeResult<std::string> AndroidId() override;
    BridgeResult<std::string> SimCountryIso() override;
    BridgeResult<std::optional<int>> ActiveNetworkType() override;
    BridgeResult<ScreenPixels> ScreenSize() override;
    BridgeResult<int> ScreenLayout() override;
    BridgeResult<PackageInfo> Package() override;
    BridgeResult<BuildInfo> Build() override;
    BridgeStatus Vibrate(std::int64_t milliseconds) override;
    BridgeStatus Vibrate() override;
    BridgeStatus Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    BridgeStatus CancelVibration() override;

private:
    struct Injected {
        std::string message;
        int remaining = 0;  // < 0: until healed
    };

    static std::size_t Index(BridgeQuery query) { return static_cast<std::size_t>(query); }
    // Counts the call; the failure's message when one is due.
    std::optional<std::string> Enter(BridgeQuery query);

    template <class T>
    BridgeResult<T> Answer(BridgeQuery query, T value) {
        if (auto failure = Enter(query)) return BridgeResult<T>::Failure(std::move(*failure));
        return value;
    }

    std::array<int, kBridgeQueryCount> calls_{};
    std::array<std::optional<Injected>, kBridgeQueryCount> failures_{};
};

}  // namespace engine::testing
