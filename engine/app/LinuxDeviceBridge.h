#pragma once
// The device bridge of a Linux desktop or headless run: locale from the environment, clocks from the device clock,
// build data from uname and /etc/os-release, package data from Application, network from /sys/class/net, screen
// from Screen. There is no advertising id, Android id, SIM or vibrator here: those answer empty or do nothing.
#include <map>
#include <string>

#include "engine/app/DeviceBridge.h"

namespace engine {

class LinuxDeviceBridge final : public DeviceBridge {
public:
    struct Config {
        // Extra or replaced system properties (e.g. "http.agent"); the built-in ones are "os.name", "os.version",
        // "os.arch" and "line.separator".
        std::map<std::string, std::string> properties{};
        // Where network interfaces are listed; tests point it at a folder of their own.
        std::string sysClassNet = "/sys/class/net";
    };

    LinuxDeviceBridge() = default;
    explicit LinuxDeviceBridge(Config config) : config_(std::move(config)) {}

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

    // Pure helpers, public for tests.
    // "en_US.UTF-8@euro" -> {"en", "US"}; "C" and "POSIX" read as English without a country.
    static DeviceLocale ParseLocale(const std::string& value);
    // Size class from the short and long sides in density-independent pixels, plus the long/not-long bit.
    static int LayoutFor(int widthPx, int heightPx, float dpi);
    // Type of the first interface that is up, by name order, ignoring loopback; nullopt when none is up.
    static std::optional<int> ActiveNetworkTypeIn(const std::string& sysClassNet);

private:
    Config config_;
};

}  // namespace engine
