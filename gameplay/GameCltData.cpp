/*
 * Moves the record between preferences and memory as JSON text, with DescribeMembers naming the
 * fields for both directions. Read does not write to the main key, so an unreadable text stays
 * there until the next Save replaces it; the copy made by KeepBadText outlasts that.
 */
#include "gameplay/GameCltData.h"

#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

namespace {

void KeepBadText(const std::string& text, std::string_view why) {
    engine::Debug::LogError("GameCltData: the stored \"" + std::string(GameCltData::kStoreKey) +
                            "\" cannot be read (" + std::string(why) + "); kept under \"" +
                            std::string(GameCltData::kBadKey) + "\"");
    // The write is skipped when the same text is already kept; a different bad text replaces the
    // earlier copy.
    if (engine::Prefs::GetString(GameCltData::kBadKey) != text) engine::Prefs::SetString(GameCltData::kBadKey, text);
}

}  // namespace

GameCltData GameCltData::Read() {
    const std::string text = engine::Prefs::GetString(kStoreKey);
    if (text.empty()) return {};
    engine::json::ParseResult parsed = engine::json::Parse(text);
    if (!parsed) {
        KeepBadText(text, parsed.error);
        return {};
    }
    if (!parsed.value.is_object()) {
        KeepBadText(text, "not an object");
        return {};
    }
    GameCltData data;
    engine::json::ReadReport report = engine::json::ReadTree(parsed.value, data);
    // A partly readable record is still returned with the members that could be read.
    if (!report.ok()) KeepBadText(text, report.Summary());
    return data;
}

void GameCltData::Save() const { engine::Prefs::SetString(kStoreKey, engine::json::ToJson(*this)); }
