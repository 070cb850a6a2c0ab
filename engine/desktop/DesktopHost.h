#pragma once
// The desktop loop: opens an SDL2 window (portrait, resizable), installs the desktop drawing, input, sound and GUI
// backends, and runs the current world's frames at the application's target frame rate until the window closes,
// Application::Quit() is called or the frame limit is reached. Window events become the application's focus, pause
// and quit events. The caller builds the world (scenes, stores) first; afterwards the engine is back on its null
// backends. Main thread only.
#include <functional>

#include "engine/input/InputSource.h"
#include <string>

namespace engine::desktop {

struct DesktopOptions {
    int width = 540;
    int height = 960;
    std::string title = "Wendrake";
    bool resizable = true;
    // Stop after this many frames; below 0: run until the window closes or the game quits.
    long long maxFrames = -1;
    // Off: no sound device is opened (the engine keeps its silent backend).
    bool audio = true;
    // Runs after each frame, while the window and its backends are alive (captures, tests).
    std::function<void()> afterFrame;
    // Presses fed in beside the window's own (the built-in player); not owned, may be null.
    InputSource* extraInput = nullptr;
};

// RunWindowed's answer when no window could be opened (no display, no video driver): run headless instead.
inline constexpr int kNoWindow = -1;

// True when a window can be opened here: $DISPLAY or $WAYLAND_DISPLAY is set and SDL's video starts.
bool DisplayAvailable();

// Runs the current world in a window. Returns 0 once it closed (after sending the application's quit event), or
// kNoWindow with an error line when the window or its renderer could not be made (nothing was run then).
int RunWindowed(const DesktopOptions& options = {});

}  // namespace engine::desktop
