/*
 * Keeps a picture in memory as RGBA bytes and reads, writes, decodes and encodes its pixels. Rows
 * are stored from the top while callers count y from the bottom; PixelAt converts between the two
 * for the single-pixel calls, and Fill and ReadPixels write through those. Code that writes alpha
 * has to hold it at 255 for RGB24. A .png loaded through Resources ends in FromImage, as a plain
 * texture or wrapped in a Sprite.
 */
#include "engine/render/Texture2D.h"

#include <fstream>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Screen.h"
#include "engine/log/Debug.h"
#include "engine/res/PngCodec.h"
#include "engine/res/Resources.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Sizes below 1 are raised first, so the area test sees positive numbers: -5 x 10 becomes 1 x 10.
// PixelAt's clamping relies on there being at least one pixel.
RgbaImage MakeImage(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogError("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not positive; using at least 1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    // The product is taken in 64 bits because 70000 x 70000 = 4,900,000,000 does not fit an int.
    if (static_cast<std::int64_t>(width) * height > kMaxPngPixels) {
        Debug::LogError("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is too large; using 1 x 1");
        width = height = 1;
    }
    return RgbaImage(width, height);
}

// Loaders are registered once per process, before the first texture is made or when asked.
const bool kLoadersRegistered = (RegisterRenderAssetLoaders(), true);

}  // namespace

Texture::~Texture() = default;

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : image_(MakeImage(width, height)), format_(format), mipChain_(mipChain) {
    (void)kLoadersRegistered;
    if (format_ == TextureFormat::RGB24) {
        for (std::size_t i = 3; i < image_.pixels.size(); i += 4) image_.pixels[i] = 255;
    }
}

// An image that is empty, or whose byte count is not width * height * 4, is dropped and the result
// stays 1 x 1, so the caller gets a texture either way.
std::shared_ptr<Texture2D> Texture2D::FromImage(RgbaImage image, std::string name) {
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    if (!image.empty() && image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4) {
        texture->image_ = std::move(image);
    }
    texture->SetName(std::move(name));
    return texture;
}

// With height 4, y = 0 maps to stored row 3, and y = 9 clamps to 3, which is stored row 0.
std::uint8_t* Texture2D::PixelAt(int x, int y) {
    x = std::clamp(x, 0, image_.width - 1);
    y = std::clamp(y, 0, image_.height - 1);
    return image_.at(x, image_.height - 1 - y);
}

const std::uint8_t* Texture2D::PixelAt(int x, int y) const {
    x = std::clamp(x, 0, image_.width - 1);
    y = std::clamp(y, 0, image_.height - 1);
    return image_.at(x, image_.height - 1 - y);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    const std::uint8_t* p = PixelAt(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // Without this return PixelAt would clamp, and a write outside would land on an edge pixel.
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    std::uint8_t* p = PixelAt(x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = format_ == TextureFormat::RGB24 ? 255 : c.a;
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y); }
void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32(c)); }

