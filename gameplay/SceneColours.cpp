/*
 * Turns colour texts into engine colours. The list functions cut with Split and pass each part to
 * Parse, whose white fallback keeps one bad part from affecting the others.
 */
#include "gameplay/SceneColours.h"

#include <algorithm>

#include "engine/math/ColorUtility.h"

namespace SceneColours {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last part is added even when empty, so the result never is: "a||b" gives three parts and
    // "" gives one. TowerTop relies on this when it reads index 0.
    parts.push_back(current);
    return parts;
}

engine::Color Parse(std::string_view text) {
    engine::Color colour = engine::Color::white();
    if (!engine::ColorUtility::TryParseHtmlString(text, colour)) colour = engine::Color::white();
    return colour;
}

std::vector<engine::Color> PrefabColours(std::string_view text) {
    std::vector<engine::Color> colours;
    for (const std::string& part : Split(text, "|/")) colours.push_back(Parse(part));
    return colours;
}

engine::Color WithAlpha(std::string_view text, int alpha) {
    engine::Color colour = Parse(text);
    // Replaces any alpha given in the text: 51 becomes 0.2, and 300 is clamped to 1.
    colour.a = std::clamp(static_cast<float>(alpha) / 255.0f, 0.0f, 1.0f);
    return colour;
}

std::optional<engine::Color> TowerTop(const std::optional<std::string>& text, int pick) {
    if (!text || text->empty()) return std::nullopt;
    const std::vector<std::string> parts = Split(*text, "|");
    // Any nonzero pick means the second part.
    const std::size_t index = parts.size() >= 2 ? static_cast<std::size_t>(pick != 0 ? 1 : 0) : 0;
    return Parse(parts[index]);
}

}  // namespace SceneColours
