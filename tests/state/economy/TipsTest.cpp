// Tips: the fixed toasts and guides, the tip stack, the three reminder kinds and the placeholders of tip texts.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/EconomyHud.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/text/Decimal.h"
#include "framework/random/Num.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/GameConfigController.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/Tips.h"
#include "ui/main/UIManager.h"
#include "ui/meta/UIGetSomethingsPop.h"

namespace {

using engine::Decimal;
using Views = UIManager::Views;

// Dereferences the parse result unchecked, so the text must be a valid decimal literal.
Decimal D(const char* text) {
    return *Decimal::Parse(text);
}

// Reads only the object's own active flag, so a text left on under a hidden panel still counts as
// shown. An empty reference counts as not shown.
bool Shown(const engine::Ref<engine::Text>& text) {
    return text.Get() && text->gameObject()->activeSelf();
}
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object.Get() && object->activeSelf();
}

// A game scene with "Canvas", the view manager, the tip panel and the timer service's host; views by template.
class TipsTest : public ::testing::Test {
  protected:
    // The order matters. View templates are registered before the scene that may ask for them, and
    // the timer host exists before the scene loads. One frame is stepped before Tips::ins is read.
    // The fixed seed makes the random draws repeat from run to run.
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Tsrn::Num::Seed(5);
        for (const char* view : {"UIView/UIGiftView", "UIView/UIExchangeView", "UIView/UIGameCurrencyExchangeView",
                                 "UIView/GetSomethingsPop"}) {
            // Cuts the seven characters of "UIView/", so "UIView/UIGiftView" creates an object
            // named "UIGiftView".
            const std::string name = std::string(view).substr(7);
            // The name is captured by value because the template is used after this loop turn has
            // ended.
            engine::Templates::Register(view, [name] { return engine::GameObject::Create(name); });
        }
        engine::SceneManager::RegisterScene("tips", [] {
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
            BuildTipPanel(canvas, nullptr);
        });
        engine::GameObject* host_object = engine::GameObject::Create("MinkrestCanvas");
        // Keeps the host object alive across the scene load that follows.
        engine::Object::DontDestroyOnLoad(host_object);
        Tsrn::InstHost::SetObject(host_object);
        ASSERT_TRUE(host.LoadScene("tips"));
        host.StepFrame();
        tips = Tips::ins.Get();
        ASSERT_NE(tips, nullptr);
        // The user type decides which balance, texts and broadcast bar are used, so each test
        // starts as "dollar" and switches when it needs another.
        GameData::SetgetUserType("dollar");
    }
    // The source is global, so a lambda set by one test would otherwise still answer in the next.
    void TearDown() override { engine::Application::SetInternetReachabilitySource(nullptr); }

    // A frame is a quarter of a second and the waits in these tests are multiples of it, so every
    // check falls on a frame boundary.
    engine::testing::HeadlessHost host{{.frameSeconds = 0.25}};
    Tips* tips = nullptr;
};

// --- fixed toasts and guides ---

struct ToastCase {
    std::int32_t tmp;
    const char* userType;
    std::vector<const char*> shown;  // the objects on afterwards (the panel included when on)
    // Null skips the text check, for numbers that turn on no text.
    const char* shownText;           // the text of the first shown text object, or null
    bool fades;
};

class ToastTest : public TipsTest, public ::testing::WithParamInterface<ToastCase> {};

// Collects the names of the panel's direct children whose own flag is on, plus "panel" for the
// panel itself. Children are listed even when the panel is off, so an empty set means that nothing
// at all was left on.
std::set<std::string> ActiveChildren(Tips& tips) {
    std::set<std::string> on;
    engine::GameObject* panel = tips.m_tips.Get();
    if (panel->activeSelf()) on.insert("panel");
    for (const auto& child : panel->children())
        if (child->activeSelf()) on.insert(child->name());
    return on;
}

