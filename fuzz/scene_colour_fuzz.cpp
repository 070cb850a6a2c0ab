// libFuzzer target: the colour texts of a level's look (the tower top, the decoration list, water and track alphas)
// over arbitrary text. Nothing may crash or trip a sanitizer; every colour is finite and within 0..1, and the list has
// one colour per part.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gameplay/SceneColours.h"

namespace {
void Check(const engine::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) {
        if (!std::isfinite(v) || v < 0.0f || v > 1.0f) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto colours = SceneColours::PrefabColours(text);
    std::size_t parts = 1;
    for (char c : text) parts += (c == '|' || c == '/') ? 1 : 0;
    if (colours.size() != parts) std::abort();
    for (const auto& c : colours) Check(c);
    const int alpha = size > 0 ? static_cast<int>(data[0]) * 3 - 200 : 0;
    Check(SceneColours::WithAlpha(text, alpha));
    for (int pick : {0, 1}) {
        if (auto top = SceneColours::TowerTop(text, pick)) Check(*top);
    }
    return 0;
}
