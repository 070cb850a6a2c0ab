#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"

namespace engine {

void NullRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    screenWidth = std::max(screenWidth, 1);
    screenHeight = std::max(screenHeight, 1);
    if (screen_.width != screenWidth || screen_.height != screenHeight) screen_ = RgbaImage(screenWidth, screenHeight);
    camerasDrawn_ = 0;
    itemsDrawn_ = 0;
}

void NullRenderBackend::DrawCamera(const RenderView& view) {
    ++camerasDrawn_;
    itemsDrawn_ += static_cast<int>(view.items.size());
    if (screen_.empty()) return;
    if (view.clearFlags != CameraClearFlags::SolidColor && view.clearFlags != CameraClearFlags::Skybox) return;
    const Color32 c(Color(view.backgroundColor.r, view.backgroundColor.g, view.backgroundColor.b, 1.0f));
    // Pixel rows count from the bottom on screen and from the top in the image.
    const int x0 = std::clamp(static_cast<int>(std::lround(view.pixelRect.xMin())), 0, screen_.width);
    const int x1 = std::clamp(static_cast<int>(std::lround(view.pixelRect.xMax())), 0, screen_.width);
    const int y0 = std::clamp(static_cast<int>(std::lround(view.pixelRect.yMin())), 0, screen_.height);
    const int y1 = std::clamp(static_cast<int>(std::lround(view.pixelRect.yMax())), 0, screen_.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = screen_.at(x, screen_.height - 1 - y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

}  // namespace engine
