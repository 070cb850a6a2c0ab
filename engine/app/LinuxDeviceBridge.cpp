/*
 * Answers the device queries from what a Linux machine offers: environment variables,
 * /etc/os-release, sysfs, uname and the engine's own clock, screen and application settings. Small
 * file readers return empty text when a source is missing, and the queries then choose a
 * substitute or pass the empty value on. The parsing of locales, screen layouts and network
 * folders takes its input as arguments, so it works apart from the machine's real state.
 */
#include "engine/app/LinuxDeviceBridge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// One value of /etc/os-release, quotes removed; empty when missing.
std::string OsReleaseValue(const std::string& key) {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        // The length test comes first so that line[key.size()] exists. The '=' test makes "ID"
        // match "ID=..." but not "ID_LIKE=...".
        if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != '=') continue;
        std::string value = line.substr(key.size() + 1);
        // Needing two characters keeps a lone quote from being taken as both the opening and the
        // closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

struct Uname {
    std::string release;
    std::string machine;
};

Uname ReadUname() {
    utsname names{};
    if (uname(&names) != 0) return {};
    return {names.release, names.machine};
}

}  // namespace

// Drops the encoding and modifier, then splits at the first underscore: "de_AT.UTF-8" becomes "de"
// and "AT". "C.UTF-8" shortens to "C" and so gives English without a country.
DeviceLocale LinuxDeviceBridge::ParseLocale(const std::string& value) {
    std::string name = value.substr(0, value.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", ""};
    std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) return {name, ""};
    return {name.substr(0, underscore), name.substr(underscore + 1)};
}

// Converts pixels to units of 1/160 inch, then joins a size class and a long flag. For 1080 x 1920
// at 480 dpi the density is 3, giving 360 x 640: too narrow for large, so normal, and 1920 >= 1800
// makes it long.
int LinuxDeviceBridge::LayoutFor(int widthPx, int heightPx, float dpi) {
    float density = dpi > 0.0f ? dpi / 160.0f : 1.0f;
    float shortDp = static_cast<float>(std::min(widthPx, heightPx)) / density;
    float longDp = static_cast<float>(std::max(widthPx, heightPx)) / density;
    int size = kScreenLayoutSizeSmall;
    // Tested from the largest class down, because a screen that meets one pair of limits also
    // meets the smaller pairs.
    if (longDp >= 960.0f && shortDp >= 720.0f) {
        size = kScreenLayoutSizeXLarge;
    } else if (longDp >= 640.0f && shortDp >= 480.0f) {
        size = kScreenLayoutSizeLarge;
    } else if (longDp >= 470.0f && shortDp >= 320.0f) {
        size = kScreenLayoutSizeNormal;
    }
    // Long screens are those at least 5:3.
    bool isLong = longDp * 3.0f >= shortDp * 5.0f;
    return size | (isLong ? kScreenLayoutLongYes : kScreenLayoutLongNo);
}

// Picks the first interface, by sorted path, that is up and not loopback. A folder that can't be
// listed gives no interfaces and so nullopt, not an exception.
std::optional<int> LinuxDeviceBridge::ActiveNetworkTypeIn(const std::string& sysClassNet) {
    std::error_code error;
    std::vector<fs::path> interfaces;
    for (fs::directory_iterator it(sysClassNet, error), end; !error && it != end; it.increment(error)) {
        interfaces.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the answer stable when several interfaces are
    // up, with eth0 ahead of wlan0.
    std::sort(interfaces.begin(), interfaces.end());
    for (const fs::path& dir : interfaces) {
        constexpr const char* kLoopbackType = "772";
        if (dir.filename() == "lo" || FirstLine(dir / "type") == kLoopbackType) continue;
        // Only the exact text "up" counts, so an interface that reports "unknown" is passed over.
        if (FirstLine(dir / "operstate") != "up") continue;
        bool wireless = fs::exists(dir / "wireless", error) || fs::exists(dir / "phy80211", error);
        return wireless ? kNetworkTypeWifi : kNetworkTypeEthernet;
    }
    return std::nullopt;
}

BridgeResult<DeviceLocale> LinuxDeviceBridge::Locale() {
    // The order in which the C library picks the language of messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = EnvOrEmpty(variable);
        // A variable that is set but empty falls through to the next one.
        if (!value.empty()) return ParseLocale(value);
    }
    return ParseLocale("C");
}

