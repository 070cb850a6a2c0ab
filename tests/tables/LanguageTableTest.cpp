// The shipped language table, read through its reader's 21 language accessors: every text number the screens ask
// for exists in every language, is translated, and keeps the placeholders the tip display fills in.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tables/GiftFragmentRescouseList.h"
#include "tables/LangRescousList.h"
#include "tables/LauncherRescouseList.h"
#include "tables/ReminderSetList.h"
#include "tables/TabelSkinList.h"
#include "tests/tables/TablesFixture.h"

namespace {

using Column = const std::optional<std::string>& (LangRescousList::*)(std::int32_t) const;

// Every language column after English, in record order.
const std::vector<std::pair<const char*, Column>> kTranslations = {
    {"fr", &LangRescousList::fr}, {"it", &LangRescousList::it}, {"es", &LangRescousList::es},
    {"th", &LangRescousList::th}, {"jp", &LangRescousList::jp}, {"pt", &LangRescousList::pt},
    {"id", &LangRescousList::id}, {"de", &LangRescousList::de}, {"zu", &LangRescousList::zu},
    {"ar", &LangRescousList::ar}, {"vn", &LangRescousList::vn}, {"bn", &LangRescousList::bn},
    {"am", &LangRescousList::am}, {"my", &LangRescousList::my}, {"hi", &LangRescousList::hi},
    {"af", &LangRescousList::af}, {"ur", &LangRescousList::ur}, {"sw", &LangRescousList::sw},
    {"fa", &LangRescousList::fa}, {"tr", &LangRescousList::tr}};

// The highest text number a screen asks for.
constexpr std::int32_t kHighestText = 210;

// Texts that may read as in English: the loan word German uses on the level counter (text 2).
const std::set<std::pair<std::int32_t, std::string>> kSameAsEnglish = {{2, "de"}};

const std::vector<std::string> kTipPlaceholders = {
    "\\money_redeem", "\\lackmoney_redeem", "\\target_complete%", "\\target_uncomplete%",
    "\\level_complete", "\\level_lack", "\\admoney_redeem", "\\money_get",
    "\\ranking", "\\player_ad ", "\\payment_ad", "\\real_prize"};

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// How often each placeholder stands in a text: the tip placeholders, any other backslash word or "{0}" item, and
// "\player_ad" without its blank (which the display would leave in the text).
std::map<std::string, std::size_t> Placeholders(const std::string& text) {
    std::map<std::string, std::size_t> found;
    for (const std::string& p : kTipPlaceholders)
        if (std::size_t n = CountOf(text, p)) found[p] = n;
    static const std::regex generic(R"(\\[A-Za-z_]+%?|\{\d+(?::[^}]*)?\})");
    for (std::sregex_iterator it(text.begin(), text.end(), generic), end; it != end; ++it) {
        const std::string token = it->str();
        bool tip = false;
        for (const std::string& p : kTipPlaceholders) tip = tip || p == token || p == token + " ";
        if (!tip) ++found[token];
    }
    if (std::size_t bare = CountOf(text, "\\player_ad") - CountOf(text, "\\player_ad ")) found["\\player_ad"] = bare;
    return found;
}

bool HasLatinLetter(const std::string& text) {
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

bool Blank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}

using LanguageTable = TablesTest;

TEST_F(LanguageTable, every_text_number_is_translated_in_every_language_with_its_placeholders) {
    const LangRescousList& lang = LangRescousList::inst();
    ASSERT_FALSE(lang.failed()) << lang.error();
    ASSERT_GE(lang.DataCount(), kHighestText);
    for (std::int32_t r = 0; r < lang.DataCount(); ++r) {
        const std::int32_t text = r + 1;
        SCOPED_TRACE("text " + std::to_string(text));
        EXPECT_EQ(lang.index(r), text) << "row n - 1 holds text n";
        EXPECT_FALSE(Blank(lang.des(r)));
        const std::optional<std::string>& en = lang.en(r);
        ASSERT_FALSE(Blank(en));
        const auto want = Placeholders(*en);
        for (const auto& [code, column] : kTranslations) {
            const std::optional<std::string>& t = (lang.*column)(r);
            if (Blank(t)) {
                ADD_FAILURE() << code << " is empty";
                continue;
            }
            if (HasLatinLetter(*en) && !kSameAsEnglish.contains({text, code})) {
                EXPECT_NE(*t, *en) << code << " is the English text";
            }
            EXPECT_EQ(Placeholders(*t), want) << code << ": " << *t;
        }
    }
}

TEST_F(LanguageTable, names_and_tips_translate_what_their_tables_say) {
    const LangRescousList& lang = LangRescousList::inst();
    ASSERT_GE(lang.DataCount(), kHighestText);
    auto english = [&](std::int32_t text) { return lang.en(text - 1).value_or(""); };
    const auto tips = ReminderSetList::inst().Rows();
    for (std::size_t n = 0; n < tips.size(); ++n)  // a row's position is its tip number
        EXPECT_EQ(english(static_cast<std::int32_t>(n) + 166), tips[n]->Tip_English.value_or("")) << "tip " << n;
    for (const auto& gift : GiftFragmentRescouseList::inst().Rows())
        EXPECT_EQ(english(gift->Id + 95), gift->Name.value_or("")) << "gift " << gift->Id;
    const auto skins = TabelSkinList::inst().Rows();
    for (std::size_t r = 0; r < skins.size() && r < 30; ++r)
        EXPECT_EQ(english(106 + static_cast<std::int32_t>(r)), skins[r]->title.value_or("")) << "skin row " << r;
    const LauncherRescouseList& launchers = LauncherRescouseList::inst();
    for (std::int32_t i = 0; i < launchers.DataCount() && i < 14; ++i)
        EXPECT_EQ(english(188 + i), launchers.desc(i).value_or("")) << "launcher " << i;
}

}  // namespace
