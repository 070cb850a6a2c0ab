// The wendrake executable: registers the scenes and runs the game in a window, or headless for a number of frames
// with the autoplayer holding the screen.
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "app/Autoplayer.h"
#include "app/GameScene.h"
#include "app/LevelReport.h"
#include "app/MainPageObjects.h"
#include "ads/AdSdkStartup.h"
#include "app/LoadingScene.h"
#include "engine/sdk/SimAdView.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PointerOnColliders.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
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
    Print("Usage: wendrake [--frames N] [--headless] [--autoplay] [--seed N] [--levels N] [--data-dir DIR] [--help]");
    Print("Opens a window where a display exists (hold the mouse or a finger on the play area to fire), and runs");
    Print("headless otherwise.");
    Print("  --frames N      run N frames, then quit (headless default 600; a window runs until closed)");
    Print("  --headless      run without a window even where a display exists");
    Print("  --autoplay      let the built-in player hold the screen (the default when headless)");
    Print("  --seed N        seed both random sources with N (the clock otherwise), so a run can be repeated");
    Print("  --levels N      stop after N levels ended (won or lost)");
    Print("  --data-dir DIR  keep the player's saved data in DIR instead of the usual data folder");
    Print("  --cache-dir DIR use DIR as the temporary cache folder (captures)");
    Print("  --size WxH      the window's size in pixels (540x960 by default)");
    Print("  --capture-after S  save one screenshot S seconds of game time after the game scene first started,");
    Print("                  print its path and quit (window only)");
    Print("  --dev-tools     show the debug overlay (development builds only)");
    Print("  --help          show this text");
    Print("Prints each level's start, its win or loss, and one line per ten seconds of game time.");
}

}  // namespace

