/*
 * Exercises the smaller static classes that share the preference store with GameData: skin
 * counters, coin, video and balance checks, open flags, and gift fragments with their refresh
 * time. In the PlayerData checks the sign of the argument decides the path: a negative amount is a
 * price tested against the balance, a positive one is a credit, and zero is refused. The return
 * value, the balance afterwards and the PropData flags are checked together, since a charge must
 * change all three. Store, flags and clock are global, so the fixture resets them around a test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/FakeDeviceClock.h"
#include "engine/text/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "state/GameData.h"
#include "state/GiftData.h"
#include "state/PlayerData.h"
#include "state/PropData.h"
#include "state/SkinData.h"
#include "state/data/GameDataRows.h"

namespace {

using engine::Decimal;
using engine::Prefs;
using state_test::Dec;

class SideStoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Prefs::Use(nullptr);
        // These statics outlive a test. Without the reset, a flag raised by an earlier charge
        // would look like the result of the current call.
        PropData::isCoinChange = PropData::isMoneyChange = PropData::isDiamoandChange = false;
    }
    void TearDown() override {
        Prefs::Use(nullptr);
        engine::SetDeviceClock(nullptr);
    }
};

TEST_F(SideStoresTest, skin_counters_use_their_keys_and_defaults) {
    EXPECT_EQ(SkinData::GetSkin(7), 5);
    EXPECT_EQ(SkinData::GetSkinCount(7), 0);
    SkinData::RewardSkin(3);
    SkinData::RewardSkin(3);
    // Two counters with nearly equal keys: "P_3" counts down from its default of 5, so two rewards
    // leave 3, while "P2" adds up from 0, so 4 and -1 also leave 3.
    EXPECT_EQ(Prefs::GetInt("P_3", -1), 3);
    SkinData::RewardGiftFragment(2, 4);
    SkinData::RewardGiftFragment(2, -1);
    EXPECT_EQ(Prefs::GetInt("P2", -1), 3);
    SkinData::SetCDData("cd");
    EXPECT_EQ(Prefs::GetString("CDData"), "cd");
}

TEST_F(SideStoresTest, video_claims_stop_at_zero) {
    engine::LogCapture log;
    Prefs::SetInt("P_1", 1);
    SkinData::RewardSkin(1);
    // The first claim takes the counter from 1 to 0. This second one leaves it at 0 and accounts
    // for the single Warning.
    SkinData::RewardSkin(1);
    EXPECT_EQ(SkinData::GetSkin(1), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

TEST_F(SideStoresTest, fragment_sum_saturates_instead_of_wrapping) {
    Prefs::SetInt("P0", std::numeric_limits<std::int32_t>::max() - 1);
    // The sum would be four above the int maximum; a wrapped result would be negative.
    SkinData::RewardGiftFragment(0, 5);
    EXPECT_EQ(SkinData::GetSkinCount(0), std::numeric_limits<std::int32_t>::max());
}

struct CoinCase {
    const char* name;
    std::int32_t coins;
    std::int32_t value;
    bool result;
    std::int32_t after;
    // True only for a charge that went through; a credit changes the coins without raising the
    // flag.
    bool flagged;
};

class CheckAddCoinTest : public SideStoresTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CheckAddCoinTest, credits_or_charges_the_coins) {
    const CoinCase& c = GetParam();
    GameData::SetCoin(c.coins);
    EXPECT_EQ(PlayerData::CheckAddCoin(c.value), c.result);
    EXPECT_EQ(GameData::Coin(), c.after);
    EXPECT_EQ(PropData::isCoinChange, c.flagged);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A price equal to the balance is still covered and leaves 0. The lowest int is the hard case: its
// price of 2147483648 has no positive int32 form, so plain negation overflows. Even the largest
// balance is one short of it, so it must be refused.
INSTANTIATE_TEST_SUITE_P(Cases, CheckAddCoinTest,
                         ::testing::Values(CoinCase{"price_above_balance", 40, -50, false, 40, false},
                                           CoinCase{"price_covered", 60, -50, true, 10, true},
                                           CoinCase{"exact_price", 50, -50, true, 0, true},
                                           CoinCase{"zero", 60, 0, false, 60, false},
                                           CoinCase{"credit", 60, 5, true, 65, false},
                                           CoinCase{"credit_saturates", kMax - 1, 9, true, kMax, false},
                                           CoinCase{"lowest_price", kMax, kMin, false, kMax, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideStoresTest, video_count_threshold_does_not_spend) {
    GameData::SetVideoCount(5);
    // A negative argument only asks whether the count is high enough: 5 covers 3 but not 6, and
    // nothing is deducted. A positive one is really added, which gives 7 at the end.
    EXPECT_TRUE(PlayerData::CheckAddVideoCount(-3));
    EXPECT_EQ(GameData::VideoCount(), 5);
    EXPECT_FALSE(PlayerData::CheckAddVideoCount(-6));
    EXPECT_FALSE(PlayerData::CheckAddVideoCount(0));
    EXPECT_TRUE(PlayerData::CheckAddVideoCount(2));
    EXPECT_EQ(GameData::VideoCount(), 7);
}

struct BalanceCase {
    const char* name;
    const char* userType;
    const char* cash;
    const char* diamond;
    // Applies to the Diamond balance, while val applies to Cash.
    std::int32_t value;
    const char* val;
    bool result;
    const char* cashAfter;
    const char* diamondAfter;
    bool moneyFlag;
    bool diamondFlag;
};

class CheckAddDiamondsTest : public SideStoresTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(CheckAddDiamondsTest, pays_with_the_users_own_balance) {
    const BalanceCase& c = GetParam();
    GameData::SetgetUserType(c.userType);
    GameData::SetCash(Dec(c.cash));
    GameData::SetDiamond(Dec(c.diamond));
    EXPECT_EQ(PlayerData::CheckAddDiamonds(c.value, Dec(c.val)), c.result);
    EXPECT_EQ(GameData::Cash(), Dec(c.cashAfter));
    EXPECT_EQ(GameData::Diamond(), Dec(c.diamondAfter));
    EXPECT_EQ(PropData::isMoneyChange, c.moneyFlag);
    EXPECT_EQ(PropData::isDiamoandChange, c.diamondFlag);
}

// The user type decides which balance can pay: dollar users pay val from Cash, robux users pay
// value from Diamond, and organic users are refused even with 50 against a price of 10. Credits do
// not depend on the type and raise no flag. In the last row val is a credit, so Cash gains 0.5 and
// the price of 4 is not taken from the 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAddDiamondsTest,
    ::testing::Values(
        BalanceCase{"dollar_price_above_cash", "dollar", "1.4", "0", 0, "-1.5", false, "1.4", "0", false, false},
        BalanceCase{"dollar_price_covered", "dollar", "2", "0", 0, "-1.5", true, "0.5", "0", true, false},
        BalanceCase{"robux_price_covered", "robux", "0", "20", -10, "0", true, "0", "10", false, true},
        BalanceCase{"robux_price_above_balance", "robux", "0", "9.99", -10, "0", false, "0", "9.99", false, false},
        BalanceCase{"organic_price", "organic", "5", "50", -10, "0", false, "5", "50", false, false},
        BalanceCase{"both_zero", "dollar", "5", "5", 0, "0", false, "5", "5", false, false},
        BalanceCase{"game_currency_credit", "organic", "0", "1", 5, "0", true, "0", "6", false, false},
        // A cash credit reaches the cash balance instead of being dropped.
        BalanceCase{"cash_credit", "dollar", "1", "0", 0, "1.5", true, "2.5", "0", false, false},
        BalanceCase{"cash_credit_with_currency_price", "robux", "0", "10", -4, "0.5", true, "0.5", "10", false,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideStoresTest, open_flags_follow_the_launcher_ids) {
    EXPECT_FALSE(PlayerData::CheckOpenFlg(1));
    PlayerData::IDFlgList = {4, 9, 4};
    PlayerData::OpenFlgList = {true, false};
    // Id 4 is listed twice, and its second place has no matching flag. Getting true shows that the
    // first match decides.
    EXPECT_TRUE(PlayerData::CheckOpenFlg(4));
    EXPECT_FALSE(PlayerData::CheckOpenFlg(9));
    PlayerData::IDFlgList = {1};
    PlayerData::OpenFlgList = {};
    EXPECT_FALSE(PlayerData::CheckOpenFlg(1));  // a flag list shorter than the ids reads as closed
    // The fixture does not reset these static lists.
    PlayerData::IDFlgList.clear();
}

TEST_F(SideStoresTest, gift_fragment_counts_by_id) {
    Prefs::SetInt("GiftFragment-3", 8);
    EXPECT_EQ(GiftData::GetGiftFragmentCount(3), 8);
    EXPECT_EQ(GiftData::GetGiftFragmentCount(4), 0);
}

TEST_F(SideStoresTest, refresh_time_defaults_to_two_hours_ago_in_local_ticks) {
    auto clock = std::make_shared<engine::testing::FakeDeviceClock>();
    // A zone three hours off UTC makes local and UTC ticks differ, so a default computed from UTC
    // would fail.
    clock->SetZoneOffsetMs(3 * 3600000);
    engine::SetDeviceClock(clock);
    const std::int64_t local = engine::DateTime::Now().Ticks();
    // Ticks are 100 ns, so two hours are 7200 * 10000000 = 72000000000 of them. The exact
    // comparison works only because the fake clock stands still between the two reads.
    EXPECT_EQ(GiftData::LastRefreshTime(), local - 2 * 3600 * 10000000LL);
    EXPECT_FALSE(Prefs::HasKey("LastRefreshTime"));
    GiftData::SetLastRefreshTime(638000000000000000);
    // Kept as text because the tick count is far beyond the range of a stored 32-bit int.
    EXPECT_EQ(Prefs::GetString("LastRefreshTime"), "638000000000000000");
    EXPECT_EQ(GiftData::LastRefreshTime(), 638000000000000000);
}

TEST_F(SideStoresTest, refresh_time_that_is_no_number_reads_the_default_with_an_error_line) {
    auto clock = std::make_shared<engine::testing::FakeDeviceClock>();
    engine::SetDeviceClock(clock);
    engine::LogCapture log;
    Prefs::SetString("LastRefreshTime", "soon");
    EXPECT_EQ(GiftData::LastRefreshTime(), engine::DateTime::Now().Ticks() - 2 * 3600 * 10000000LL);
    // Unreadable text gives the same default as a missing key, but with one log line naming the
    // key.
    EXPECT_EQ(log.CountContaining("LastRefreshTime"), 1u);
}

}  // namespace
