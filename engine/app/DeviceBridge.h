#pragma once
// Typed queries the game makes of the phone's platform: locale, clocks, build and package data, identifiers, network,
// screen and vibrator. Every query may fail; a failure comes back as a value carrying the platform's message (never
// an exception), and the caller logs it and falls back as its own design says. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A query's answer or the failure's message. value() on a failure gives a default T, never undefined behaviour.
template <class T>
class BridgeResult {
public:
    BridgeResult(T value) : value_(std::move(value)), ok_(true) {}  // NOLINT: implicit on purpose
    static BridgeResult Failure(std::string message) {
        BridgeResult result{T{}};
        result.ok_ = false;
        result.error_ = std::move(message);
        return result;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const T& value() const { return value_; }
    T value_or(T fallback) const { return ok_ ? value_ : std::move(fallback); }
    const std::string& error() const { return error_; }

private:
    T value_;
    bool ok_ = true;
    std::string error_;
};

// For the vibrator's commands, which answer nothing but may fail.
using BridgeStatus = BridgeResult<std::monostate>;

// One entry per query, so a fake can fail any one of them.
enum class BridgeQuery : int {
    Locale,
    ZoneOffset,
    Uptime,
    SystemProperty,
    AdvertisingId,
    AndroidId,
    SimCountry,
    NetworkType,
    ScreenSize,
    ScreenLayout,
    Package,
    Build,
    Vibrate,
    CancelVibration,
};
inline constexpr int kBridgeQueryCount = static_cast<int>(BridgeQuery::CancelVibration) + 1;

struct DeviceLocale {
    std::string language;  // as the platform gives it ("en"); callers change the case
    std::string country;   // "US", may be empty
};

struct PackageInfo {
    std::string packageName;
    std::string versionName;
    std::int32_t versionCode = 0;
    std::int64_t firstInstallTimeMs = 0;  // ms since 1970 UTC
};

struct BuildInfo {
    std::string brand;
    std::string id;
    std::string model;
    std::int32_t sdkInt = 0;
    std::string release;  // OS version name
};

struct ScreenPixels {
    int width = 0;
    int height = 0;
};

// Screen layout bits as the platform reports them: size class in the low four bits.
inline constexpr int kScreenLayoutSizeMask = 0x0f;
inline constexpr int kScreenLayoutSizeSmall = 1;
inline constexpr int kScreenLayoutSizeNormal = 2;
inline constexpr int kScreenLayoutSizeLarge = 3;
inline constexpr int kScreenLayoutSizeXLarge = 4;
inline constexpr int kScreenLayoutLongNo = 0x10;
inline constexpr int kScreenLayoutLongYes = 0x20;

// Active network type numbers as the platform reports them (the SDK maps them to labels).
inline constexpr int kNetworkTypeWifi = 1;
inline constexpr int kNetworkTypeEthernet = 9;

class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    virtual BridgeResult<DeviceLocale> Locale() = 0;
    // Offset of the default time zone at that instant, in ms (local minus UTC).
    virtual BridgeResult<std::int64_t> ZoneOffsetMs(std::int64_t atUnixMs) = 0;
    // Ms since boot, sleep included.
    virtual BridgeResult<std::int64_t> ElapsedRealtimeMs() = 0;
    // A system property by name ("http.agent"); nullopt when the property is not set.
    virtual BridgeResult<std::optional<std::string>> SystemProperty(const std::string& name) = 0;
    // Empty text when the device has none.
    virtual BridgeResult<std::string> AdvertisingId() = 0;
    virtual BridgeResult<std::string> AndroidId() = 0;
    // ISO country of the SIM; empty without a SIM.
    virtual BridgeResult<std::string> SimCountryIso() = 0;
    // Type number of the active network; nullopt when no network is available.
    virtual BridgeResult<std::optional<int>> ActiveNetworkType() = 0;
    virtual BridgeResult<ScreenPixels> ScreenSize() = 0;
    virtual BridgeResult<int> ScreenLayout() = 0;
    virtual BridgeResult<PackageInfo> Package() = 0;
    virtual BridgeResult<BuildInfo> Build() = 0;

    virtual BridgeStatus Vibrate(std::int64_t milliseconds) = 0;
    // Platform default duration.
    virtual BridgeStatus Vibrate() = 0;
    // repeat: index into pattern to repeat from, -1 for once.
    virtual BridgeStatus Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual BridgeStatus CancelVibration() = 0;
};

// The bridge in use (the Linux one unless another was installed). Main thread only; do not keep the reference past
// a SetDeviceBridge call.
DeviceBridge& GetDeviceBridge();
// Installs a bridge; nullptr restores the Linux one.
void SetDeviceBridge(std::shared_ptr<DeviceBridge> bridge);

}  // namespace engine
