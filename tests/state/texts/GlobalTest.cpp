/*
 * Tests how Global picks texts and the sprite folder by device language, and its fixed English
 * number format. A small generated table replaces the real one, and a fake device bridge supplies
 * the locale. Since each cell names its own column and row, a wrong lookup shows in the compared
 * string.
 */
#include "state/Global.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/text/Decimal.h"

namespace {

// The column names of the table, which are not always the device codes: Indonesian, Japanese and
// Vietnamese are reported as "in", "ja" and "vi".
constexpr const char* kColumns[] = {"en", "fr", "it", "es", "th", "jp", "pt", "id", "de", "zu", "ar",
                                    "vn", "bn", "am", "my", "hi", "af", "ur", "sw", "fa", "tr"};

// Two texts; every cell is "<column>-<text number>", so a test sees which row and column were read.
std::string FixtureTable() {
    std::string json = "{\"list\": [";
    for (int n = 1; n <= 2; ++n) {
        // The comma goes before each row but the first, as JSON allows none after the last.
        json += n == 1 ? "{" : ",{";
        json += "\"index\": " + std::to_string(n) + ", \"des\": \"note\"";
        for (const char* column : kColumns) {
            json += std::string(", \"") + column + "\": \"" + column + "-" + std::to_string(n) + "\"";
        }
        json += "}";
    }
    return json + "]}";
}

class GlobalTest : public ::testing::Test {
protected:
    // Runs once per suite, including the language suite derived from this class, and before any
    // test asks for a text.
    static void SetUpTestSuite() {
        engine::Resources::Register<engine::TextAsset>(
            "Table/table/LangRescous", std::make_shared<engine::TextAsset>("LangRescous", FixtureTable()));
    }
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        // Each test gets its own bridge, so a locale or failure set in one cannot reach the next.
        engine::SetDeviceBridge(bridge);
    }
    void TearDown() override { engine::SetDeviceBridge(nullptr); }

    std::shared_ptr<engine::testing::FakeDeviceBridge> bridge =
        std::make_shared<engine::testing::FakeDeviceBridge>();
};

struct LanguageCase {
    const char* language;  // as the platform reports it
    const char* text1;     // GetText(1)
    const char* folder;    // GetSp()
};

class GlobalLanguageTest : public GlobalTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(GlobalLanguageTest, text_and_sprite_folder_follow_the_device_language) {
    const LanguageCase& c = GetParam();
    bridge->locale = {c.language, ""};
    EXPECT_EQ(Global::GetText(1), c.text1);
    EXPECT_EQ(Global::GetSp(), c.folder);
}

// Text and pictures are chosen separately: "es" has Spanish texts with the English folder, while
// "sp" has English texts with its own folder. Column names such as "id" and "jp" are not accepted
// as device codes and give English. Case does not matter, so "IN" works like "in".
INSTANTIATE_TEST_SUITE_P(
    Languages, GlobalLanguageTest,
    ::testing::Values(
        // The three codes whose column has another name.
        LanguageCase{"in", "id-1", "UI/lang/id/"}, LanguageCase{"ja", "jp-1", "UI/lang/jp/"},
        LanguageCase{"vi", "vn-1", "UI/lang/vi/"},
        // Spanish texts, English pictures (no Spanish picture folder for a device code).
        LanguageCase{"es", "es-1", "UI/lang/en/"},
        LanguageCase{"am", "am-1", "UI/lang/am/"}, LanguageCase{"th", "th-1", "UI/lang/th/"},
        LanguageCase{"bn", "bn-1", "UI/lang/bn/"}, LanguageCase{"ur", "ur-1", "UI/lang/ur/"},
        LanguageCase{"it", "it-1", "UI/lang/it/"}, LanguageCase{"tr", "tr-1", "UI/lang/tr/"},
        LanguageCase{"af", "af-1", "UI/lang/af/"}, LanguageCase{"sw", "sw-1", "UI/lang/sw/"},
        LanguageCase{"my", "my-1", "UI/lang/my/"}, LanguageCase{"fr", "fr-1", "UI/lang/fr/"},
        LanguageCase{"zu", "zu-1", "UI/lang/zu/"}, LanguageCase{"de", "de-1", "UI/lang/de/"},
        LanguageCase{"ar", "ar-1", "UI/lang/ar/"}, LanguageCase{"pt", "pt-1", "UI/lang/pt/"},
        LanguageCase{"fa", "fa-1", "UI/lang/fa/"}, LanguageCase{"hi", "hi-1", "UI/lang/hi/"},
        LanguageCase{"en", "en-1", "UI/lang/en/"},
        // Languages without a column, and the platform's spellings.
        LanguageCase{"zh", "en-1", "UI/lang/en/"}, LanguageCase{"cn", "en-1", "UI/lang/en/"},
        LanguageCase{"id", "en-1", "UI/lang/en/"}, LanguageCase{"jp", "en-1", "UI/lang/en/"},
        LanguageCase{"sp", "en-1", "UI/lang/sp/"}, LanguageCase{"", "en-1", "UI/lang/en/"},
        LanguageCase{"IN", "id-1", "UI/lang/id/"}, LanguageCase{"Ja", "jp-1", "UI/lang/jp/"}),
    [](const auto& info) {
        // Test names must be unique and not empty, so the row index is appended and the empty code
        // gets a word of its own.
        std::string name = info.param.language;
        return name.empty() ? std::string("empty") : name + "_" + std::to_string(info.index);
    });

