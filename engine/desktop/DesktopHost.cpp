/*
 * Runs the current world inside an SDL window. RunWindowed starts video, the window, the renderer
 * and the backends in that order and records each in a Session, whose destructor undoes whatever
 * was reached, so the early returns need no clean-up of their own. The loop then drains the
 * pending events, adopts the window's size, runs one world frame and sleeps until that frame's
 * deadline. While paused it only waits for events.
 */
#include "engine/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/desktop/SdlAudioBackend.h"
#include "engine/desktop/SdlGuiBackend.h"
#include "engine/desktop/SdlInputSource.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/WorldHook.h"

namespace engine::desktop {
namespace {

using Clock = std::chrono::steady_clock;

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Owns the window and puts the engine back on its null backends when the loop ends, however it ends.
class Session {
  public:
    // Undoes the set-up in reverse: the backends come off before the renderer they draw with is
    // destroyed, and the renderer goes before its window. Null pointers and false flags mark steps
    // that were never reached. Input, sound and drawing are reset only while this session's own
    // object is still installed, so one put in by other code stays.
    ~Session() {
        Gui::SetBackend(nullptr);
        // The input source is a member of this object, so the engine must stop pointing at it
        // before the object goes.
        if (Input::source() == &input) Input::SetSource(previousInput);
        if (audio != nullptr && &AudioSystem::backend() == audio) AudioSystem::SetBackend(nullptr);
        if (render != nullptr && &RenderPipeline::backend() == render) RenderPipeline::SetBackend(nullptr);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last user of SDL also ends what video brought up under it (the desktop bus connection among them).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SdlRenderBackend* render = nullptr;  // owned by the render pipeline
    SdlAudioBackend* audio = nullptr;    // owned by the audio system
    SdlInputSource input;
    InputSource* previousInput = nullptr;
    bool videoStarted = false;
    bool audioStarted = false;
};

// The screen is the drawable (pixels), which differs from the window size on high-density displays.
void FollowWindowSize(Session& s) {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    if (SDL_GetRendererOutputSize(s.renderer, &dw, &dh) != 0) return;
    SDL_GetWindowSize(s.window, &ww, &wh);
    // A minimised window can report 0 x 0; the screen keeps at least one pixel.
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
    Screen::SetSize(dw, dh);
    s.input.SetScreenSize(dw, dh);
    // Pixels per window unit: a 540 wide window with a 1080 pixel drawable gives 2. A side of
    // length zero gives 1 instead of a division by zero.
    s.input.SetScale(ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f,
                     wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f);
}

}  // namespace

bool DisplayAvailable() {
    // SDL's dummy and offscreen drivers open "windows" nobody can see or close: only a real display counts.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    // Video is started only to see whether it works and is given back at once; RunWindowed starts
    // it again for itself.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int RunWindowed(const DesktopOptions& options) {
    Session s;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("No window: video did not start (") + SDL_GetError() + ")");
        return kNoWindow;
    }
    s.videoStarted = true;
    const int width = options.width > 0 ? options.width : 540;
    const int height = options.height > 0 ? options.height : 960;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    s.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (s.window == nullptr) {
        Debug::LogError(std::string("No window: ") + SDL_GetError());
        return kNoWindow;
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // No graphics driver (remote displays, virtual framebuffers): the software renderer draws the same.
    if (s.renderer == nullptr)
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (s.renderer == nullptr) {
        Debug::LogError(std::string("No window: no renderer for it (") + SDL_GetError() + ")");
        return kNoWindow;
    }
    // The minimum has the same 9:16 shape as the default 540 x 960.
    SDL_SetWindowMinimumSize(s.window, 90, 160);
    FollowWindowSize(s);
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(s.window);
    // When SDL knows no density for the display, the screen keeps the one it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);

    auto render = std::make_unique<SdlRenderBackend>(s.renderer, true);
    // The plain pointer is taken before ownership moves to the pipeline; the loop, the UI hook and
    // the session's destructor all work through it.
    s.render = render.get();
    RenderPipeline::SetBackend(std::move(render));
    Gui::SetBackend(&s.render->gui());
    // The current source is remembered before it is replaced, so the destructor can put it back.
    s.previousInput = Input::source();
    s.input.SetExtraSource(options.extraInput);
    Input::SetSource(&s.input);
    if (options.audio) {
        // Failing sound is not fatal: the session goes on with whatever audio backend is already
        // installed.
        s.audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!s.audioStarted) Debug::LogWarning(std::string("No sound: audio did not start (") + SDL_GetError() + ")");
        if (auto audio = s.audioStarted ? SdlAudioBackend::Open() : nullptr) {
            s.audio = audio.get();
            AudioSystem::SetBackend(std::move(audio));
        }
    }

