#pragma once
// The shaped text of the desktop build: faces found through fontconfig by family and script (the Noto faces Debian
// ships, DejaVu Sans last), paragraphs split into runs by bidi level (FriBidi), script and style, each run shaped by
// HarfBuzz with its script, direction and language, clusters that come out as glyph 0 shaped again with the next
// face, lines broken on the logical text (spaces, libthai's word boundaries, the Japanese rules, else between
// clusters) and reordered to visual order. Glyphs are rasterised by FreeType by glyph id. Main thread only.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextShaper.h"
#include "engine/ui/VertexHelper.h"

namespace engine::desktop {

// A glyph's coverage (0..255), rows from the top; `left` / `top` place it from the pen (top: pixels above the
// baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class FontShaper : public TextShaper {
  public:
    // `language`: the device language ("ar", "ja", a table column such as "jp").
    explicit FontShaper(std::string language);
    FontShaper(const FontShaper&) = delete;
    FontShaper& operator=(const FontShaper&) = delete;
    ~FontShaper() override;

    std::vector<ShapedLine> Shape(const ParagraphRequest& request) override;
    // Null for blank glyphs and faces that cannot draw it.
    std::optional<GlyphBitmap> Rasterise(const GlyphRef& glyph, int pixelSize);

    // Face numbers to their file (tests, the debug view).
    std::string FacePath(std::uint32_t face) const;
    std::string FaceFamily(std::uint32_t face) const;
    // A face file tried instead of the one fontconfig names for `family` (tests of broken files).
    void OverrideFaceFile(const std::string& family, const std::string& path);

    static constexpr std::size_t kParagraphCacheSize = 1024;

  private:
    struct Face;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The table's column codes as BCP 47 language tags ("jp" -> "ja", "vn" -> "vi"), lower case, no region.
std::string LanguageTag(const std::string& language);

}  // namespace engine::desktop
