/*
 * Finds and opens the desktop's fonts and keeps textures of drawn text in two caches, one for
 * shaped glyphs and one for whole lines. Glyph gets its pixels from the shaper, while Line renders
 * with the regular SDL2_ttf face; both look in their cache first and mark what they find as used.
 * EndFrame has to run once per frame after drawing, because it destroys the textures that were not
 * marked and clears the marks on the rest. If the library or the font does not start, the regular
 * face stays null and Line returns an empty result.
 */
#include "engine/desktop/SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/desktop/FontShaper.h"
#include "engine/log/Debug.h"

namespace engine::desktop {
namespace {

// Faces are opened at this size and resized per glyph (SDL2_ttf 2.0.18 and later).
constexpr int kOpenSize = 16;
// Textures above these counts are dropped even when in use (a frame of new text refills them).
constexpr std::size_t kMaxGlyphs = 4096;
// The limits are checked in EndFrame only, so a cache can grow past them within a frame.
constexpr std::size_t kMaxLines = 512;

// Follows symbolic links and accepts regular files only, so a directory with a font's name is
// refused.
bool IsFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The monospaced face first: its advance is 0.6 em, the width the text layout gives every character.
std::string KnownPath(bool bold, bool italic) {
    static constexpr std::array<const char*, 4> kMono = {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                                         "DejaVuSansMono-Oblique.ttf",
                                                         "DejaVuSansMono-BoldOblique.ttf"};
    static constexpr std::array<const char*, 4> kSans = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                                         "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
    // Both name tables are ordered regular, bold, italic, bold italic, so bold adds 1 and italic
    // adds 2.
    const std::size_t index = (bold ? 1 : 0) + (italic ? 2 : 0);
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu/"}) {
        // Both families are tried in one directory before the next, so a sans face in the first
        // directory wins over a monospaced one in the second.
        for (const auto* names : {&kMono, &kSans}) {
            const std::string path = std::string(dir) + (*names)[index];
            if (IsFile(path)) return path;
        }
    }
    return {};
}

std::string FontconfigPath(bool bold, bool italic) {
    // Fixed arguments only: nothing from outside reaches the command line.
    const char* command = bold && italic ? "fc-match -f '%{file}' 'monospace:bold:italic' 2>/dev/null"
                          : bold         ? "fc-match -f '%{file}' 'monospace:bold' 2>/dev/null"
                          : italic       ? "fc-match -f '%{file}' 'monospace:italic' 2>/dev/null"
                                         : "fc-match -f '%{file}' monospace 2>/dev/null";
    // When fc-match is not installed, the shell's error is discarded and the output is empty,
    // which ends as "no font" below.
    FILE* pipe = ::popen(command, "r");
    if (pipe == nullptr) return {};
    std::string out;
    std::array<char, 512> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    ::pclose(pipe);
    // fontconfig may answer with a bitmap or Type 1 face that SDL2_ttf cannot size; keep to outline formats.
    const bool outline =
        out.ends_with(".ttf") || out.ends_with(".otf") || out.ends_with(".TTF") || out.ends_with(".OTF");
    // The format prints the bare path without a newline, so the suffix test and the file check can
    // use the output as it is.
    return outline && IsFile(out) ? out : std::string();
}

}  // namespace

// The fixed paths come first, so a process is started only when none of them holds the face.
std::string FontSet::FindFontPath(bool bold, bool italic) {
    std::string path = KnownPath(bold, italic);
    if (path.empty()) path = FontconfigPath(bold, italic);
    return path;
}

FontSet::FontSet(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Debug::LogWarning(std::string("Text is not drawn: the font library did not start (") + TTF_GetError() +
                              ")");
            return;
        }
        // Remembered so that the destructor calls TTF_Quit only for an initialisation made here.
        ttfStarted_ = true;
    }
    path_ = FindFontPath(false, false);
    if (path_.empty()) {
        Debug::LogWarning("Text is not drawn: no TrueType font was found (install fonts-dejavu-core)");
        return;
    }
    regular_ = TTF_OpenFont(path_.c_str(), kOpenSize);
    if (regular_ == nullptr) {
        Debug::LogWarning("Text is not drawn: the font " + path_ + " could not be opened (" + TTF_GetError() + ")");
        // Cleared so that path() does not name a face that could not be opened.
        path_.clear();
        return;
    }
    // Bold and italic faces when the family has them; else the regular face with synthetic styles.
    auto open = [this](bool bold, bool italic) -> TTF_Font* {
        const std::string p = FindFontPath(bold, italic);
        // Fontconfig can answer a bold or italic request with the regular file itself. Opening
        // that as the styled face would lose the style, so an equal path goes to the synthetic
        // branch.
        TTF_Font* f = (!p.empty() && p != path_) ? TTF_OpenFont(p.c_str(), kOpenSize) : nullptr;
        if (f == nullptr) {
            // The regular file is opened a second time because the style belongs to the font
            // handle; setting it on the regular handle would change plain text too.
            f = TTF_OpenFont(path_.c_str(), kOpenSize);
            if (f != nullptr) TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        }
        return f;
    };
    bold_ = open(true, false);
    italic_ = open(false, true);
    boldItalic_ = open(true, true);
}

