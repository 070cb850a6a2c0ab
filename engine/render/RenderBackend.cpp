#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"

namespace engine {

void NullRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    screenWidth = std::max(screenWidth, 1);
    screenHeight = std::max(screenHeight, 1);
    if (screen_.width != screenWidth || screen_.height != screenHeight) {
        screen_ = RgbaImage(screenWidth, screenHeight);
        pendingClears_.clear();
    }
    camerasDrawn_ = 0;
    itemsDrawn_ = 0;
}

void NullRenderBackend::DrawCamera(const RenderView& view) {
    ++camerasDrawn_;
    itemsDrawn_ += static_cast<int>(view.items.size());
    if (screen_.empty()) return;
    if (view.clearFlags != CameraClearFlags::SolidColor && view.clearFlags != CameraClearFlags::Skybox) return;
    PendingClear clear;
    clear.colour = Color32(Color(view.backgroundColor.r, view.backgroundColor.g, view.backgroundColor.b, 1.0f));
    clear.x0 = std::clamp(static_cast<int>(std::lround(view.pixelRect.xMin())), 0, screen_.width);
    clear.x1 = std::clamp(static_cast<int>(std::lround(view.pixelRect.xMax())), 0, screen_.width);
    clear.y0 = std::clamp(static_cast<int>(std::lround(view.pixelRect.yMin())), 0, screen_.height);
    clear.y1 = std::clamp(static_cast<int>(std::lround(view.pixelRect.yMax())), 0, screen_.height);
    // Filling the image every frame dominated headless runs; the fills wait until someone reads the screen. A clear of
    // the whole screen makes every earlier one moot.
    if (clear.x0 == 0 && clear.y0 == 0 && clear.x1 == screen_.width && clear.y1 == screen_.height) pendingClears_.clear();
    pendingClears_.push_back(clear);
    if (pendingClears_.size() > kMaxPendingClears) ApplyPendingClears();
}

void NullRenderBackend::ApplyPendingClears() const {
    for (const PendingClear& clear : pendingClears_) {
        // Pixel rows count from the bottom on screen and from the top in the image.
        for (int y = clear.y0; y < clear.y1; ++y) {
            for (int x = clear.x0; x < clear.x1; ++x) {
                std::uint8_t* p = screen_.at(x, screen_.height - 1 - y);
                p[0] = clear.colour.r;
                p[1] = clear.colour.g;
                p[2] = clear.colour.b;
                p[3] = clear.colour.a;
            }
        }
    }
    pendingClears_.clear();
}

RgbaImage NullRenderBackend::ReadScreen() const {
    ApplyPendingClears();
    return screen_;
}

}  // namespace engine
