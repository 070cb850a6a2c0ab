/*
 * Keeps the application's settings, callbacks and run flags in one process-wide state object that
 * every static method reaches through the same accessor. Text settings, the version code and
 * callbacks are guarded by a mutex, while the flags and the frame rate are atomics that need no
 * lock. Installed callbacks are copied out under the lock and run after it is released, and the
 * standard exceptions they throw are logged here instead of reaching the caller. Folder getters
 * use an override first and otherwise derive a path from the environment.
 */
#include "engine/app/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/app/LinuxDeviceBridge.h"
#include "engine/log/Debug.h"

// Handed to the spawned opener so that it inherits this process's environment, including the
// display variables.
extern char** environ;

namespace engine {
namespace {

constexpr const char* kDefaultIdentifier = "com.wendrake.game";
constexpr const char* kDefaultVersion = "1.0.0";
constexpr std::int32_t kDefaultVersionCode = 1;
constexpr int kDefaultFrameRate = 60;

// The mutex covers the plain members and must be held to read or write them. It is not recursive,
// so code holding it must not call an Application method that locks.
struct AppState {
    std::mutex mutex;
    std::string identifier = kDefaultIdentifier;
    std::string version = kDefaultVersion;
    std::int32_t versionCode = kDefaultVersionCode;
    std::string persistentOverride;
    std::string cacheOverride;
    std::string dataOverride;
    Application::ReachabilitySource reachability;
    Application::UrlOpener opener;
    Application::QuitHook quitHook;
    std::atomic<bool> quitRequested{false};
    std::atomic<int> targetFrameRate{kDefaultFrameRate};
    std::atomic<bool> focused{true};
    std::atomic<bool> paused{false};
};

AppState& State() {
    // Built on first use, which the language makes thread-safe, so it also works during static
    // initialisation elsewhere.
    static AppState state;
    return state;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one look the same to callers.
    return value ? std::string(value) : std::string();
}

// Tries HOME, then the user's entry in the password database, then the system's temporary folder.
std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // A zero return alone is not enough: a user without an entry also gives 0, with `found` left
    // null. The strings of the entry lie in `buffer`, so the path is copied into the returned
    // string before the buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return std::filesystem::temp_directory_path().string();
}

// An XDG base folder: the variable when it holds an absolute path (relative ones are ignored), else home + fallback.
std::string XdgFolder(const char* variable, const char* homeRelative) {
    std::string value = EnvOrEmpty(variable);
    if (!value.empty() && value.front() == '/') return value;
    return HomeFolder() + "/" + homeRelative;
}

// A folder that already exists is no error. On failure the path is still returned, so a caller
// finds out when it tries to use the folder.
std::string Ensured(std::string path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Debug::LogWarning("Application: cannot create folder " + path + ": " + error.message());
    return path;
}

std::string ExecutableFolder() {
    std::error_code error;
    // On Linux this link names the running binary, so the result does not depend on how the
    // program was started. If it can't be read, the working directory stands in.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error).string();
    return exe.parent_path().string();
}

// Accepts a URL by its scheme, a non-empty start of the host and the absence of blanks and control
// bytes. The rest of the address is not parsed.
bool IsOpenableUrl(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    std::size_t hostStart = 0;
    if (startsWithNoCase("https://")) {
        hostStart = 8;
    } else if (startsWithNoCase("http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; as unsigned they pass, so UTF-8 text is let through.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;  // spaces and control characters
    }
    return true;
}

// For log lines: an address that was refused may hold anything.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        out.push_back(byte < 0x20 || byte == 0x7f ? '?' : c);
    }
    return out;
}

// Starts the program found on PATH with the URL as a single argument, so no shell interprets its
// characters. True means that the program was started, not that a page was shown.
bool SpawnXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // argv wants writable char pointers, which is why both strings are local copies. The list must
    // end with a null.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Debug::LogWarning("Application.OpenURL: cannot start xdg-open for " + url);
        return false;
    }
    // Reap the child without holding up the frame.
    std::thread([pid] {
        int status = 0;
        // Blocks until the child exits, which is why it has a thread of its own; without the wait
        // the finished child would stay a zombie.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool DefaultOpener(const std::string& url) {
    if (EnvOrEmpty("DISPLAY").empty() && EnvOrEmpty("WAYLAND_DISPLAY").empty()) {
        Debug::Log("Application.OpenURL (no display): " + url);
        // Without a display the log line counts as handing the address on, so callers see success.
        return true;
    }
    return SpawnXdgOpen(url);
}

NetworkReachability DefaultReachability() {
    return LinuxDeviceBridge::ActiveNetworkTypeIn("/sys/class/net") ? NetworkReachability::LocalNetwork
                                                                   : NetworkReachability::NotReachable;
}

}  // namespace

