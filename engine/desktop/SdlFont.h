#pragma once
// Fonts for the desktop backend: textures of shaped glyphs (face, glyph id, pixel size, style) rasterised by the
// shaper, and, for the immediate GUI's lines, a free TrueType font opened with SDL2_ttf.
// Without a font every call reports "no glyph" and one warning is logged, so text is left out instead of crashing.
// Main thread only; the renderer must outlive the font set.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/ui/VertexHelper.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

struct GlyphTexture {
    SDL_Texture* texture = nullptr;  // white coverage in alpha; tint with vertex colours
    int width = 0;
    int height = 0;
    int ascent = 0;   // pixels above the baseline, for the face at this size
    int descent = 0;  // pixels below it (negative)
};

class FontShaper;

class FontSet {
  public:
    explicit FontSet(SDL_Renderer* renderer);
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
    ~FontSet();

    // The regular face's path, empty when none was found.
    const std::string& path() const { return path_; }
    bool available() const { return regular_ != nullptr; }

    // A shaped glyph at `pixelSize` (em in pixels); null texture for blank glyphs or when it cannot be drawn.
    // `ascent` is the bitmap's top above the baseline, `descent` its left bearing.
    GlyphTexture Glyph(FontShaper& shaper, const GlyphRef& glyph, int pixelSize);
    // A whole line of UTF-8 text (immediate GUI labels).
    GlyphTexture Line(const std::string& text, int pixelSize);
    // Drops textures not used since the last call, so the caches follow what is on screen.
    void EndFrame();

    // Where a font is looked for: well-known paths first, then fontconfig. Empty when nothing was found.
    static std::string FindFontPath(bool bold, bool italic);

  private:
    TTF_Font* Face(bool bold, bool italic);
    GlyphTexture Upload(SDL_Surface* surface, TTF_Font* font);

    struct Cached {
        GlyphTexture glyph;
        bool used = true;
    };
    SDL_Renderer* renderer_;
    std::string path_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    TTF_Font* italic_ = nullptr;
    TTF_Font* boldItalic_ = nullptr;
    bool ttfStarted_ = false;
    std::map<std::tuple<std::uint32_t, std::uint32_t, int, int>, Cached> glyphs_;
    std::map<std::pair<std::string, int>, Cached> lines_;
};

}  // namespace engine::desktop
