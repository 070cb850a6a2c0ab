/*
 * Runs the shared key table against the preference store, then covers what a table row cannot
 * express: money rounding and clamping, MoneyGet's text form, and the OffLine default that moves
 * with the clock. Values go in through the GameData setters and are checked twice, once raw
 * through Prefs and once through the getter. That way a wrong encoding shows up even when setter
 * and getter agree with each other. The tests share one global store, so they depend on the
 * fixture resetting it around them.
 */
#include "state/GameData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/FakeDeviceClock.h"
#include "engine/time/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "state/data/GameDataRows.h"

namespace {

using engine::Decimal;
using engine::Prefs;
using state_test::AllKeyRows;
using state_test::Dec;
using state_test::KeyRow;

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Prefs::Use(nullptr);
    }
    void TearDown() override { Prefs::Use(nullptr); }
};

std::string RowName(const ::testing::TestParamInfo<KeyRow>& info) { return info.param.property; }

class GameDataKeyTest : public GameDataTest, public ::testing::WithParamInterface<KeyRow> {};

// Needs no fixture, since it reads only the names in the rows and never calls their lambdas. A set
// drops duplicates, so two rows sharing a key would give 73 keys for 74 rows.
TEST(GameDataKeyTable, lists_74_properties_over_74_distinct_keys) {
    std::set<std::string> keys;
    std::set<std::string> properties;
    for (const auto& row : AllKeyRows()) {
        keys.insert(row.key);
        properties.insert(row.property);
    }
    EXPECT_EQ(AllKeyRows().size(), 74u);
    EXPECT_EQ(keys.size(), 74u);
    EXPECT_EQ(properties.size(), 74u);
}

TEST_P(GameDataKeyTest, fresh_store_reads_the_default_without_writing) {
    const KeyRow& row = GetParam();
    if (row.property == "OffLine") GTEST_SKIP() << "its default is the network clock's";
    EXPECT_EQ(row.read(), row.defaultText);
    // Reading a default must not store it, or the key would look as if the player had set it.
    EXPECT_FALSE(Prefs::HasKey(row.key));
}

TEST_P(GameDataKeyTest, write_lands_under_its_key_with_its_kind) {
    const KeyRow& row = GetParam();
    row.writeSample();
    // Looks at the stored value itself, past the getter. Find gives a null pointer for an absent
    // key, so the assert has to come before the pointer is used.
    const engine::PrefValue* stored = Prefs::Store().Find(row.key);
    ASSERT_NE(stored, nullptr) << row.key;
    EXPECT_EQ(static_cast<int>(stored->index()), row.kind);
    EXPECT_EQ(*stored, row.sampleStored);
    EXPECT_EQ(row.read(), row.sampleText);
}

TEST_P(GameDataKeyTest, value_of_another_kind_reads_the_default) {
    const KeyRow& row = GetParam();
    if (row.property == "OffLine") GTEST_SKIP() << "its default is the network clock's";
    // Stores the kind the getter does not expect. "77" could be parsed as a number and 77 could be
    // printed as text, so getting the default proves that no conversion takes place.
    if (row.kind == state_test::kText) {
        Prefs::SetInt(row.key, 77);
    } else {
        Prefs::SetString(row.key, "77");
    }
    EXPECT_EQ(row.read(), row.defaultText);
}

INSTANTIATE_TEST_SUITE_P(AllKeys, GameDataKeyTest, ::testing::ValuesIn(AllKeyRows()), RowName);

TEST_F(GameDataTest, every_property_keeps_its_own_value_when_all_are_written) {
    const auto rows = AllKeyRows();
    // All rows are written before the first is read. If two properties shared a key, the earlier
    // one would now return the later one's sample.
    for (const auto& row : rows) row.writeSample();
    for (const auto& row : rows) EXPECT_EQ(row.read(), row.sampleText) << row.property;
}

struct MoneyCase {
    const char* name;
    bool cash;  // else Diamond
    const char* written;
    // The raw int in the store: the amount times 100000 for Cash and times 100 for Diamond.
    std::int32_t stored;
    const char* readBack;
    bool saturates;
};

