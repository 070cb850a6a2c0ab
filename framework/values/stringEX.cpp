/*
 * Splits text into a table, matches a value at a position and wraps text in a colour tag. Cut
 * refills the shared lines and table on each call and returns a copy of the table, so a caller's
 * result survives the next Cut.
 */
#include "framework/values/stringEX.h"

#include <cmath>

namespace Tsrn {
namespace {
std::vector<std::string> Split(std::string_view s, char mark) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs one step past the end to emit the last piece: "a,,b" gives "a", "" and "b",
    // and empty text gives one empty piece.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == mark) {
            parts.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

int Channel(float c) {
    if (!(c > 0.0f)) return 0;  // NaN reads as 0
    if (c > 1.0f) c = 1.0f;
    return static_cast<int>(std::lround(c * 255.0f));
}
}  // namespace

std::vector<std::vector<std::string>> stringEX::Cut(std::string_view str, char mark1, char mark2) {
    lines = Split(str, mark1);
    table.clear();
    for (const auto& line : lines) table.push_back(Split(line, mark2));
    return table;
}

bool stringEX::Read(std::string_view str, std::int32_t seek, std::string_view value, bool back) {
    if (value.empty()) return true;
    if (seek < 0) return false;
    const auto start = static_cast<std::size_t>(seek);
    const std::size_t n = value.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Checked before indexing, so a value that would run past the end is a mismatch.
        if (start + k >= str.size()) return false;
        const char expected = back ? value[n - 1 - k] : value[k];
        if (str[start + k] != expected) return false;
    }
    return true;
}

std::string stringEX::SetColor(std::string_view str, float r, float g, float b) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "<color=#";
    for (int c : {Channel(r), Channel(g), Channel(b)}) {
        // High hex digit first: 0.5 becomes 128, written as "80".
        text += kHex[c >> 4];
        text += kHex[c & 15];
    }
    text += '>';
    text += str;
    text += "</color>";
    return text;
}

}  // namespace Tsrn
