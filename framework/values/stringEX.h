#pragma once
// Text helpers: two-level splitting, matching at a position (forward or mirrored) and colour tags.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tsrn {

class stringEX {
public:
    // The last Cut's lines and cells; main thread only.
    inline static std::vector<std::string> lines;
    inline static std::vector<std::vector<std::string>> table;

    // Lines at every mark1, cells at every mark2; empty pieces are kept.
    static std::vector<std::vector<std::string>> Cut(std::string_view str, char mark1, char mark2);
    // back false: str holds value from seek on. back true: str from seek on is value reversed. Empty value: true.
    static bool Read(std::string_view str, std::int32_t seek, std::string_view value, bool back);
    // "<color=#RRGGBB>" + str + "</color>"; each channel 0..1, clamped, rounded to 0..255.
    static std::string SetColor(std::string_view str, float r, float g, float b);
    template <class Color>
    static std::string SetColor(std::string_view str, const Color& color) {
        return SetColor(str, color.r, color.g, color.b);
    }
};

}  // namespace Tsrn