int main(int argc, char** argv) {
    long long frames = 600;
    bool framesGiven = false;
    bool headless = false;
    bool devTools = false;
    std::string dataDir;
    std::string cacheDir;
    int windowWidth = 540, windowHeight = 960;
    double captureAfter = -1.0;
    bool autoplay = false;
    long long seed = -1;
    long long levels = -1;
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
        if ((arg == "--seed" || arg == "--levels") && i + 1 < argc) {
            const std::string_view value = argv[++i];
            long long number = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (ec != std::errc() || end != value.data() + value.size() || number < 0) {
                Print("wendrake: " + std::string(arg) + " needs a whole number of at least 0, not '" +
                      std::string(value) + "'");
                return 2;
            }
            (arg == "--seed" ? seed : levels) = number;
            continue;
        }
        if (arg == "--autoplay") {
            autoplay = true;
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
            // An empty value would silently mean the player's real data folder.
            if (dataDir.empty()) {
                Print("wendrake: --data-dir needs a folder, not an empty text");
                return 2;
            }
            continue;
        }
        if (arg == "--cache-dir" && i + 1 < argc) {
            cacheDir = argv[++i];
            continue;
        }
        if (arg == "--size" && i + 1 < argc) {
            const std::string value = argv[++i];
            int w = 0, h = 0;
            char x = 0, rest = 0;
            if (std::sscanf(value.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 1 ||
                h < 1 || w > 16384 || h > 16384) {
                Print("wendrake: --size needs WIDTHxHEIGHT in pixels, not '" + value + "'");
                return 2;
            }
            windowWidth = w;
            windowHeight = h;
            continue;
        }
        if (arg == "--capture-after" && i + 1 < argc) {
            const std::string value = argv[++i];
            char* end = nullptr;
            captureAfter = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != 0 || !(captureAfter >= 0.0) || !std::isfinite(captureAfter)) {
                Print("wendrake: --capture-after needs seconds of at least 0, not '" + value + "'");
                return 2;
            }
            continue;
        }
        Print("wendrake: unknown or incomplete option '" + std::string(arg) + "'");
        Usage();
        return 2;
    }
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        if (!std::filesystem::is_directory(dataDir, ec)) {
            Print("wendrake: --data-dir '" + dataDir + "' is not a folder that can be used or made");
            return 2;
        }
        engine::Application::SetPersistentDataPath(dataDir);
    }
    if (!cacheDir.empty()) engine::Application::SetTemporaryCachePath(cacheDir);
    // Play differs from run to run unless a seed is given; tests seed both sources themselves.
    const std::int64_t now = seed >= 0 ? seed : engine::GetDeviceClock().NowUnixMs();
    engine::Random::InitState(static_cast<int>(now & 0x7fffffff));
    Tsrn::Num::Seed(static_cast<std::uint64_t>(now));
    if (seed >= 0) Print("wendrake: seed " + Int(seed));
    // The player's state lives in one SQLite file per install; when it cannot be opened the game still runs on an
    // in-memory store (the error line says why).
    if (auto store = engine::SqliteStore::Open(engine::Application::persistentDataPath() + "/prefs.db")) {
        engine::Prefs::Use(std::move(store));
    }

    RegisterStartScenes();
    RegisterMainPage();
    engine::World& world = engine::World::Current();
    // Before the first scene: it is cleared from its first frame, its textures, sprites and clips load by path, and
    // presses reach its colliders.
    engine::RenderPipeline::EnsureInstalled();
    engine::RegisterRenderAssetLoaders();
    engine::RegisterAudioAssetLoaders();
    AdSdkStartup::InstallHooks();  // the SDK start-up reaches the ad networks and entries through its hooks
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
        options.width = windowWidth;
        options.height = windowHeight;
        // One capture, counted in game time from the game scene's first frame, so the loading scene's length does
        // not move it.
        double gameSceneStart = -1.0;
        bool captured = captureAfter < 0.0;
        // --autoplay drives the window too: the built-in player's presses come in beside the window's.
        Autoplayer windowPlayer(Print);
        if (autoplay) options.extraInput = &windowPlayer.input();
        // The same level lines as headless, for whoever started the game from a terminal.
        LevelReport windowReport(Print);
        options.afterFrame = [&] {
            windowReport.Observe(engine::Time::timeAsDouble());
            if (autoplay) windowPlayer.Decide(engine::Time::realtimeSinceStartupAsDouble());
            if (captured) return;
            const double now = engine::Time::timeAsDouble();
            if (gameSceneStart < 0.0 && world.activeSceneName() == kGameSceneName) gameSceneStart = now;
            if (gameSceneStart < 0.0 || now - gameSceneStart < captureAfter) return;
            captured = true;
            const engine::CaptureResult shot = engine::ScreenCapture::CaptureToPng();
            Print(shot.ok ? "wendrake: screenshot " + shot.path : "wendrake: " + shot.error);
            // A capture run ends with its picture.
            engine::Application::Quit();
        };
        engine::sdk::SimAdView::SetPersonPresent(true);  // a person closes the simulated ads
        const int rc = engine::desktop::RunWindowed(options);
        engine::sdk::SimAdView::SetPersonPresent(false);
        if (rc != engine::desktop::kNoWindow) {
            engine::World::Reset();
            return rc;
        }
    }
#else
    (void)headless;
    (void)framesGiven;
#endif

    // Headless: the built-in player holds the screen (there is no other finger).
    (void)autoplay;
    Autoplayer player(Print);
    engine::Input::SetSource(&player.input());
    LevelReport report(Print);
    long long printedSecond = 0;
    for (long long f = 0; f < frames && !engine::Application::quitRequested(); ++f) {
        world.RunFrame(kFrameSeconds);
        report.Observe(engine::Time::timeAsDouble());
        if (levels >= 0 && report.levelsEnded() >= levels) {
            // Let the level's end play out for a moment so the next choice is seen, then stop.
            Print("wendrake: " + Int(report.levelsEnded()) + " level(s) ended, " + Int(report.levelsWon()) + " won");
            break;
        }
        player.Decide(engine::Time::realtimeSinceStartupAsDouble());
        const auto second = static_cast<long long>(std::floor(engine::Time::timeAsDouble() + 1e-9));
        if (second >= printedSecond + 10) {
            printedSecond = second;
            Print("wendrake: " + Int(second) + " s of game time, frame " + Int(engine::Time::frameCount()) +
                  ", scene " + world.activeSceneName());
        }
    }
    engine::Input::SetSource(nullptr);
    world.SendApplicationQuit();
    engine::World::Reset();
    return 0;
}