FontSet::~FontSet() {
    // Textures belong to the renderer, so this must run while the renderer still exists.
    for (auto& [key, c] : glyphs_) SDL_DestroyTexture(c.glyph.texture);
    for (auto& [key, c] : lines_) SDL_DestroyTexture(c.glyph.texture);
    for (TTF_Font* f : {regular_, bold_, italic_, boldItalic_}) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    // Comes last, since the faces must be closed while the library is still running.
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontSet::Face(bool bold, bool italic) {
    TTF_Font* f = bold && italic ? boldItalic_ : bold ? bold_ : italic ? italic_ : regular_;
    return f != nullptr ? f : regular_;
}

// Takes ownership of the surface and frees it on either outcome. The ascent and descent are read
// at the font's current size, so the call must come before the font is resized again. If no
// texture could be made, the sizes are still filled in and the texture is null.
GlyphTexture FontSet::Upload(SDL_Surface* surface, TTF_Font* font) {
    GlyphTexture g;
    if (surface == nullptr) return g;
    g.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (g.texture != nullptr) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    g.width = surface->w;
    g.height = surface->h;
    g.ascent = TTF_FontAscent(font);
    g.descent = TTF_FontDescent(font);
    SDL_FreeSurface(surface);
    return g;
}

GlyphTexture FontSet::Glyph(FontShaper& shaper, const GlyphRef& ref, int pixelSize) {
    if (ref.face == 0 || pixelSize < 1) return {};
    // Clamped before the key is built, so requests for 600 and 700 pixels share the 512 entry.
    pixelSize = std::min(pixelSize, 512);
    // The style is part of the key because one glyph id gives different pixels when emboldened or
    // slanted: bold is 1, italic 2, both 3.
    const auto key = std::make_tuple(ref.face, ref.id, pixelSize, (ref.syntheticBold ? 1 : 0) | (ref.syntheticItalic ? 2 : 0));
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        it->second.used = true;
        return it->second.glyph;
    }
    const std::optional<GlyphBitmap> bitmap = shaper.Rasterise(ref, pixelSize);
    // Glyphs without a bitmap are not cached, so the shaper is asked again on the next call.
    if (!bitmap) return {};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, bitmap->width, bitmap->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return {};
    for (int y = 0; y < bitmap->height; ++y) {
        // Rows are stepped by the surface's pitch, which may be larger than four bytes times the
        // width.
        auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < bitmap->width; ++x) {
            // Colour is white throughout and coverage goes into alpha, so one texture serves every
            // text colour.
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = bitmap->coverage[static_cast<std::size_t>(y) * bitmap->width + x];
        }
    }
    GlyphTexture g;
    g.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (g.texture == nullptr) return {};
    SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    g.width = bitmap->width;
    g.height = bitmap->height;
    // These two fields hold the bitmap's placement here, not the face's metrics as they do for a
    // line.
    g.ascent = bitmap->top;
    g.descent = bitmap->left;
    glyphs_[key] = Cached{g, true};
    return g;
}

GlyphTexture FontSet::Line(const std::string& text, int pixelSize) {
    if (regular_ == nullptr || pixelSize < 1 || text.empty()) return {};
    pixelSize = std::min(pixelSize, 512);
    const auto key = std::make_pair(text, pixelSize);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.used = true;
        return it->second.glyph;
    }
    // The regular face is shared by all line sizes, so it must be resized before each render; a
    // cache hit skips this.
    if (TTF_SetFontSize(regular_, pixelSize) != 0) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(regular_, text.c_str(), SDL_Color{255, 255, 255, 255});
    const GlyphTexture g = Upload(surface, regular_);
    // A failed upload is not stored, so a later call tries again.
    if (g.texture != nullptr) lines_[key] = Cached{g, true};
    return g;
}

void FontSet::EndFrame() {
    auto sweep = [](auto& cache, std::size_t cap) {
        // Decided once before the loop. An overfull cache is emptied completely, rather than
        // trimmed until it fits.
        const bool overfull = cache.size() > cap;
        for (auto it = cache.begin(); it != cache.end();) {
            if (!it->second.used || overfull) {
                SDL_DestroyTexture(it->second.glyph.texture);
                it = cache.erase(it);
            } else {
                // An entry survives the next sweep only if Glyph or Line asks for it again before
                // then.
                it->second.used = false;
                ++it;
            }
        }
    };
    sweep(glyphs_, kMaxGlyphs);
    sweep(lines_, kMaxLines);
}

}  // namespace engine::desktop
