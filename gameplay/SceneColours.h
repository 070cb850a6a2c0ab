#pragma once
// The colour texts of a level's look (remote tables carry them): HTML colours, lists split at "|" and "/", alphas in
// 255ths. Nothing here fails: a part that is no colour reads as opaque white.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace SceneColours {

std::vector<std::string> Split(std::string_view text, std::string_view separators);
engine::Color Parse(std::string_view text);
// One colour per part of the text split at "|" and "/".
std::vector<engine::Color> PrefabColours(std::string_view text);
// The colour with alpha `alpha` / 255 (clamped to 0..1).
engine::Color WithAlpha(std::string_view text, int alpha);
// The tower's top colour: part `pick` (0 or 1) of the first two "|" parts; a single part is used whatever the pick;
// none for an absent or empty text.
std::optional<engine::Color> TowerTop(const std::optional<std::string>& text, int pick);

}  // namespace SceneColours