std::string Application::identifier() {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    return state.identifier;
}

void Application::SetIdentifier(std::string_view identifier) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.identifier = std::string(identifier);
}

std::string Application::version() {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    return state.version;
}

void Application::SetVersion(std::string_view version) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.version = std::string(version);
}

std::int32_t Application::versionCode() {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    return state.versionCode;
}

void Application::SetVersionCode(std::int32_t code) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.versionCode = code;
}

// Works on a copy of the source, so the lock is free while it runs and the source may itself call
// Application methods.
NetworkReachability Application::internetReachability() {
    ReachabilitySource source;
    {
        AppState& state = State();
        std::lock_guard lock(state.mutex);
        source = state.reachability;
    }
    if (!source) return DefaultReachability();
    try {
        return source();
    } catch (const std::exception& error) {
        Debug::LogException(error);
        // A source that throws counts as being offline; the default scan is not tried in its
        // place.
        return NetworkReachability::NotReachable;
    }
}

void Application::SetInternetReachabilitySource(ReachabilitySource source) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.reachability = std::move(source);
}

std::string Application::persistentDataPath() {
    std::string path;
    {
        AppState& state = State();
        std::lock_guard lock(state.mutex);
        // Reads the identifier field directly, because identifier() would lock the mutex a second
        // time. With the default identifier and HOME=/home/u, the result is
        // /home/u/.local/share/com.wendrake.game.
        path = !state.persistentOverride.empty() ? state.persistentOverride
                                                 : XdgFolder("XDG_DATA_HOME", ".local/share") + "/" + state.identifier;
    }
    // The folder is created and any warning logged after the lock is released.
    return Ensured(std::move(path));
}

void Application::SetPersistentDataPath(std::string_view path) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.persistentOverride = std::string(path);
}

std::string Application::temporaryCachePath() {
    std::string path;
    {
        AppState& state = State();
        std::lock_guard lock(state.mutex);
        path = !state.cacheOverride.empty() ? state.cacheOverride
                                            : XdgFolder("XDG_CACHE_HOME", ".cache") + "/" + state.identifier;
    }
    return Ensured(std::move(path));
}

void Application::SetTemporaryCachePath(std::string_view path) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.cacheOverride = std::string(path);
}

// Unlike the two getters above, this one does not create the folder it names.
std::string Application::dataPath() {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    return !state.dataOverride.empty() ? state.dataOverride : ExecutableFolder();
}

void Application::SetDataPath(std::string_view path) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.dataOverride = std::string(path);
}

// The check comes before the choice of opener, so an installed opener is held to the same rules as
// the default one.
bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("Application.OpenURL refused (only http and https are opened): " + Printable(url));
        return false;
    }
    UrlOpener opener;
    {
        AppState& state = State();
        std::lock_guard lock(state.mutex);
        opener = state.opener;
    }
    // Gives the opener a string of its own, since the view need not be null-terminated.
    std::string address(url);
    try {
        return opener ? opener(address) : DefaultOpener(address);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        return false;
    }
}

void Application::SetUrlOpener(UrlOpener opener) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.opener = std::move(opener);
}

// The flag is set before the hook runs, so the hook already sees quitRequested() as true, and the
// request stands even if the hook throws. Each call runs the hook again.
void Application::Quit() {
    AppState& state = State();
    state.quitRequested = true;
    QuitHook hook;
    {
        std::lock_guard lock(state.mutex);
        hook = state.quitHook;
    }
    if (!hook) return;
    try {
        hook();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

bool Application::quitRequested() { return State().quitRequested.load(); }
void Application::ClearQuitRequest() { State().quitRequested = false; }

void Application::SetQuitHook(QuitHook hook) {
    AppState& state = State();
    std::lock_guard lock(state.mutex);
    state.quitHook = std::move(hook);
}

int Application::targetFrameRate() { return State().targetFrameRate.load(); }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

bool Application::isFocused() { return State().focused.load(); }
void Application::SetFocused(bool focused) { State().focused = focused; }
bool Application::isPaused() { return State().paused.load(); }
void Application::SetPaused(bool paused) { State().paused = paused; }

// The guarded members change together under one lock. The atomics follow one by one, so another
// thread can briefly see a mix of old and new values.
void Application::Reset() {
    AppState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.identifier = kDefaultIdentifier;
        state.version = kDefaultVersion;
        state.versionCode = kDefaultVersionCode;
        state.persistentOverride.clear();
        state.cacheOverride.clear();
        state.dataOverride.clear();
        state.reachability = nullptr;
        state.opener = nullptr;
        state.quitHook = nullptr;
    }
    state.quitRequested = false;
    state.targetFrameRate = kDefaultFrameRate;
    state.focused = true;
    state.paused = false;
}

}  // namespace engine