    // The UI goes above every camera, before the frame's end, so end-of-frame captures include it.
    SdlRenderBackend* const drawer = s.render;
    // Declared after the session, so it is destroyed before the session takes the backends down.
    WorldHook uiHook;
    auto ui = [drawer] {
        // Comparing addresses first means the captured pointer is followed only while the pipeline
        // still holds that very backend.
        if (&RenderPipeline::backend() == drawer) drawer->DrawUi();
    };

    World& world = World::Current();
    bool open = true;
    bool paused = false;
    Clock::time_point pausedAt;
    // "last" is the start of the previous frame and gives the time step; "next" is the deadline
    // the loop sleeps to.
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
    bool first = true;
    long long frames = 0;
    while (open && !Application::quitRequested()) {
        SDL_Event e;
        // While minimised the game is paused: no frames, only waiting for the window to come back.
        const bool gotEvent = paused ? SDL_WaitEventTimeout(&e, 100) != 0 : SDL_PollEvent(&e) != 0;
        // The event just fetched opens the loop below, which empties the queue before a frame
        // runs. A paused wait that times out after 100 ms comes round again, so a quit request is
        // still noticed.
        if (gotEvent) {
            do {
                // In a do-while loop, continue jumps to the condition, so this fetches the next
                // event.
                if (s.input.Handle(e)) continue;
                if (e.type == SDL_MOUSEWHEEL) {
                    s.render->gui().AddWheel(e.wheel.preciseY);
                } else if (e.type == SDL_QUIT) {
                    open = false;
                } else if (e.type == SDL_WINDOWEVENT) {
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_CLOSE:
                            open = false;
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_FOCUS_LOST: {
                            const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                            // Keys let go while another window has the focus send no release here,
                            // so held input is dropped now.
                            if (!focused) s.input.ReleaseAll();
                            if (focused != Application::isFocused()) {
                                Application::SetFocused(focused);
                                world.SendApplicationFocus(focused);
                            }
                            break;
                        }
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN:
                            // Minimising can bring both events; only the first one counts, so
                            // pausedAt keeps the true start and the world hears of one pause.
                            if (!paused) {
                                paused = true;
                                pausedAt = Clock::now();
                                Application::SetPaused(true);
                                world.SendApplicationPause(true);
                            }
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_SHOWN:
                        case SDL_WINDOWEVENT_EXPOSED:
                            if (paused) {
                                paused = false;
                                // Real time went on in the background; the next frame is an ordinary one.
                                world.clock().AdvanceRealtime(
                                    std::chrono::duration<double>(Clock::now() - pausedAt).count());
                                // Without this reset the time in the background would count twice:
                                // once as real time above and again as the next frame's step.
                                last = next = Clock::now();
                                Application::SetPaused(false);
                                world.SendApplicationPause(false);
                            }
                            break;
                        default:
                            break;
                    }
                }
            } while (SDL_PollEvent(&e) != 0);
        }
        if (!open || paused) continue;
        // A limit of 0 runs no frame at all, yet the quit event below is still sent.
        if (options.maxFrames >= 0 && frames >= options.maxFrames) break;

        FollowWindowSize(s);
        uiHook.Ensure(FrameStage::Gui, "desktop.ui", ui);
        // Read anew for each frame, so a changed target rate takes effect at once; zero or less
        // means 60.
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        const Clock::time_point now = Clock::now();
        // The first frame has no predecessor, so it counts as one nominal period, 1/60 s at 60
        // frames per second.
        const double seconds = first ? 1.0 / fps : std::chrono::duration<double>(now - last).count();
        first = false;
        last = now;
        world.RunFrame(seconds);
        ++frames;
        if (options.afterFrame) options.afterFrame();

        // The deadline moves on from the previous deadline and not from the present time, so small
        // oversleeps do not add up.
        next += period;
        // After a long frame start afresh instead of rushing to catch up.
        if (next < Clock::now() - period) next = Clock::now();
        // At 60 frames per second a frame that took 10 ms sleeps for about 6.7 ms; a deadline
        // already past returns at once.
        std::this_thread::sleep_until(next);
    }
    // Closing, a quit request and the frame limit all arrive here, with the window and backends
    // still in place.
    world.SendApplicationQuit();
    return 0;
}

}  // namespace engine::desktop