// Walks one toast along its time line. At 0.25 s it is still opaque, at 1.25 s a fading one is
// partly transparent, and at 2.75 s it is gone. A row that does not fade must show the same
// objects at the end as at the start.
TEST_P(ToastTest, each_number_shows_its_objects_and_texts) {
    const ToastCase& c = GetParam();
    GameData::SetgetUserType(c.userType);
    tips->ShowCountNotHave(c.tmp);
    std::set<std::string> expected(c.shown.begin(), c.shown.end());
    EXPECT_EQ(ActiveChildren(*tips), expected) << c.tmp;
    if (c.shownText != nullptr) {
        // Each row turns on at most one of these texts, so the one found is the one to compare. If
        // none is on, the string stays empty and the comparison fails.
        std::string seen;
        for (const auto* text : {&tips->tips_coin, &tips->tips_dom, &tips->tips_video, &tips->tips_firstTime,
                                 &tips->tips_bar, &tips->interiorTips_bar, &tips->tip_ad})
            if (Shown(*text)) seen = (*text)->text;
        EXPECT_EQ(seen, c.shownText) << c.tmp;
    }
    host.StepSeconds(0.25);
    EXPECT_EQ(tips->CG->alpha, 1.0f);
    host.StepSeconds(1.0);  // the fade began at 0.5 s
    if (c.fades) {
        EXPECT_LT(tips->CG->alpha, 1.0f) << c.tmp;
        EXPECT_GT(tips->CG->alpha, 0.0f) << c.tmp;
    }
    host.StepSeconds(1.5);
    if (c.fades) {
        EXPECT_FALSE(tips->m_tips->activeSelf()) << c.tmp;
        // The alpha is back at 1 once the panel is off, otherwise the next toast would start
        // invisible.
        EXPECT_EQ(tips->CG->alpha, 1.0f) << c.tmp;
    } else {
        EXPECT_EQ(ActiveChildren(*tips), expected) << c.tmp << " does not fade";
    }
}

// Only a tip whose hand exists fades (DoFade asks for HandTips).
INSTANTIATE_TEST_SUITE_P(
    Numbers, ToastTest,
    ::testing::Values(
        ToastCase{1, "dollar", {"panel", "tips_coin"}, "Not enough coins!", true},
        ToastCase{2, "dollar", {"panel", "tips_dom"}, "Not enough cash!", true},
        ToastCase{2, "robux", {"panel", "tips_dom"}, "Not enough gems!", true},
        ToastCase{3, "dollar", {"panel", "tips_video"}, "Watch a video for a bonus!", true},
        ToastCase{5, "dollar", {"panel", "bar_hand", "tips_bar", "OutMask"}, "Tap here to open the menu!", false},
        ToastCase{6,
                  "dollar",
                  {"panel", "bar_hand_interior", "InteriorMask", "interiorTips_bar"},
                  "Tap Redeem to see your reward targets!",
                  false},
        ToastCase{7, "dollar", {"panel", "tip_ad"}, "No video right now. Try again later!", true},
        ToastCase{-1, "dollar", {}, nullptr, false}, ToastCase{42, "dollar", {"panel"}, nullptr, false}));

// Number 4 is kept out of the toast table because it ends on a call and not on a timer. It stays
// up through five seconds until DoFade is called.
TEST_F(TipsTest, the_first_play_guide_stays_up_and_tells_the_main_page) {
    int told = 0;
    // The callback is static and holds a reference to a local, so it has to be cleared before the
    // test returns.
    Tips::onFirstPlayGuide = [&told] { ++told; };
    tips->ShowCountNotHave(4);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(tips->handGuideShown());
    EXPECT_EQ(ActiveChildren(*tips), (std::set<std::string>{"panel", "tips_firstTime", "HandTips"}));
    EXPECT_EQ(tips->tips_firstTime->text, "Hold the screen to fire!");
    host.StepSeconds(5.0);
    EXPECT_TRUE(tips->m_tips->activeSelf());
    tips->DoFade();  // the first ball ends it
    // The guide flag drops at once, while the panel goes off only when the fade has run.
    EXPECT_FALSE(tips->handGuideShown());
    host.StepSeconds(2.0);
    EXPECT_FALSE(tips->m_tips->activeSelf());
    Tips::onFirstPlayGuide = nullptr;
}

// The toast has already scheduled its fade when its object is destroyed, so the steps that follow
// run that work without a target. The local pointer is dead from then on, which is why the check
// goes through Tips::ins.
TEST_F(TipsTest, a_toast_whose_tips_are_gone_fades_nothing) {
    tips->ShowCountNotHave(1);
    engine::Object::DestroyImmediate(tips->gameObject());
    host.StepSeconds(3.0);  // the timer task and the fade find nothing to touch
    EXPECT_EQ(Tips::ins.Get(), nullptr);
}