BridgeResult<std::int64_t> LinuxDeviceBridge::ZoneOffsetMs(std::int64_t atUnixMs) {
    return GetDeviceClock().ZoneOffsetMsAt(atUnixMs);
}

BridgeResult<std::int64_t> LinuxDeviceBridge::ElapsedRealtimeMs() { return GetDeviceClock().UptimeMs(); }

BridgeResult<std::optional<std::string>> LinuxDeviceBridge::SystemProperty(const std::string& name) {
    // Configured properties come first, so they can replace the built-in answers below.
    if (auto found = config_.properties.find(name); found != config_.properties.end()) {
        return std::optional<std::string>(found->second);
    }
    // The optional is spelled out because C++ applies only one user-defined conversion implicitly,
    // and the step to BridgeResult already uses it.
    if (name == "os.name") return std::optional<std::string>("Linux");
    if (name == "os.version") return std::optional<std::string>(ReadUname().release);
    if (name == "os.arch") return std::optional<std::string>(ReadUname().machine);
    if (name == "line.separator") return std::optional<std::string>("\n");
    // An unknown name is a successful answer without a value, not a failure.
    return std::optional<std::string>();
}

// No advertising id, Android id or SIM on a Linux machine: empty answers, not failures.
BridgeResult<std::string> LinuxDeviceBridge::AdvertisingId() { return std::string(); }
BridgeResult<std::string> LinuxDeviceBridge::AndroidId() { return std::string(); }
BridgeResult<std::string> LinuxDeviceBridge::SimCountryIso() { return std::string(); }

BridgeResult<std::optional<int>> LinuxDeviceBridge::ActiveNetworkType() {
    return ActiveNetworkTypeIn(config_.sysClassNet);
}

BridgeResult<ScreenPixels> LinuxDeviceBridge::ScreenSize() { return ScreenPixels{Screen::width(), Screen::height()}; }

BridgeResult<int> LinuxDeviceBridge::ScreenLayout() {
    return LayoutFor(Screen::width(), Screen::height(), Screen::dpi());
}

// persistentDataPath() creates the folder when missing, so on a first run the install time comes
// out as about now.
BridgeResult<PackageInfo> LinuxDeviceBridge::Package() {
    PackageInfo info{Application::identifier(), Application::version(), Application::versionCode(), 0};
    // The install's first trace on this machine is the birth of its data folder.
    std::string folder = Application::persistentDataPath();
    struct statx status {};
    if (statx(AT_FDCWD, folder.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) == 0) {
        // The mask tells which times the file system supplied. Without a birth time the
        // modification time is used, which moves when entries are added to or removed from the
        // folder.
        const statx_timestamp& stamp = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime;
        // Whole milliseconds, rounded down: 12 s and 345678901 ns give 12000 + 345 = 12345.
        info.firstInstallTimeMs = static_cast<std::int64_t>(stamp.tv_sec) * 1000 + stamp.tv_nsec / 1000000;
    } else {
        info.firstInstallTimeMs = GetDeviceClock().NowUnixMs();
    }
    return info;
}

BridgeResult<BuildInfo> LinuxDeviceBridge::Build() {
    Uname names = ReadUname();
    BuildInfo info;
    info.brand = OsReleaseValue("ID");
    info.id = OsReleaseValue("BUILD_ID");
    // Distributions that set no BUILD_ID get the kernel release instead.
    if (info.id.empty()) info.id = names.release;
    info.model = FirstLine("/sys/class/dmi/id/product_name");
    // Where no product name can be read, the machine's architecture name, such as x86_64, takes
    // its place.
    if (info.model.empty()) info.model = names.machine;
    info.sdkInt = 0;  // no platform API level on Linux
    info.release = OsReleaseValue("VERSION_ID");
    return info;
}

// No vibrator: the commands succeed and do nothing.
BridgeStatus LinuxDeviceBridge::Vibrate(std::int64_t) { return std::monostate{}; }
BridgeStatus LinuxDeviceBridge::Vibrate() { return std::monostate{}; }
BridgeStatus LinuxDeviceBridge::Vibrate(const std::vector<std::int64_t>&, int) { return std::monostate{}; }
BridgeStatus LinuxDeviceBridge::CancelVibration() { return std::monostate{}; }

}  // namespace engine
