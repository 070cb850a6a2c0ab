#pragma once
// The running application: identity, folders, reachability, URL opening, quit, frame rate, focus and pause.
// The host (desktop loop or HeadlessHost) feeds focus, pause and reachability; the game only reads them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Numbers are part of the interface: the SDK compares them and uploads them.
enum class NetworkReachability : int { NotReachable = 0, LocalNetwork = 1, CarrierNetwork = 2 };

class Application {
public:
    using ReachabilitySource = std::function<NetworkReachability()>;
    // Gets a URL that already passed the http/https check; returns whether it could be handed on.
    using UrlOpener = std::function<bool(const std::string& url)>;
    using QuitHook = std::function<void()>;

    // Package identifier, e.g. "com.wendrake.game"; also names the per-app folders.
    static std::string identifier();
    static void SetIdentifier(std::string_view identifier);
    static std::string version();  // version name, e.g. "1.0.0"
    static void SetVersion(std::string_view version);
    static std::int32_t versionCode();
    static void SetVersionCode(std::int32_t code);

    // Asks the installed source each time (the SDK polls once a second).
    static NetworkReachability internetReachability();
    // nullptr restores the default: a scan of the machine's network interfaces.
    static void SetInternetReachabilitySource(ReachabilitySource source);

    // $XDG_DATA_HOME (or ~/.local/share) + "/" + identifier unless overridden (--data-dir). Created when missing.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string_view path);  // empty restores the default
    // $XDG_CACHE_HOME (or ~/.cache) + "/" + identifier unless overridden. Created when missing.
    static std::string temporaryCachePath();
    static void SetTemporaryCachePath(std::string_view path);
    // The application's own data folder: the executable's folder unless overridden.
    static std::string dataPath();
    static void SetDataPath(std::string_view path);

    // Opens only http:// and https:// addresses (no spaces or control characters); anything else is refused with a
    // warning line. Never goes through a shell. Returns whether the address was handed to the opener.
    static bool OpenURL(std::string_view url);
    // nullptr restores the default: xdg-open (the URL as one argument) where a display exists, else a log line.
    static void SetUrlOpener(UrlOpener opener);

    // Records a quit request for the loop to read, then runs the hook (if any).
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();
    static void SetQuitHook(QuitHook hook);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool isFocused();
    static void SetFocused(bool focused);  // host only
    static bool isPaused();
    static void SetPaused(bool paused);  // host only

    // Back to the defaults above (a host that starts afresh).
    static void Reset();
};

}  // namespace engine