void Texture2D::Fill(Color c) {
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) SetPixel(x, y, c);
    }
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool /*recalculateMipMaps*/) {
    RenderPipeline::EnsureInstalled();
    RgbaImage screen = RenderPipeline::backend().ReadScreen();
    if (screen.empty()) screen = RgbaImage(Screen::width(), Screen::height());  // nothing drawn yet: a black screen
    for (std::size_t i = 3; i < screen.pixels.size(); i += 4) screen.pixels[i] = 255;
    const double sx0 = std::floor(static_cast<double>(source.xMin()));
    const double sy0 = std::floor(static_cast<double>(source.yMin()));
    const double w = std::round(std::fabs(static_cast<double>(source.width)));
    const double h = std::round(std::fabs(static_cast<double>(source.height)));
    // NaN or infinity would make the integer casts below undefined.
    if (!std::isfinite(sx0) || !std::isfinite(sy0) || !std::isfinite(w) || !std::isfinite(h)) {
        Debug::LogError("Texture2D.ReadPixels: the rectangle is not finite; nothing read");
        return;
    }
    // Only the part inside both the screen and the texture is visited: a huge rectangle must not loop for ages.
    const double x0 = std::max({0.0, -sx0, -static_cast<double>(destX)});
    // Example: a screen 800 wide, a texture 64 wide, sx0 = -10, w = 100 and destX = 0 give x0 = 10
    // and x1 = min(100, 810, 64) = 64, so screen columns 0 to 53 go to texture columns 10 to 63.
    const double x1 = std::min({w, screen.width - sx0, static_cast<double>(image_.width) - destX});
    const double y0 = std::max({0.0, -sy0, -static_cast<double>(destY)});
    const double y1 = std::min({h, screen.height - sy0, static_cast<double>(image_.height) - destY});
    // An empty rectangle is no error; one wholly outside copies nothing but is still logged.
    const bool clipped = w > 0.0 && h > 0.0 && (x0 > 0.0 || x1 < w || y0 > 0.0 || y1 < h);
    if (x1 > x0 && y1 > y0) {
        // The overlap is not empty here, which bounds sx0 and sy0 by the screen and texture sizes,
        // so the casts fit.
        const auto sx = static_cast<long long>(sx0), sy = static_cast<long long>(sy0);
        for (auto dy = static_cast<long long>(y0); dy < static_cast<long long>(y1); ++dy) {
            for (auto dx = static_cast<long long>(x0); dx < static_cast<long long>(x1); ++dx) {
                const std::uint8_t* p =
                    screen.at(static_cast<int>(sx + dx), screen.height - 1 - static_cast<int>(sy + dy));
                SetPixel32(destX + static_cast<int>(dx), destY + static_cast<int>(dy), Color32{p[0], p[1], p[2], p[3]});
            }
        }
    }
    if (clipped) Debug::LogError("Texture2D.ReadPixels: the rectangle reaches outside the screen or the texture");
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool /*makeNoLongerReadable*/) { ++applyCount_; }

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    auto bytes = EncodePng(image_, format_ == TextureFormat::RGB24 ? PngChannels::Rgb : PngChannels::Rgba);
    if (!bytes) {
        Debug::LogError("Texture2D.EncodeToPNG: the picture could not be encoded");
        return {};
    }
    return std::move(*bytes);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    // Decoding into a local first leaves the old picture in place on failure. The format stays as
    // it was, so RGB24 needs its alpha forced again.
    auto decoded = DecodePng(bytes);
    if (!decoded || decoded->empty()) return false;
    image_ = std::move(*decoded);
    if (format_ == TextureFormat::RGB24) {
        for (std::size_t i = 3; i < image_.pixels.size(); i += 4) image_.pixels[i] = 255;
    }
    return true;
}

void RegisterRenderAssetLoaders() {
    static bool done = false;
    if (done) return;
    // Static initialisation gets here through kLoadersRegistered; later calls return at once and
    // so do not replace a loader registered since for the same kind.
    done = true;
    Resources::RegisterLoader<Texture2D>({".png"}, [](const AssetSource& source) -> std::shared_ptr<Texture2D> {
        auto image = DecodePng(source.bytes);
        if (!image || image->empty()) return nullptr;
        return Texture2D::FromImage(std::move(*image), source.name);
    });
    // A sprite load decodes its own texture, so loading one path as Texture2D and as Sprite gives
    // two separate pictures.
    Resources::RegisterLoader<Sprite>({".png"}, [](const AssetSource& source) -> std::shared_ptr<Sprite> {
        auto image = DecodePng(source.bytes);
        if (!image || image->empty()) return nullptr;
        auto texture = Texture2D::FromImage(std::move(*image), source.name);
        const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        auto sprite = Sprite::Create(texture, whole);
        sprite->SetName(source.name);
        // Borders of sliced pictures sit in a sidecar beside them: "left bottom right top" in pixels.
        if (!source.file.empty()) {
            // For hero.png this opens hero.png.border; a missing file or fewer than four numbers
            // leaves the border as Create set it.
            std::ifstream sidecar(source.file + ".border");
            Vector4 border;
            if (sidecar >> border.x >> border.y >> border.z >> border.w) sprite->SetBorder(border);
        }
        return sprite;
    });
}

}  // namespace engine
