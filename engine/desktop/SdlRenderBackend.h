#pragma once
// The desktop drawing backend: draws each camera's scene with our own rasteriser (depth buffer, Lambert light, fog)
// and shows its picture through SDL's renderer, then the screen-space UI
// canvases and the immediate GUI. Everything is drawn into an offscreen target the size of the screen, so a capture
// (ReadScreen) reads exactly what the game drew; a windowed backend copies the target to the window at EndFrame.
// Main thread only.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::desktop {

class FontSet;
class SdlGuiBackend;

class SdlRenderBackend final : public RenderBackend {
  public:
    // Draws with `renderer` (not owned; it must outlive the backend). `presents`: show each frame in the renderer's
    // window at EndFrame.
    SdlRenderBackend(SDL_Renderer* renderer, bool presents);
    // A software renderer on its own surface: needs no display and no video driver (tests, captures).
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;
    ~SdlRenderBackend() override;

    std::string name() const override { return "sdl"; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawCamera(const RenderView& view) override;
    // Draws the immediate GUI recorded this frame, then shows the frame (windowed).
    void EndFrame() override;
    RgbaImage ReadScreen() const override;

    // The screen-space (and world-space) UI canvases, above every camera. The host runs it at the frame's GUI
    // stage, so a capture taken at the end of the frame includes the UI.
    void DrawUi();
    // Shows and presses the immediate GUI; install it with Gui::SetBackend.
    SdlGuiBackend& gui();
    // False when no font was found: texts are left out.
    bool hasFont() const;
    int framesDrawn() const;

  private:
    void DrawGui();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::desktop
