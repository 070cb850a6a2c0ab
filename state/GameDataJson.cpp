/*
 * Turns preference text holding a JSON list into a vector of ints, and such a vector into text.
 * ReadIntList goes through ReadTree, which settles blank text before parsing; text that fails at
 * either stage goes to KeepUnreadable and the caller gets an empty result. IntListText does not
 * store what it builds.
 */
#include "state/GameDataJson.h"

#include <limits>

#include "engine/log/Debug.h"

// Trims before comparing, so " null " counts as empty, while "[]" does not and parses as a list
// without elements.
bool GameDataJson::IsEmpty(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return true;
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1) == "null";
}

std::optional<engine::json::Json> GameDataJson::ReadTree(std::string_view key) {
    const std::string text = engine::Prefs::GetString(key, "");
    if (IsEmpty(text)) return std::nullopt;
    auto parsed = engine::json::Parse(text);
    if (!parsed) {
        KeepUnreadable(key, text, parsed.error);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

// All or nothing: [1,2.5] gives an empty vector, not one holding 1.
std::vector<std::int32_t> GameDataJson::ReadIntList(std::string_view key) {
    auto tree = ReadTree(key);
    if (!tree) return {};
    if (!tree->is_array()) {
        KeepUnreadable(key, engine::Prefs::GetString(key, ""), "not a JSON list");
        return {};
    }
    std::vector<std::int32_t> values;
    values.reserve(tree->size());
    for (const auto& item : *tree) {
        constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        // Positive numbers parse as unsigned; read them as such so a huge one cannot wrap into range.
        const bool fits = item.is_number_unsigned()
                              ? item.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                              : item.is_number_integer() && item.get<std::int64_t>() >= kMin &&
                                    item.get<std::int64_t>() <= kMax;
        // 2147483648 fails the unsigned test; 2.5 and "7" are no integers and fail too.
        if (!fits) {
            KeepUnreadable(key, engine::Prefs::GetString(key, ""), "an element is not a 32-bit integer");
            return {};
        }
        values.push_back(static_cast<std::int32_t>(item.get<std::int64_t>()));
    }
    return values;
}

std::string GameDataJson::IntListText(const std::vector<std::int32_t>& values) {
    return engine::json::Dump(engine::json::Json(values));
}

// The text under the key itself stays, so the backup matters once a caller overwrites it.
void GameDataJson::KeepUnreadable(std::string_view key, std::string_view text, std::string_view why) {
    const std::string backup = std::string(key) + ".bad";
    const engine::PrefValue* kept = engine::Prefs::Store().Find(backup);
    // The index test must come before std::get, which throws for another alternative. Unchanged
    // text ends here, so repeated reads log once.
    if (kept != nullptr && kept->index() == 2 && std::get<std::string>(*kept) == text) return;  // reported before
    engine::Prefs::SetString(backup, text);
    engine::Debug::LogError("GameData: the text under \"" + std::string(key) + "\" does not read back (" +
                            std::string(why) + "); kept it under \"" + backup + "\" and used the default");
}
