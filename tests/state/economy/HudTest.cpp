// The currency bar and the chest progress, built as the game scene builds them.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/EconomyHud.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/text/Decimal.h"
#include "engine/ui/RectTransform.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/GameConfigController.h"
#include "state/BonusManager.h"
#include "state/GameData.h"
#include "state/PropData.h"

namespace {

using engine::Decimal;

// Going through text keeps the digits and the scale exactly as written, which the display tests
// depend on. The parse result is used unchecked, so the text must be a valid number.
Decimal D(const char* text) {
    return *Decimal::Parse(text);
}

// A missing image or an image without a sprite gives an empty name, so a comparison fails instead
// of crashing.
std::string SpriteName(const engine::Image* image) {
    return image && image->sprite ? image->sprite->name() : "";
}

// Builds cash targets with ids counted up from 1; the amount goes into both number columns of the
// row.
std::shared_ptr<TableRows<CashTarget>> CashRows(std::initializer_list<int> amounts) {
    auto rows = std::make_shared<TableRows<CashTarget>>();
    int id = 1;
    for (int amount : amounts) rows->push_back(std::make_shared<CashTarget>(CashTarget{id++, amount, "Cash", amount}));
    return rows;
}

// "Canvas/Homepage" with the tips and the currency bar; `before` runs on the store before the scene is built.
class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        // Tips are collected as plain text in place of being shown, so a test can count them and
        // read their wording.
        GameConfigController::DefaultSeams().tips = [this](std::int32_t, const std::string& text, std::int32_t,
                                                           std::int32_t, float,
                                                           const std::optional<std::string>&) { tips.push_back(text); };
        engine::GameObject* hostObject = engine::GameObject::Create("MinkrestCanvas");
        // Loading the "hud" scene must not destroy the object that InstHost has been given.
        engine::Object::DontDestroyOnLoad(hostObject);
        Tsrn::InstHost::SetObject(hostObject);
        // This only registers the builder. It runs when Load loads the scene, so parts is empty
        // until then.
        engine::SceneManager::RegisterScene("hud", [this] {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            engine::GameObject* home = engine::GameObject::Create("Homepage");
            home->AddComponent<engine::RectTransform>();
            home->transform()->SetParent(canvas->transform(), false);
            BuildTipPanel(canvas, home);
            parts = BuildCurrencyBar(home);
        });
    }
    // Stored values, user type and tables have to be set before this call, because the bar reads
    // them while it starts up. The step gives the new components their first frame.
    void Load() {
        ASSERT_TRUE(host.LoadScene("hud"));
        host.StepFrame();
        ASSERT_NE(parts.bar, nullptr);
    }
    // Valid after Load only, since parts.bar is null before the scene is built.
    PropData& bar() { return *parts.bar; }
    BonusManager& chests() { return *parts.chests; }

    // A frame counts as 0.1 seconds, so a 0.6-second animation spans six frames.
    engine::testing::HeadlessHost host{{.frameSeconds = 0.1}};
    CurrencyBarParts parts;
    std::vector<std::string> tips;
};

TEST(NumToStringTest, short_coin_forms) {
    // Below 100000 the number is written out, and negative numbers are too. Above that one decimal
    // is kept and the rest is cut off, not rounded: 123456 gives 123.4K, and 999999 gives 999.9K
    // rather than 1000.0K.
    const std::vector<std::pair<std::int32_t, const char*>> rows = {
        {0, "0"},          {99999, "99999"},  {100000, "100.0K"},   {123456, "123.4K"}, {999999, "999.9K"},
        {1000000, "1.0M"}, {2500000, "2.5M"}, {INT_MAX, "2147.4M"}, {-5, "-5"}};
    for (const auto& [coins, text] : rows) EXPECT_EQ(PropData::NumToString(coins), text) << coins;
}

struct AdvanceCase {
    const char* name;
    const char* cash;
    // Index, from 0, of the target row the player is working towards.
    std::int32_t stall;
    std::int32_t threshold;  // afterwards
    std::int32_t stallAfter;
    // One tip is expected for each target passed.
    std::size_t tips;
};

class TargetAdvanceTest : public HudTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(TargetAdvanceTest, the_threshold_follows_the_covered_targets) {
    const AdvanceCase& c = GetParam();
    GameData::SetgetUserType("dollar");
    GameConfigController::Instance().cash_target.list = CashRows({5, 10, 20});
    GameData::SetCash(D(c.cash));
    GameData::SetStallValue(c.stall);
    // A value that no row holds, so a case where the threshold is left alone can be told from one
    // where it was set.
    GameData::SetCurrentMinimumThreshold(-1);
    Load();
    EXPECT_EQ(GameData::CurrentMinimumThreshold(), c.threshold) << c.name;
    EXPECT_EQ(GameData::StallValue(), c.stallAfter) << c.name;
    EXPECT_EQ(tips.size(), c.tips) << c.name;
}

