#pragma once
// The text forms the table columns use, read the way the level controller reads them (blanks removed, "," between
// entries), so the checks hold the shipped texts to what the game can parse. nullopt for a text that does not parse.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tables_test {

inline std::string NoBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

inline std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

template <class N>
std::optional<N> Number(std::string_view s) {
    N n{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

template <class N>
std::optional<std::vector<N>> Numbers(const std::optional<std::string>& text, std::string_view separators = ",") {
    if (!text) return std::nullopt;
    std::vector<N> out;
    for (const std::string& part : Split(NoBlanks(*text), separators)) {
        auto n = Number<N>(part);
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

inline std::optional<std::vector<std::int32_t>> Ints(const std::optional<std::string>& text) {
    return Numbers<std::int32_t>(text);
}

// "a,b" (lower end first is checked by the caller) or a single "a".
inline std::optional<std::pair<std::int32_t, std::int32_t>> Range(const std::optional<std::string>& text) {
    auto v = Ints(text);
    if (!v || v->empty() || v->size() > 2) return std::nullopt;
    return std::pair{v->front(), v->back()};
}

// "#RRGGBB" or "#RRGGBBAA".
inline bool IsColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (char c : text.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}
inline bool HoldsColour(const std::optional<std::string>& text) { return text && IsColour(std::string_view(*text)); }

}  // namespace tables_test
