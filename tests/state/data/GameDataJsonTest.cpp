/*
 * Checks how stored preference text becomes int lists, typed records and JSON trees, and what is
 * kept when the text cannot be read. The tests write through GameData setters or Prefs, read back
 * through GameDataJson by key name, then look at the raw store and the captured log. Unreadable
 * text shows in three places: the caller gets an empty result, the text is copied under the key
 * plus ".bad", and a log line appears. The store is global, so the fixture resets it before and
 * after a test to keep such copies out of the next case.
 */
#include "state/GameDataJson.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "state/GameData.h"

namespace {

using engine::Prefs;

class GameDataJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Prefs::Use(nullptr);
    }
    void TearDown() override { Prefs::Use(nullptr); }
};

struct ListCase {
    const char* name;
    const char* stored;
    std::vector<std::int32_t> expected;
    // Picks the expected side effects: true wants a ".bad" copy and one Error line, false wants
    // neither.
    bool unreadable;
};

class IntListTest : public GameDataJsonTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(IntListTest, reads_the_list_or_keeps_unreadable_text_aside) {
    const ListCase& c = GetParam();
    engine::LogCapture log;
    GameData::SetFireUnlock(c.stored);
    EXPECT_EQ(GameDataJson::ReadIntList("FireUnlock"), c.expected);
    EXPECT_EQ(Prefs::HasKey("FireUnlock.bad"), c.unreadable);
    if (c.unreadable) {
        EXPECT_EQ(Prefs::GetString("FireUnlock.bad"), c.stored);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
        EXPECT_EQ(GameData::FireUnlock(), c.stored);  // the key itself is not touched
    } else {
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    }
}

// Empty, blank and null texts count as an empty list, not as unreadable. 4294967296 is 2^32 and
// would become 0 if cut to 32 bits. 18446744073709551615 is 2^64-1 and would become -1 as a signed
// 64-bit value, which then passes an int32 range check.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntListTest,
    ::testing::Values(ListCase{"empty", "", {}, false}, ListCase{"null", "null", {}, false},
                      ListCase{"blank", "  ", {}, false}, ListCase{"three", "[1,2,3]", {1, 2, 3}, false},
                      ListCase{"spaced", " [ -4 , 2147483647 ] ", {-4, 2147483647}, false},
                      ListCase{"empty_list", "[]", {}, false}, ListCase{"cut_short", "[1,2", {}, true},
                      ListCase{"object", "{\"a\":1}", {}, true}, ListCase{"fraction", "[1.5]", {}, true},
                      ListCase{"too_big", "[4294967296]", {}, true},
                      ListCase{"wraps_if_read_signed", "[18446744073709551615]", {}, true},
                      ListCase{"text_item", "[\"1\"]", {}, true},
                      ListCase{"garbage", "\x01\xff", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataJsonTest, unreadable_text_is_copied_once_and_reported_once) {
    engine::LogCapture log;
    GameData::SetExchangeList("[1,");
    EXPECT_TRUE(GameDataJson::ReadIntList("ExchangeList").empty());
    EXPECT_TRUE(GameDataJson::ReadIntList("ExchangeList").empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(Prefs::GetString("ExchangeList.bad"), "[1,");
    // A new unreadable text replaces the copy and is reported again.
    GameData::SetExchangeList("[2,");
    EXPECT_TRUE(GameDataJson::ReadIntList("ExchangeList").empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(Prefs::GetString("ExchangeList.bad"), "[2,");
}

TEST_F(GameDataJsonTest, int_list_text_reads_back) {
    GameData::SetGameCurrencyExchangeList(GameDataJson::IntListText({3, 0, -7}));
    EXPECT_EQ(GameData::GameCurrencyExchangeList(), "[3,0,-7]");
    EXPECT_EQ(GameDataJson::ReadIntList("GameCurrencyExchangeList"), (std::vector<std::int32_t>{3, 0, -7}));
}

TEST_F(GameDataJsonTest, a_record_reader_that_throws_falls_back_and_keeps_the_text) {
    engine::LogCapture log;
    GameData::SetOrderData("[{\"Stall\":\"x\"}]");
    // The text is valid JSON, so only the reader refuses it. Its exception must not escape
    // ReadWith, and its message must reach the log.
    auto orders = GameDataJson::ReadWith<int>("OrderData", [](const std::string&) -> int {
        throw std::runtime_error("Stall is no number");
    });
    EXPECT_FALSE(orders.has_value());
    EXPECT_EQ(Prefs::GetString("OrderData.bad"), "[{\"Stall\":\"x\"}]");
    EXPECT_TRUE(log.Contains("Stall is no number"));

    GameData::SetOrderData("[]");
    // Returning the length shows that the reader receives the stored text itself: "[]" has two
    // characters, hence 2.
    auto good = GameDataJson::ReadWith<int>("OrderData", [](const std::string& text) {
        return static_cast<int>(text.size());
    });
    EXPECT_EQ(good, 2);
}

TEST_F(GameDataJsonTest, read_tree_gives_the_tree_or_nothing) {
    Prefs::SetString("GameCtlData", "{\"lastLevel\":4}");
    auto tree = GameDataJson::ReadTree("GameCtlData");
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ((*tree)["lastLevel"], 4);
    // A missing key is not unreadable text: it gives no tree and leaves no copy.
    EXPECT_FALSE(GameDataJson::ReadTree("absent").has_value());
    EXPECT_FALSE(Prefs::HasKey("absent.bad"));
}

}  // namespace