// --- the stack ---

TEST_F(TipsTest, a_pop_shows_only_the_newest_tip_and_a_second_pop_nothing) {
    // Each pushed action records its own id. Of 12, 13 and 14 only 14 runs, and the second pop
    // adds nothing, so the first pop must also have dropped the older two.
    std::vector<int> shown;
    for (int id : {12, 13, 14}) tips->PushTipsStack([&shown, id] { shown.push_back(id); });
    tips->PopTipsStack();
    tips->PopTipsStack();
    EXPECT_EQ(shown, std::vector<int>{14});
}

TEST_F(TipsTest, a_hint_fades_two_seconds_after_it_shows) {
    tips->PushTips(2, "Target reached! Your next target is \\money_redeem.", 0, 0, 0.0f, std::nullopt);
    // Set between push and pop, so the 20 expected in the text is the threshold at the time of the
    // pop: placeholders are filled on showing, not on pushing.
    GameData::SetCurrentMinimumThreshold(20);
    tips->PopTipsStack();
    EXPECT_TRUE(Shown(tips->hint));
    EXPECT_EQ(tips->hint->text, "Target reached! Your next target is <color=#FFE100><b>20</b></color>.");
    // At 2.25 s the wait is over but the panel is still on, fading. At 4 s both the panel and the
    // hint are off.
    host.StepSeconds(2.25);
    EXPECT_TRUE(tips->m_tips->activeSelf());
    host.StepSeconds(1.75);
    EXPECT_FALSE(tips->m_tips->activeSelf());
    EXPECT_FALSE(Shown(tips->hint));
}

// ShowTips with kind 1 hands its values to the popup through static fields and then opens the
// view. With a balance of 4.5 and a threshold of 10 the slider runs to 10, stands at 4.5 and reads
// 45.0%, with one decimal because the number point is 1. The filled text ends in a blank that the
// placeholder itself adds.
TEST_F(TipsTest, the_progress_popup_gets_the_balance_and_its_percent) {
    GameData::SetCash(D("4.5"));
    GameData::SetCurrentMinimumThreshold(10);
    GameData::SetNumberPoint(1);
    tips->ShowTips(1, "\\target_complete%", 1, 0, 0.3f, std::string("Images/ReUseUi/dollar_icon"));
    EXPECT_EQ(UIGetSomethingsPop::SliderMaxValue, 10.0f);
    EXPECT_EQ(UIGetSomethingsPop::SliderValue, 4.5f);
    EXPECT_EQ(UIGetSomethingsPop::SliderString, "45.0%");
    EXPECT_EQ(UIGetSomethingsPop::ShowString, "<color=#FFE100><b>45.0%</b></color> ");
    EXPECT_EQ(UIGetSomethingsPop::IsShowSlider, 1);
    EXPECT_EQ(UIGetSomethingsPop::IconStr, "Images/ReUseUi/dollar_icon");
    EXPECT_TRUE(UIManager::Instance()->View_ActiveSelf(Views::GetSomethingsPop));

    // A threshold of zero must not be divided by. The result is a plain "0%", without the decimal
    // that the number point of 1 would give.
    GameData::SetCurrentMinimumThreshold(0);
    tips->ShowTips(1, "x", 0, 0, 0.0f, std::nullopt);
    EXPECT_EQ(UIGetSomethingsPop::SliderString, "0%");
    // For an organic user the call leaves the static fields alone, so the "x" of the call before
    // is still there.
    GameData::SetgetUserType("organic");
    tips->ShowTips(1, "organic", 0, 0, 0.0f, std::nullopt);
    EXPECT_EQ(UIGetSomethingsPop::ShowString, "x") << "inputs left as they were";
}

// --- broadcasts ---

