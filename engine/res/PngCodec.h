#pragma once
// PNG reading and writing. Failures (not a PNG, truncated, absurd size) come back as nullopt, never as a crash.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/res/RgbaImage.h"

namespace engine {

struct PngSize {
    int width = 0;
    int height = 0;
};

// Largest picture accepted, in pixels (a bigger header is refused before any allocation).
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{1} << 26;

enum class PngChannels { Rgb, Rgba };

// Reads only the header.
std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes);
// Any PNG colour type and depth, converted to 8-bit RGBA.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes);
// Rgb drops the alpha channel (screenshots are 24-bit). nullopt when the picture's size and pixels disagree.
std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image, PngChannels channels = PngChannels::Rgba);

}  // namespace engine