// Cash 12 covers 5 and 10, so the index moves 0, 1, 2 with two tips and stops at 20. Cash 25
// covers 20 as well, but that is the last row, so the result is the same. Cash 3 covers nothing
// and still sets the threshold to 5. An index outside the rows, 3 of 3 or -2, leaves both index
// and threshold untouched.
INSTANTIATE_TEST_SUITE_P(Cases, TargetAdvanceTest,
                         ::testing::Values(AdvanceCase{"cash_12", "12", 0, 20, 2, 2},
                                           AdvanceCase{"cash_25_last_row", "25", 0, 20, 2, 2},
                                           AdvanceCase{"cash_3_first_row", "3", 0, 5, 0, 0},
                                           AdvanceCase{"stall_at_the_row_count", "25", 3, -1, 3, 0},
                                           AdvanceCase{"stall_below_0", "25", -2, -1, -2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, robux_targets_advance_up_to_the_level_row_of_the_shipped_table) {
    GameData::SetgetUserType("robux");
    // 25000 is more than the final threshold of 20000, so the balance is not what ends the advance
    // at index 4.
    GameData::SetDiamond(D("25000"));
    Load();
    EXPECT_EQ(GameData::CurrentMinimumThreshold(), 20000);
    EXPECT_EQ(GameData::StallValue(), 4);
    EXPECT_EQ(tips.size(), 4u);
    ASSERT_FALSE(tips.empty());
    // The text holds a single backslash; the placeholder is expected in the tip unreplaced.
    EXPECT_EQ(tips[0], "Target reached! Your next target is \\money_redeem.");
}

TEST_F(HudTest, texts_at_creation_and_after_a_flag) {
    GameData::SetgetUserType("dollar");
    GameData::SetCoin(123456);
    GameData::SetCash(D("1.29999"));
    GameData::SetNumberPoint(2);
    GameData::SetCompleteLevel(7);
    Load();
    // At creation the bar uses the short coin form and drops the trailing zero of the money. After
    // a change flag it writes the coins in full and the money with both decimals: 1.29999 becomes
    // 1.3 first and 1.30 later.
    EXPECT_EQ(bar().m_gold->text, "123.4K");
    EXPECT_EQ(bar().m_diamonds->text, "1.3");
    // The level shown is the one being played, one more than the completed count.
    EXPECT_EQ(bar().m_level->text, "Level 8");
    EXPECT_EQ(bar().m_BounsText->text, "Chest bonus");
    EXPECT_EQ(PropData::ins.Get(), &bar());
    // The flags ask for a refresh on the next frame. A dollar bar handles and clears the coin and
    // money flags.
    PropData::isCoinChange = PropData::isMoneyChange = PropData::isDiamoandChange = true;
    host.StepFrame();
    EXPECT_EQ(bar().m_gold->text, "123456");
    EXPECT_EQ(bar().m_gold1->text, "123456");
    EXPECT_EQ(bar().m_diamonds->text, "1.30");
    EXPECT_FALSE(PropData::isCoinChange);
    EXPECT_FALSE(PropData::isMoneyChange);
    EXPECT_TRUE(PropData::isDiamoandChange) << "the other user type's flag stays";
}

TEST_F(HudTest, layouts_per_user_type) {
    GameData::SetgetUserType("organic");
    Load();
    EXPECT_FALSE(bar().DiamondBar->activeSelf());
    EXPECT_FALSE(bar().DiamondImageH->gameObject()->activeSelf());
    EXPECT_FALSE(bar().m_diamonds1->gameObject()->activeSelf());
    EXPECT_FALSE(bar().ButtonBlank->activeSelf());

    // Switching the layout also stores the new user type, and it brings back the parts the organic
    // layout had hidden.
    bar().DiamondUser("robux");
    EXPECT_EQ(GameData::getUserType(), "robux");
    EXPECT_TRUE(bar().DiamondBar->activeSelf());
    EXPECT_TRUE(bar().DiamondImageH->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(bar().DiamondImageH.Get()), "icon_zuanshi");
    // Both images must change together, or the bar would mix the diamond and cash icons.
    bar().MoneyUser();
    EXPECT_EQ(SpriteName(bar().DiamondImageH.Get()), "icon_lvchao");
    EXPECT_EQ(SpriteName(bar().DiamondImageS.Get()), "icon_lvchao");
}

TEST_F(HudTest, a_dollar_bar_shows_the_cash_button_and_hides_the_skin_button) {
    GameData::SetgetUserType("dollar");
    Load();
    EXPECT_FALSE(bar().FSkinButton->activeSelf());
    engine::Image* image = bar().RateUsButton->transform()->Find("Image")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(SpriteName(image), "icon_lvchao");
    // Moved 0.6 along x from where the layout placed it.
    EXPECT_NEAR(bar().ShareButton->GetComponent<engine::RectTransform>()->anchoredPosition().x, 0.6f, 1e-4);
}

TEST_F(HudTest, animations_end_at_the_stored_values_in_0_6_seconds) {
    GameData::SetgetUserType("dollar");
    GameData::SetCoin(100);
    GameData::SetCash(D("2"));
    GameData::SetNumberPoint(2);
    Load();
    // The store changes after the bar has loaded, so the bar still shows 100 and 2. The animations
    // run from those shown values to the stored ones.
    GameData::SetCoin(400);
    GameData::SetCash(D("5.5"));
    bar().CoinAnimation();
    bar().MoneyAnimation();
    // Three frames are 0.3 seconds, about half way, so the coin must lie strictly between the two
    // ends and the text must follow it.
    host.StepFrames(3);
    EXPECT_GT(bar().coin, 100);
    EXPECT_LT(bar().coin, 400);
    EXPECT_EQ(bar().m_gold->text, std::to_string(bar().coin));
    // Seven frames in total make 0.7 seconds, just past the end, and the values must then equal
    // the stored ones exactly.
    host.StepFrames(4);
    EXPECT_EQ(bar().coin, 400);
    EXPECT_EQ(bar().m_gold->text, "400");
    EXPECT_FLOAT_EQ(bar().money, 5.5f);
    EXPECT_EQ(bar().m_diamonds->text, "5.5") << "rounding keeps the scale the stored value carries";
}

// --- chest progress ---

class ChestProgressTest : public HudTest {
  protected:
    // Replaces the source the chest bar asks for play progress. The arguments are captured by
    // value because the source is called after this helper has returned.
    void Level(bool started, std::int64_t diamond, std::int64_t layers) {
        BonusManager::levelProgress = [=] {
            BonusManager::LevelProgress p;
            p.isGameStarted = started;
            p.diamondHealth = diamond;
            p.diamondHealthTotal = 5;
            p.remainStackBlock = layers;
            p.remainStackBlockTotal = 10;
            return p;
        };
    }
    float Slider() { return chests().Random_Chest_Progressing->value(); }
};

TEST_F(ChestProgressTest, the_slider_counts_levels_and_fills_with_the_level_share) {
    // 7 completed levels at one chest per 3 leave 1, which is the whole part of the slider; its
    // maximum is 3.
    GameData::SetCompleteLevel(7);  // shipped: a chest every 3 levels
    Load();
    Level(true, 5, 10);
    chests().UpdateAfterFire(0);
    EXPECT_EQ(chests().Random_Chest_Progressing->maxValue(), 3.0f);
    EXPECT_NEAR(Slider(), 1.0f, 1e-6);
    EXPECT_TRUE(chests().panel3->activeSelf());
    EXPECT_FALSE(chests().panel2->activeSelf());
    // Four of ten layers add 0.4 to the 1. Ten of ten above and none below both add nothing.
    Level(true, 5, 4);
    chests().UpdateAfterFire(0);
    EXPECT_NEAR(Slider(), 1.4f, 1e-6);
    Level(true, 0, 0);  // the diamond gone
    chests().UpdateAfterFire(0);
    EXPECT_NEAR(Slider(), 1.0f, 1e-6);
}

TEST_F(ChestProgressTest, a_level_on_a_chest_shows_it_full_until_play_starts) {
    // 6 is a multiple of 3, so the whole part is 0. Before play starts this is shown as a full bar
    // of 3; once play has started the bar begins again from 0 and shows just the level's share of
    // 0.4.
    GameData::SetCompleteLevel(6);
    Load();
    Level(false, 5, 10);
    chests().UpdateAfterFire(0);
    EXPECT_EQ(Slider(), 3.0f);
    Level(true, 5, 4);
    chests().UpdateAfterFire(0);
    EXPECT_NEAR(Slider(), 0.4f, 1e-6);
}

TEST_F(ChestProgressTest, a_carousel_share_counts_the_active_boxes) {
    GameData::SetCompleteLevel(4);
    Load();
    BonusManager::levelProgress = [] {
        BonusManager::LevelProgress p;
        p.isGameStarted = true;
        p.carouselCount = 4;
        return p;
    };
    std::vector<engine::GameObject*> boxes;
    for (int n = 0; n < 4; ++n) {
        boxes.push_back(engine::GameObject::Create("box"));
        boxes.back()->SetTag("CarouselBox");
    }
    // Three of the four boxes stay active, so one in four is gone and the share is 0.25, on top of
    // 1 from 4 completed levels.
    boxes[0]->SetActive(false);
    chests().UpdateAfterFire(1);
    EXPECT_NEAR(Slider(), 1.25f, 1e-6);
    // Without a source the slider must fall back to its whole part instead of calling an empty
    // function.
    BonusManager::levelProgress = nullptr;  // no play loop: no share
    chests().UpdateAfterFire(1);
    EXPECT_NEAR(Slider(), 1.0f, 1e-6);
}

TEST_F(ChestProgressTest, the_shipped_score_rows_after_five_six_and_seven_chests) {
    GameData::SetgetUserType("robux");
    engine::Prefs::SetInt("OpenScoreChestCount", 5);
    engine::Prefs::SetInt("ChestBoxScore", 1200);
    Load();
    EXPECT_EQ(chests().NextChestScores, 1000);
    EXPECT_EQ(chests().rewardDiamond, 60);
    EXPECT_EQ(chests().rewardCoin, 500);
    chests().UpdateAfterFire(0);
    // 1200 of 1000 would be a fill of 1.2. The gauge stops at 1 while the text keeps the real
    // score.
    EXPECT_EQ(chests().chestBoxProgress->fillAmount(), 1.0f);
    EXPECT_EQ(chests().ScoreChestValue->text, "1200");
    EXPECT_TRUE(chests().ScoreChestEffect->activeSelf());
    // Opening raises the stored count from 5 to 6. CheckScoreChestData then looks up the next
    // threshold from that count, so it comes after each opening here.
    chests().OpenScoreChest();
    EXPECT_EQ(engine::Prefs::GetInt("OpenScoreChestCount"), 6);
    EXPECT_TRUE(chests().ScoreChestBox->activeSelf());
    chests().CheckScoreChestData();
    EXPECT_EQ(chests().NextChestScores, 1300);
    chests().OpenScoreChest();
    chests().CheckScoreChestData();
    EXPECT_EQ(chests().NextChestScores, 1600);
    // 1200 is short of 1600, so no chest is waiting to be opened.
    EXPECT_FALSE(chests().HasOpenScoreBox());
}

// Five opened chests lie beyond the three rows. The expected 1000 is the last score, 400, plus
// three more steps of 200, the gap between the last two rows.
TEST_F(ChestProgressTest, score_rows_of_100_200_400_with_five_opened_need_1000) {
    engine::Resources::Register<engine::TextAsset>(
        "Table/table/ScoreChestRewardConfig",
        std::make_shared<engine::TextAsset>(
            "ScoreChestRewardConfig", R"({"list":[{"ID":1,"Score":100},{"ID":2,"Score":200},{"ID":3,"Score":400}]})"));
    engine::Prefs::SetInt("OpenScoreChestCount", 5);
    Load();
    EXPECT_EQ(chests().NextChestScores, 1000);
}

TEST_F(ChestProgressTest, no_rows_and_bad_counts_give_an_empty_gauge) {
    engine::Resources::Register<engine::TextAsset>(
        "Table/table/ScoreChestRewardConfig",
        std::make_shared<engine::TextAsset>("ScoreChestRewardConfig", R"({"list":[]})"));
    engine::Prefs::SetInt("ChestBoxScore", 50);
    GameConfigController::Instance().level_chest.clear();
    // The capture starts before Load so that an error logged while the scene starts is caught too.
    engine::LogCapture log;
    Load();
    chests().UpdateAfterFire(0);
    EXPECT_EQ(chests().NextChestScores, 0);
    // With a threshold of 0 the gauge is empty and the effect stays off, although the score of 50
    // is above it.
    EXPECT_EQ(chests().chestBoxProgress->fillAmount(), 0.0f);
    EXPECT_FALSE(chests().ScoreChestEffect->activeSelf());
    EXPECT_EQ(chests().NextBonusLevels, 0);
    EXPECT_TRUE(log.Contains("table error--BonusManager.CheckMonus"));
}

TEST_F(ChestProgressTest, a_negative_stored_count_counts_as_zero) {
    // A count of -4 must not be used as a row index; the bar asks for 100, as it would with no
    // chest opened.
    engine::Prefs::SetInt("OpenScoreChestCount", -4);
    Load();
    EXPECT_EQ(chests().NextChestScores, 100);
}

TEST_F(ChestProgressTest, the_balance_text_follows_the_user_type) {
    GameData::SetgetUserType("dollar");
    GameData::SetCash(D("3.25"));
    Load();
    // updateValue is expected to write to these labels, so a scene built without them stops the
    // test here.
    ASSERT_NE(chests().DiamondText.Get(), nullptr);
    ASSERT_NE(chests().CoinText.Get(), nullptr);
    chests().updateValue();
    EXPECT_EQ(chests().DiamondText->text, "3.25");
}

}  // namespace
