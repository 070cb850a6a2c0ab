#include "engine/app/Screen.h"

#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::atomic<int> g_width{Screen::kDefaultWidth};
std::atomic<int> g_height{Screen::kDefaultHeight};
std::atomic<float> g_dpi{Screen::kDefaultDpi};

}  // namespace

int Screen::width() { return g_width.load(); }
int Screen::height() { return g_height.load(); }
float Screen::dpi() { return g_dpi.load(); }

void Screen::SetSize(int width, int height) {
    g_width = width < 1 ? 1 : width;
    g_height = height < 1 ? 1 : height;
}

void Screen::SetDpi(float dpi) { g_dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : kDefaultDpi; }

void Screen::Reset() {
    g_width = kDefaultWidth;
    g_height = kDefaultHeight;
    g_dpi = kDefaultDpi;
}

}  // namespace engine
