/*
 * A constant table pairs a device language code with a text column and a sprite folder; Find picks
 * the row, and the public lookups hand out one part of it. GetText also goes to LangRescousList
 * and reads the chosen column through the row's member pointer. The string views handed out point
 * at literals, so they stay valid after the call. GetSubSeconds stands apart from the language
 * lookup and works on tick counts alone.
 */
#include "state/Global.h"

#include <array>
#include <limits>
#include <optional>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "tables/LangRescousList.h"
#include "services/Utils.h"

namespace {

using Column = const std::optional<std::string>& (LangRescousList::*)(std::int32_t) const;

struct LanguageEntry {
    std::string_view code;  // device language
    std::string_view columnName;
    Column column;
    std::string_view folder;  // sprite folder
};

// A Spanish device reads the Spanish texts but the English pictures: no "es" folder ships, and the pictures carry
// no words. "sp" names a folder that no device language reports.
const std::array<LanguageEntry, 22> kLanguages{{
    {"vi", "vn", &LangRescousList::vn, "UI/lang/vi/"}, {"am", "am", &LangRescousList::am, "UI/lang/am/"},
    {"in", "id", &LangRescousList::id, "UI/lang/id/"}, {"th", "th", &LangRescousList::th, "UI/lang/th/"},
    {"bn", "bn", &LangRescousList::bn, "UI/lang/bn/"}, {"ur", "ur", &LangRescousList::ur, "UI/lang/ur/"},
    {"es", "es", &LangRescousList::es, "UI/lang/en/"}, {"it", "it", &LangRescousList::it, "UI/lang/it/"},
    {"tr", "tr", &LangRescousList::tr, "UI/lang/tr/"}, {"af", "af", &LangRescousList::af, "UI/lang/af/"},
    {"sw", "sw", &LangRescousList::sw, "UI/lang/sw/"}, {"my", "my", &LangRescousList::my, "UI/lang/my/"},
    {"fr", "fr", &LangRescousList::fr, "UI/lang/fr/"}, {"zu", "zu", &LangRescousList::zu, "UI/lang/zu/"},
    {"de", "de", &LangRescousList::de, "UI/lang/de/"}, {"ar", "ar", &LangRescousList::ar, "UI/lang/ar/"},
    {"pt", "pt", &LangRescousList::pt, "UI/lang/pt/"}, {"fa", "fa", &LangRescousList::fa, "UI/lang/fa/"},
    {"hi", "hi", &LangRescousList::hi, "UI/lang/hi/"}, {"ja", "jp", &LangRescousList::jp, "UI/lang/jp/"},
    {"sp", "en", &LangRescousList::en, "UI/lang/sp/"}, {"en", "en", &LangRescousList::en, "UI/lang/en/"},
}};
// Index of the "en" row, the last of the 22. A row added or removed above it must move this index
// too, or unknown languages fall back to a different row.
constexpr std::size_t kEnglish = 21;

// The match is exact and the first row wins: "en-US" equals no code and so gets the English row.
const LanguageEntry& Find(std::string_view language) {
    for (const auto& entry : kLanguages) {
        if (entry.code == language) return entry;
    }
    return kLanguages[kEnglish];
}

}  // namespace

std::string_view Global::TextColumn(std::string_view language) { return Find(language).columnName; }

std::string_view Global::SpriteFolder(std::string_view language) { return Find(language).folder; }

std::string Global::GetText(std::int32_t index) {
    const LanguageEntry& language = Find(Utils::GetLauguage());
    const LangRescousList& table = LangRescousList::inst();
    // Numbers start at 1 and rows at 0, so number 1 reads row 0 and number DataCount() the last
    // row. An empty table fails this test for every number.
    if (index >= 1 && index <= table.DataCount()) {
        const std::optional<std::string>& text = (table.*language.column)(index - 1);
        // A cell inside the table can be empty too; it ends in the same error line, without a
        // second try in English.
        if (text) return *text;
    }
    engine::Debug::LogError("table error--GetText " + engine::text::ToString(index) + " " +
                            std::string(language.columnName));
    return {};
}

std::string Global::GetSp() { return std::string(SpriteFolder(Utils::GetLauguage())); }

std::int32_t Global::GetSubSeconds(engine::DateTime startTimer, engine::DateTime endTimer) {
    // Ticks fit in 62 bits, so the difference cannot overflow 64.
    std::int64_t ticks = endTimer.Ticks() - startTimer.Ticks();
    if (ticks < 0) ticks = -ticks;
    // A second has 10,000,000 ticks, and the division drops the rest: 19,999,999 ticks give 1.
    const std::int64_t seconds = ticks / 10'000'000;
    // Capped before the cast, because a gap above about 68 years does not fit in 32 bits.
    return seconds > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                              : static_cast<std::int32_t>(seconds);
}