TEST_F(TipsTest, broadcasts_need_reachability_and_their_open_view) {
    // Kind 3 is a broadcast, and the fourth argument picks its place: 13 is the gift view, 12 the
    // exchange view of the current user type. Each condition is first shown to block and then met
    // by changing that one thing alone.
    const std::string text = "Sample: \\player_ad completed the \\real_prize gift!";
    UIManager* views = UIManager::Instance();
    engine::Application::SetInternetReachabilitySource([] { return engine::NetworkReachability::NotReachable; });
    // The view is opened before the offline call, so only the missing network can keep the bar
    // hidden.
    views->Show(Views::UIGiftView);
    tips->ShowTips(3, text, 0, 13, 0.0f, std::nullopt);
    EXPECT_FALSE(Shown(tips->broadcast_gift));

    engine::Application::SetInternetReachabilitySource([] { return engine::NetworkReachability::LocalNetwork; });
    tips->ShowTips(3, text, 0, 13, 0.0f, std::nullopt);
    EXPECT_TRUE(Shown(tips->broadcast_gift));
    EXPECT_TRUE(Shown(tips->broadcastTxt_gift));
    // Only the start is compared, because the name and prize that follow are generated. A search
    // from the end limited to position 0 is a starts-with test.
    EXPECT_EQ(tips->broadcastTxt_gift->text.rfind("Sample: <color=#FFE100><b>", 0), 0u);

    tips->ShowTips(3, text, 0, 12, 0.0f, std::nullopt);  // the cash shop is closed
    EXPECT_FALSE(Shown(tips->broadcast_exchange));
    views->Show(Views::UIExchangeView);
    tips->ShowTips(3, text, 0, 12, 0.0f, std::nullopt);
    EXPECT_TRUE(Shown(tips->broadcast_exchange));
    EXPECT_FALSE(Shown(tips->broadcast_game));
    // The same number 12 now leads to the game-currency bar. The exchange view is still open but
    // does not count for this user type.
    GameData::SetgetUserType("robux");
    tips->ShowTips(3, text, 0, 12, 0.0f, std::nullopt);
    EXPECT_FALSE(Shown(tips->broadcast_game)) << "the game-currency shop is closed";
    views->Show(Views::UIGameCurrencyExchangeView);
    tips->ShowTips(3, text, 0, 12, 0.0f, std::nullopt);
    EXPECT_TRUE(Shown(tips->broadcast_game));
}

// --- placeholders ---

struct HelpCase {
    const char* name;
    const char* userType;
    // Becomes the diamond balance for "robux" and the cash balance for any other user type.
    const char* balance;
    std::int32_t threshold;
    std::int32_t numberPoint;
    const char* text;
    const char* expected;
};

class TipsHelpTest : public TipsTest, public ::testing::WithParamInterface<HelpCase> {};

// The values set here and not taken from the row are shared by all cases: level 7 of 20 leaves 13
// for \level_lack, the jump number 9 fills \ranking, and 0.10 fills \money_get with its last zero
// kept.
TEST_P(TipsHelpTest, fills_the_players_numbers) {
    const HelpCase& c = GetParam();
    GameData::SetgetUserType(c.userType);
    if (std::string(c.userType) == "robux") {
        GameData::SetDiamond(D(c.balance));
    } else {
        GameData::SetCash(D(c.balance));
    }
    GameData::SetCurrentMinimumThreshold(c.threshold);
    GameData::SetNumberPoint(c.numberPoint);
    GameData::SetCompleteLevel(7);
    GameData::SetLevelRedeem(20);
    GameData::SetJumpNumber(9);
    GameData::SetMoneyGet(D("0.10"));
    EXPECT_EQ(tips->TipsHelp(c.text), c.expected) << c.name;
}