TEST_F(GlobalTest, text_numbers_start_at_one) {
    bridge->locale = {"fr", "FR"};
    EXPECT_EQ(Global::GetText(1), "fr-1");
    EXPECT_EQ(Global::GetText(2), "fr-2");
}

// The table has texts 1 and 2, so 0, 3 and -5 lie just below, just above and far outside. Each
// gives empty text and one error line, hence the count of three.
TEST_F(GlobalTest, a_number_without_a_row_gives_empty_text_and_a_table_error) {
    engine::LogCapture log;
    EXPECT_EQ(Global::GetText(0), "");
    EXPECT_EQ(Global::GetText(3), "");
    EXPECT_EQ(Global::GetText(-5), "");
    EXPECT_EQ(log.CountContaining("table error--GetText"), 3u);
}

// The locale changes between calls within one test, so a cached language would fail here.
TEST_F(GlobalTest, the_device_language_is_asked_at_every_call) {
    bridge->locale = {"de", "DE"};
    EXPECT_EQ(Global::GetText(2), "de-2");
    bridge->locale = {"tr", "TR"};
    EXPECT_EQ(Global::GetText(2), "tr-2");
    EXPECT_EQ(Global::GetSp(), "UI/lang/tr/");
}

// The bridge reports a failure instead of a locale. Both lookups must still answer in English.
TEST_F(GlobalTest, an_unreadable_locale_falls_back_to_english_with_an_error_line) {
    engine::LogCapture log;
    bridge->Fail(engine::BridgeQuery::Locale, "no locale");
    EXPECT_EQ(Global::GetText(1), "en-1");
    EXPECT_EQ(Global::GetSp(), "UI/lang/en/");
    EXPECT_TRUE(log.Contains("GetLauguage error"));
}

// The format is tied to en-US and ignores the German locale set here. Text that is not wholly a
// number, such as "2,75x", gives no value.
TEST_F(GlobalTest, lang_en_prints_a_point_whatever_the_device_region) {
    bridge->locale = {"de", "DE"};  // a region that writes decimal commas
    EXPECT_EQ(Global::lang_en.ToString(*engine::Decimal::Parse("1234.5")), "1234.5");
    EXPECT_EQ(Global::lang_en.ToString(0.25, "0.00"), "0.25");
    EXPECT_EQ(Global::lang_en.ParseDecimal("2.75"), engine::Decimal::Parse("2.75"));
    EXPECT_FALSE(Global::lang_en.ParseDecimal("2,75x").has_value());
    EXPECT_EQ(Global::lang_en.Name(), "en-US");
}

}  // namespace
