/*
 * Turns PNG bytes into 8-bit RGBA pictures and back through libpng's simplified interface. Both
 * readers go through ImageReader::Begin, which checks signature, header and size before any pixel
 * buffer exists; DecodePng then finishes the read, while ReadPngSize stops there. The library's
 * state is released by the destructor when reading and by hand when writing.
 */
#include "engine/res/PngCodec.h"

#include <png.h>

#include <cstring>

namespace engine {
namespace {

// The simplified libpng interface keeps its own error handling (no longjmp reaches our frames).
struct ImageReader {
    png_image image{};
    ImageReader() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~ImageReader() { png_image_free(&image); }
    // A copy would share libpng's internal pointer and free it twice.
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;

    // The bytes have to outlive the reader, since libpng keeps a pointer to them until the read is
    // finished. The limit is inclusive: 8192 x 8192 is exactly 1 << 26 and passes. It also
    // guarantees that the later casts of width and height to int fit.
    bool Begin(std::span<const std::uint8_t> bytes) {
        if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
        if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return false;
        std::int64_t pixels = static_cast<std::int64_t>(image.width) * image.height;
        return image.width > 0 && image.height > 0 && pixels <= kMaxPngPixels;
    }
};

}  // namespace

std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes) {
    ImageReader reader;
    if (!reader.Begin(bytes)) return std::nullopt;
    return PngSize{static_cast<int>(reader.image.width), static_cast<int>(reader.image.height)};
}

std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes) {
    ImageReader reader;
    if (!reader.Begin(bytes)) return std::nullopt;
    reader.image.format = PNG_FORMAT_RGBA;
    RgbaImage out(static_cast<int>(reader.image.width), static_cast<int>(reader.image.height));
    if (png_image_finish_read(&reader.image, nullptr, out.pixels.data(), 0, nullptr) == 0) return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image, PngChannels channels) {
    if (image.empty()) return std::nullopt;
    std::int64_t count = static_cast<std::int64_t>(image.width) * image.height;
    if (count > kMaxPngPixels || image.pixels.size() != static_cast<std::size_t>(count) * 4) return std::nullopt;

    std::vector<std::uint8_t> rgb;
    const void* source = image.pixels.data();
    if (channels == PngChannels::Rgb) {
        rgb.resize(static_cast<std::size_t>(count) * 3);
        // Pixel 2 copies bytes 8 to 10 into bytes 6 to 8, leaving its alpha at 11 behind.
        for (std::int64_t i = 0; i < count; ++i) std::memcpy(&rgb[i * 3], &image.pixels[i * 4], 3);
        source = rgb.data();
    }

    png_image png{};
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = channels == PngChannels::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;

    png_alloc_size_t size = 0;
    // A null buffer makes libpng only work out the size; the second call writes, and the size it
    // reports is the length kept.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, source, 0, nullptr) == 0 || size == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(size);
    if (png_image_write_to_memory(&png, out.data(), &size, 0, source, 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    png_image_free(&png);
    out.resize(size);
    return out;
}

}  // namespace engine