// A dollar balance of 4.5 against 10 lacks 5.5, not padded to 5.50 although the number point is 2.
// The doubled blank is the placeholder's own plus the one in the text. Gems of 30 against 40 give
// 75% done and 25% open. A balance of 50 against 40 is held at 100% with 0 lacking, and a
// threshold of 0 gives 0%, 100% and 0. Placeholders that do not apply to the user type stay in the
// text as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, TipsHelpTest,
    ::testing::Values(
        HelpCase{"dollar_lack_keeps_its_blank", "dollar", "4.5", 10, 2, "Only \\lackmoney_redeem more",
                 "Only <color=#FFE100><b>5.5</b></color>  more"},
        HelpCase{"robux_percent", "robux", "30", 40, 0, "\\target_complete%done",
                 "<color=#FFE100><b>75%</b></color> done"},
        HelpCase{"robux_uncomplete", "robux", "30", 40, 0, "\\target_uncomplete%",
                 "<color=#FFE100><b>25%</b></color> "},
        HelpCase{"threshold_and_levels", "robux", "1", 40, 0, "\\money_redeem \\level_complete \\level_lack",
                 "<color=#FFE100><b>40</b></color> <color=#FFE100><b>7</b></color> <color=#FFE100><b>13</b></color>"},
        HelpCase{"levels_only_for_robux", "dollar", "1", 40, 0, "\\level_complete", "\\level_complete"},
        HelpCase{"money_get_and_ranking", "dollar", "1", 40, 0, "got\\money_get up\\ranking",
                 "got <color=#FFE100><b>0.10</b></color> up <color=#FFE100><b>9</b></color>"},
        HelpCase{"organic_keeps_admoney", "organic", "0", 40, 0, "\\admoney_redeem \\lackmoney_redeem",
                 "\\admoney_redeem \\lackmoney_redeem"},
        HelpCase{"zero_threshold", "dollar", "3", 0, 0, "\\target_complete%\\target_uncomplete%\\lackmoney_redeem",
                 "<color=#FFE100><b>0%</b></color> <color=#FFE100><b>100%</b></color> "
                 "<color=#FFE100><b>0</b></color> "},
        HelpCase{"past_the_last_target", "robux", "50", 40, 0, "\\target_complete%\\lackmoney_redeem",
                 "<color=#FFE100><b>100%</b></color> <color=#FFE100><b>0</b></color>"},
        HelpCase{"ties_to_even", "dollar", "1.25", 10, 1, "\\target_complete%", "<color=#FFE100><b>12.5%</b></color> "},
        HelpCase{"every_occurrence", "dollar", "1", 5, 0, "\\money_redeem/\\money_redeem",
                 "<color=#FFE100><b>5</b></color>/<color=#FFE100><b>5</b></color>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsTest, generated_details_fill_their_placeholders) {
    const std::string text = "\\player_ad placed \\admoney_redeem via \\payment_ad for \\real_prize!";
    for (const char* userType : {"dollar", "robux"}) {
        GameData::SetgetUserType(userType);
        GameData::SetChoose(1);
        const std::string filled = tips->TipsHelp(text);
        // No backslash left means that all four placeholders were replaced, whatever values were
        // drawn.
        EXPECT_EQ(filled.find('\\'), std::string::npos) << filled;
        // The amount stands right before " via", so its unit can be checked without knowing the
        // number: "Castle Gems" for robux, "$" for dollar.
        if (std::string(userType) == "robux") {
            EXPECT_NE(filled.find(" Castle Gems</b></color> via"), std::string::npos) << filled;
        } else {
            EXPECT_NE(filled.find("$</b></color> via"), std::string::npos) << filled;
        }
    }
    // Organic users get fixed answers: no payment name and the amount 300.
    GameData::SetgetUserType("organic");
    EXPECT_EQ(tips->Payment(), "");
    EXPECT_EQ(tips->Redeem(), "300");
}

// The upper end of a band belongs to it: 85 is still row 0 while 85.01 is row 1, and 95 is row 1
// while 95.5 is row 2. Row 4 is left for the few draws above 99.5. The function is static, so no
// scene is needed.
TEST(TipsRedeemRow, the_draw_picks_the_target_row_by_band) {
    const std::map<float, std::int32_t> rows = {{1.0f, 0},  {85.0f, 0}, {85.01f, 1}, {95.0f, 1}, {95.5f, 2},
                                                {98.0f, 2}, {99.0f, 3}, {99.5f, 3},  {99.6f, 4}, {100.0f, 4}};
    for (const auto& [r, row] : rows) EXPECT_EQ(Tips::RedeemRow(r), row) << r;
}

// A name is a letter other than 'A', a letter or digit, a run of stars and a suffix that begins at
// the '@'. The set is ordered, so its first and last entries are the shortest and longest run
// seen. With 5000 draws both ends of the range, 3 and 9, must turn up.
TEST_F(TipsTest, generated_names_are_masked_on_example_domains) {
    const std::set<std::string> suffixes(std::begin(Tips::kMailSuffixes), std::end(Tips::kMailSuffixes));
    std::set<std::size_t> starCounts;
    for (int n = 0; n < 5000; ++n) {
        const std::string name = tips->RandomName();
        ASSERT_GE(name.size(), 5u);
        // The cast is needed because the character functions are undefined for negative char
        // values.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != 'A') << name;
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(name[1]))) << name;
        const std::size_t at = name.find('@');
        ASSERT_NE(at, std::string::npos) << name;
        const std::string stars = name.substr(2, at - 2);
        EXPECT_EQ(stars.find_first_not_of('*'), std::string::npos) << name;
        starCounts.insert(stars.size());
        EXPECT_TRUE(suffixes.count(name.substr(at))) << name;
    }
    EXPECT_EQ(*starCounts.begin(), 3u);
    EXPECT_EQ(*starCounts.rbegin(), 9u);
}

