// The wendrake executable: registers the scenes and runs the engine headless for a number of frames.
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "app/PlaceholderScenes.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/physics/PointerOnColliders.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "framework/random/Num.h"
#include "framework/tools/overlay/DModelUi.h"
#if WK_HAVE_DESKTOP
#include "engine/desktop/DesktopHost.h"
#endif

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string Int(long long value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

void Usage() {
    Print("Usage: wendrake [--frames N] [--headless] [--data-dir DIR] [--help]");
    Print("Opens a window where a display exists, and runs headless otherwise.");
    Print("  --frames N      run N frames, then quit (headless default 600; a window runs until closed)");
    Print("  --headless      run without a window even where a display exists");
    Print("  --data-dir DIR  keep the player's saved data in DIR instead of the usual data folder");
    Print("  --dev-tools     show the debug overlay (development builds only)");
    Print("  --help          show this text");
    Print("Prints one line per second of game time.");
}

}  // namespace

int main(int argc, char** argv) {
    long long frames = 600;
    bool framesGiven = false;
    bool headless = false;
    bool devTools = false;
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                Print("wendrake: --frames needs a whole number of at least 0, not '" + std::string(value) + "'");
                return 2;
            }
            framesGiven = true;
            continue;
        }
        if (arg == "--headless") {
            headless = true;
            continue;
        }
        if (arg == "--dev-tools") {
            devTools = true;
            continue;
        }
        if (arg == "--data-dir" && i + 1 < argc) {
            dataDir = argv[++i];
            continue;
        }
        Print("wendrake: unknown or incomplete option '" + std::string(arg) + "'");
        Usage();
        return 2;
    }
    if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
    // Play differs from run to run; tests seed both sources themselves.
    const std::int64_t now = engine::GetDeviceClock().NowUnixMs();
    engine::Random::InitState(static_cast<int>(now & 0x7fffffff));
    Tsrn::Num::Seed(static_cast<std::uint64_t>(now));
    // The player's state lives in one SQLite file per install; when it cannot be opened the game still runs on an
    // in-memory store (the error line says why).
    if (auto store = engine::SqliteStore::Open(engine::Application::persistentDataPath() + "/prefs.db")) {
        engine::Prefs::Use(std::move(store));
    }

    RegisterPlaceholderScenes();
    engine::World& world = engine::World::Current();
    // Before the first scene: it is cleared from its first frame, its textures, sprites and clips load by path, and
    // presses reach its colliders.
    engine::RenderPipeline::EnsureInstalled();
    engine::RegisterRenderAssetLoaders();
    engine::RegisterAudioAssetLoaders();
    engine::PointerOnColliders::EnsureInstalled();
    if (!world.LoadSceneNow(kLoadingSceneName)) return 1;
    // The overlay's keys slow down and pause the game: never in a player's (release) build.
#ifdef NDEBUG
    if (devTools) Print("wendrake: --dev-tools is for development builds only");
#else
    if (devTools) Tsrn::DModelUi::Build();
#endif
#if WK_HAVE_DESKTOP
    if (!headless && engine::desktop::DisplayAvailable()) {
        engine::desktop::DesktopOptions options;
        options.maxFrames = framesGiven ? frames : -1;
        const int rc = engine::desktop::RunWindowed(options);
        if (rc != engine::desktop::kNoWindow) {
            engine::World::Reset();
            return rc;
        }
    }
#else
    (void)headless;
    (void)framesGiven;
#endif

    long long printedSecond = 0;
    for (long long f = 0; f < frames && !engine::Application::quitRequested(); ++f) {
        world.RunFrame(kFrameSeconds);
        const auto second = static_cast<long long>(std::floor(engine::Time::timeAsDouble() + 1e-9));
        if (second > printedSecond) {
            printedSecond = second;
            Print("wendrake: " + Int(second) + " s of game time, frame " + Int(engine::Time::frameCount()) +
                  ", scene " + world.activeSceneName());
        }
    }
    world.SendApplicationQuit();
    engine::World::Reset();
    return 0;
}
