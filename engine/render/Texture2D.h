#pragma once
// Texture2D: a picture in memory that renderers and materials use. Pixel coordinates start at the bottom-left, as
// on screen; the picture is kept as an RgbaImage (rows from the top). RGB24 textures keep alpha at 255.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/res/RgbaImage.h"

namespace engine {

enum class TextureFormat : unsigned char { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
// How texture coordinates outside 0..1 read: the picture repeated, or its edge pixels.
enum class TextureWrapMode : unsigned char { Repeat = 0, Clamp = 1 };

class Texture {
public:
    virtual ~Texture();
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

private:
    std::string name_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

class Texture2D : public Texture {
public:
    // Sizes below 1 become 1 and pictures above the PNG limit are refused to 1 x 1, each with an error line.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    static std::shared_ptr<Texture2D> FromImage(RgbaImage image, std::string name = {});

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Outside the picture: clamped to the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    // Every pixel to one colour.
    void Fill(Color c);

    // Copies `source` (screen pixels, origin bottom-left) of the screen as drawn so far this frame (after the frame:
    // the finished frame) to (destX, destY) of this texture. Parts outside the screen or the texture are left out
    // with an error line. Call Apply() afterwards, as with any pixel change.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);
    // Hands the pixel changes to the drawing backend; counted for tests.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }

    // RGB24 textures are written without alpha. Empty on an encoder failure.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Replaces size and pixels from PNG bytes; false (texture unchanged) when they are not a readable PNG.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    const RgbaImage& image() const { return image_; }

private:
    std::uint8_t* PixelAt(int x, int y);
    const std::uint8_t* PixelAt(int x, int y) const;

    RgbaImage image_;
    TextureFormat format_;
    bool mipChain_;
    int applyCount_ = 0;
};

// Registers the Texture2D and Sprite loaders (".png") with Resources; done on first use of Texture2D too. Idempotent.
void RegisterRenderAssetLoaders();

}  // namespace engine
