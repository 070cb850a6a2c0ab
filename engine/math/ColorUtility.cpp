/*
 * Turns HTML colour text into a Color and colours back into hex digits. Parsing splits on the
 * first character: '#' leads to hex digits, anything else to a search of the name table. Both
 * paths build a Color32 and rely on its implicit conversion to Color. Formatting goes the other
 * way, one byte at a time.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Values are packed as 0xRRGGBBAA and names must be lower case, because the comparison folds only
// the caller's text. These are not the Color constants: "green" is 0x008000 here, while
// Color::green() has a full green channel.
constexpr std::array<NamedColor, 22> kNamed{{
    {"red", 0xFF0000FFu},       {"cyan", 0x00FFFFFFu},    {"blue", 0x0000FFFFu},   {"darkblue", 0x0000A0FFu},
    {"lightblue", 0xADD8E6FFu}, {"purple", 0x800080FFu},  {"yellow", 0xFFFF00FFu}, {"lime", 0x00FF00FFu},
    {"fuchsia", 0xFF00FFFFu},   {"white", 0xFFFFFFFFu},   {"silver", 0xC0C0C0FFu}, {"grey", 0x808080FFu},
    {"black", 0x000000FFu},     {"orange", 0xFFA500FFu},  {"brown", 0xA52A2AFFu},  {"maroon", 0x800000FFu},
    {"green", 0x008000FFu},     {"olive", 0x808000FFu},   {"navy", 0x000080FFu},   {"teal", 0x008080FFu},
    {"aqua", 0x00FFFFFFu},      {"magenta", 0xFF00FFFFu},
}};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII letters of a only, so b must already be lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// The narrowing casts keep the low byte of each shift: 0xFFA500FF gives 255, 165, 0, 255.
Color FromRgba(std::uint32_t v) {
    return Color32{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

void AppendHex(std::string& out, std::uint8_t v) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[v >> 4]);
    out.push_back(kDigits[v & 0xF]);
}

}  // namespace

// The text must match whole, as spaces are not trimmed. The output is assigned only once a name or
// every digit has been accepted, which is what leaves it unchanged on failure.
bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const NamedColor& n : kNamed) {
            if (EqualsIgnoreCase(text, n.name)) {
                color = FromRgba(n.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    std::uint32_t digits[8] = {};
    for (std::size_t i = 0; i < n; ++i) {
        int d = HexValue(hex[i]);
        if (d < 0) return false;
        digits[i] = static_cast<std::uint32_t>(d);
    }
    // Alpha starts at 255 so that the forms with three or six digits come out opaque; the longer
    // forms overwrite it.
    std::uint32_t c[4] = {0, 0, 0, 255};
    if (n <= 4) {
        // Short forms repeat each digit: "#F80" is "#FF8800".
        for (std::size_t i = 0; i < n; ++i) c[i] = digits[i] * 17u;
    } else {
        // Each pair is high digit first: "80" gives 8 * 16 + 0 = 128.
        for (std::size_t i = 0; i < n / 2; ++i) c[i] = digits[2 * i] * 16u + digits[2 * i + 1];
    }
    color = Color32{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2]),
                    static_cast<std::uint8_t>(c[3])};
    return true;
}

// A Color argument converts implicitly, clamped and rounded: 0.5 becomes 127.5, then 128, and
// prints as "80".
std::string ColorUtility::ToHtmlStringRGB(Color32 color) {
    std::string out;
    out.reserve(6);
    AppendHex(out, color.r);
    AppendHex(out, color.g);
    AppendHex(out, color.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(Color32 color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHex(out, color.a);
    return out;
}

}  // namespace engine