class GameDataMoneyTest : public GameDataTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(GameDataMoneyTest, scaled_int_rounds_half_to_even_and_saturates_at_the_int_range) {
    const MoneyCase& c = GetParam();
    engine::LogCapture log;
    const Decimal value = Dec(c.written);
    if (c.cash) {
        GameData::SetCash(value);
    } else {
        GameData::SetDiamond(value);
    }
    const char* key = c.cash ? "Cash" : "Diamond";
    // The fallback of -1 tells a missing key from a stored 0, which one of the cases expects.
    EXPECT_EQ(Prefs::GetInt(key, -1), c.stored);
    EXPECT_EQ((c.cash ? GameData::Cash() : GameData::Diamond()).ToString(), c.readBack);
    EXPECT_EQ(log.Count(engine::LogType::Error), c.saturates ? 1u : 0u);
    if (c.saturates) {
        EXPECT_TRUE(log.Contains(key));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, GameDataMoneyTest,
    ::testing::Values(MoneyCase{"cash_five_places", true, "1.234567", 123457, "1.23457", false},
                      MoneyCase{"cash_half_to_even_down", true, "0.000005", 0, "0", false},
                      MoneyCase{"cash_half_to_even_up", true, "0.000015", 2, "0.00002", false},
                      MoneyCase{"cash_negative", true, "-1.5", -150000, "-1.5", false},
                      MoneyCase{"cash_top_of_range", true, "21474.83647", 2147483647, "21474.83647", false},
                      MoneyCase{"cash_above_range", true, "21474.83648", 2147483647, "21474.83647", true},
                      MoneyCase{"cash_below_range", true, "-21474.83649", -2147483647 - 1, "-21474.83648", true},
                      MoneyCase{"cash_far_beyond_decimal_product", true, "79228162514264337593543950335",
                                2147483647, "21474.83647", true},
                      MoneyCase{"diamond_tie_to_even_down", false, "0.125", 12, "0.12", false},
                      MoneyCase{"diamond_tie_to_even_up", false, "0.135", 14, "0.14", false},
                      MoneyCase{"diamond_two_places", false, "3.999", 400, "4", false},
                      MoneyCase{"diamond_above_range", false, "21474836.48", 2147483647, "21474836.47", true},
                      MoneyCase{"diamond_below_range", false, "-99999999", -2147483647 - 1, "-21474836.48", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, money_get_is_en_us_decimal_text) {
    GameData::SetMoneyGet(Dec("12.5"));
    EXPECT_EQ(Prefs::GetString("MoneyGet"), "12.5");
    EXPECT_EQ(GameData::MoneyGet(), Dec("12.5"));
    GameData::SetMoneyGet(Dec("0.10"));
    EXPECT_EQ(Prefs::GetString("MoneyGet"), "0.10");  // the decimal keeps its scale
}

TEST_F(GameDataTest, money_get_that_is_no_decimal_reads_zero_with_an_error_line) {
    engine::LogCapture log;
    Prefs::SetString("MoneyGet", "12,5,x");
    EXPECT_EQ(GameData::MoneyGet(), Decimal{});
    EXPECT_EQ(log.CountContaining("MoneyGet"), 1u);
}

TEST_F(GameDataTest, off_line_default_is_the_network_time_taken_at_each_read) {
    auto clock = std::make_shared<engine::testing::FakeDeviceClock>();
    engine::SetDeviceClock(clock);
    engine::SetDeviceBridge(std::make_shared<engine::testing::FakeDeviceBridge>());
    // A network reading of 2026-12-20 05:00:00 UTC taken 2,600 s of uptime ago, as the clock stores it.
    clock->SetUptimeMs(3600000);
    Prefs::SetString("networkTime", "1797742800000");
    Prefs::SetString("lastGetNetworkTimeMills", "1000000");
    // Stored time plus the uptime since the reading: 3600000 - 1000000 = 2600000 ms, and
    // 1797742800000 + 2600000 = 1797745400000.
    EXPECT_EQ(GameData::OffLine(), "1797745400000");
    clock->Advance(5000);
    EXPECT_EQ(GameData::OffLine(), "1797745405000");
    EXPECT_FALSE(Prefs::HasKey("OffLine"));
    // Once a value is stored it wins over the clock.
    GameData::SetOffLine("1797700000000");
    EXPECT_EQ(GameData::OffLine(), "1797700000000");
    // The fixture resets only Prefs, so the global bridge and clock are removed here.
    engine::SetDeviceBridge(nullptr);
    engine::SetDeviceClock(nullptr);
}

}  // namespace