TEST_F(TipsTest, a_short_or_empty_target_table_stands_the_last_row_in) {
    GameConfigController& config = GameConfigController::Instance();
    // RedeemRow can give rows up to 4 but this table has only rows 0 and 1. Higher rows must fall
    // back to the last one, so 2000 draws yield 5 and 10 and nothing else.
    auto two = std::make_shared<TableRows<CashTarget>>();
    for (int amount : {5, 10}) two->push_back(std::make_shared<CashTarget>(CashTarget{1, amount, "Cash", 100}));
    config.cash_target.list = two;
    std::set<std::string> amounts;
    for (int n = 0; n < 2000; ++n) amounts.insert(tips->Redeem());
    EXPECT_EQ(amounts, (std::set<std::string>{"5", "10"}));
    // With no row to fall back to, the amount is the fixed 300 and a table error is logged.
    config.cash_target.list = std::make_shared<TableRows<CashTarget>>();
    engine::LogCapture log;
    EXPECT_EQ(tips->Redeem(), "300");
    EXPECT_TRUE(log.Contains("table error--"));
}

// --- reminder tips in several languages ---

struct LanguageCase {
    const char* language;
};

class TipsLanguageTest : public TipsTest, public ::testing::WithParamInterface<LanguageCase> {};

// Sends real table rows through the whole path: the config pushes the tip, the pop shows it, and
// the filled text is compared with its raw form. The network and both views are set up first
// because ids 20 and 21 are broadcasts and would otherwise stay hidden.
TEST_P(TipsLanguageTest, reminder_tips_are_filled_in_the_devices_language) {
    host.bridge().locale = {GetParam().language, ""};
    engine::Application::SetInternetReachabilitySource([] { return engine::NetworkReachability::LocalNetwork; });
    GameData::SetCurrentMinimumThreshold(20);
    GameConfigController& config = GameConfigController::Instance();
    const bool english = config.IsEn();
    UIManager::Instance()->Show(Views::UIGiftView);
    UIManager::Instance()->Show(Views::UIExchangeView);
    for (std::int32_t id : {11, 15, 20, 21}) {
        // English comes from the reminder table, where the id is the list position. Other
        // languages come from the language table at an offset of 166, so id 11 reads text 177.
        const std::string raw =
            english ? config.reminder_set.list->at(static_cast<std::size_t>(id))->Tip_English.value_or("")
                    : Global::GetText(id + 166);
        config.PushTips(id);
        tips->PopTipsStack();
        // Ids 11 and 15 are hints, 20 goes to the exchange bar and 21 to the gift bar. The user
        // type is still "dollar", so the cash exchange bar is the right one for 20.
        const engine::Text* shown = id == 11 || id == 15 ? tips->hint.Get()
                                    : id == 20           ? tips->broadcastTxt_exchange.Get()
                                                         : tips->broadcastTxt_gift.Get();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text.find('\\'), std::string::npos) << shown->text;
        // The text up to its first placeholder stands as the table has it: the sample marker of broadcasts.
        const std::string lead = raw.substr(0, raw.find('\\'));
        // If the raw text has no placeholder, the lead is the whole text and must appear
        // unchanged.
        EXPECT_EQ(shown->text.rfind(lead, 0), 0u) << shown->text;
        // Hints may begin with a placeholder, so only the broadcasts must have a lead.
        EXPECT_TRUE(id < 20 || !lead.empty()) << "a broadcast opens with its sample marker";
    }
}

// The device codes "in" and "ja" read columns with other names, and "zh" has no column, so
// Global::GetText falls back to English for it.
INSTANTIATE_TEST_SUITE_P(Languages, TipsLanguageTest,
                         ::testing::Values(LanguageCase{"en"}, LanguageCase{"de"}, LanguageCase{"ja"},
                                           LanguageCase{"in"}, LanguageCase{"ar"}, LanguageCase{"zh"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
