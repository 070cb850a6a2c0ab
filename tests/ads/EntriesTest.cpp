// The offerwall and interactive-ads entries, the web-ad units' own cases and the social start.
#include <gtest/gtest.h>

#include "ads/AppLuckManager.h"
#include "ads/AppluckAd.h"
#include "ads/FacebookManager.h"
#include "ads/OkSpinManager.h"
#include "ads/OkSpinRewardNotice.h"
#include "tests/ads/SimFixture.h"

namespace {

using adtest::SimFixture;
using engine::sdk::SideSdks;
using S = AbstractAd::State;

class EntriesTest : public SimFixture {
protected:
    // Installs the app record that both entries read, so it must be called before init(). Keys and
    // placement are filled in even when a switch is off, which lets a test tell the effect of the
    // switch from that of a missing key.
    void Record(bool appluck, bool okspin) {
        AppSwitchRecord record;
        record.appluckSwitch = appluck;
        record.appluckSk = "sk1";
        record.okspinSwitch = okspin;
        record.okspinKey = "key1";
        record.okspinPlacement = "pl1";
        AdUnitServices::appRecord = [record](std::int32_t funId, std::int32_t) {
            // Fails the test if anything reads the record under another id. It has to be an
            // EXPECT, since ASSERT returns without a value and this lambda must return a record.
            EXPECT_EQ(funId, 124);
            return record;
        };
    }
};

// The switch does not stop the SDK itself: it starts and loads its icon all the same. It takes
// effect at the units, whose load() is refused within the call, with no step needed.
TEST_F(EntriesTest, the_interactive_entry_starts_with_the_switch_off_and_units_then_fail_with_no_switch) {
    Record(false, false);
    AppLuckManager::Instance().init();
    host_.StepSeconds(0.5);
    EXPECT_TRUE(SideSdks::Interactive()->IsInit());
    EXPECT_EQ(SideSdks::Interactive()->loads(), std::vector<std::string>{"sk1 icon 200x200"});
    auto unit = std::make_shared<AppluckRewardAd>();
    unit->setAdListener(recorder_);
    unit->load("sk1");
    EXPECT_EQ(recorder_->Count("L:loadError no_switch"), 1);
    // Applying the record again starts the SDK again; the init hook is one handler.
    AppLuckManager::Instance().updateStrategy();
    EXPECT_EQ(SideSdks::Interactive()->initHandlers(), 1U);
}

// Two filters on one callback. A hide for another key leaves the unit in its show, even with
// status 1. The unit's own key with status 0 ends it, and the listener hears "skipped" before
// "complete" and "close".
TEST_F(EntriesTest, a_web_ad_hidden_for_another_key_is_ignored_and_status_0_skips_then_completes) {
    Record(true, false);
    AppLuckManager::Instance().init();
    host_.StepSeconds(0.5);
    auto unit = std::make_shared<AppluckInsAd>();
    unit->setAdListener(recorder_);
    unit->load("sk1");
    // Shown without a step in between, which works because a web unit is loaded as soon as load()
    // returns.
    unit->show();
    EXPECT_EQ(SideSdks::Interactive()->opens().back(), "sk1 mode 1");
    SideSdks::Interactive()->FireAdsHidden("other", 1);
    host_.StepSeconds(0.5);
    EXPECT_EQ(unit->getState(), S::STATE_SHOWING);
    SideSdks::Interactive()->FireAdsHidden("sk1", 0);
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Listener(),
              (std::vector<std::string>{"request", "loaded", "show", "skipped", "complete", "close"}));
    EXPECT_NE(recorder_->Find("ad_skipped_video"), nullptr);
    EXPECT_NE(recorder_->Find("ad_video_complete_v2"), nullptr);
}

// load() comes before the SDK has started, so the unit can only wait. destroy() has to cancel that
// wait: the 0.5 s step runs past the start at 250 ms, and a wait still pending would load a
// destroyed unit. The handler count of 0 shows that nothing stays subscribed either.
TEST_F(EntriesTest, a_unit_destroyed_while_waiting_for_the_sdk_does_not_load_when_it_starts) {
    Record(true, false);
    AppLuckManager::Instance().init();  // the SDK starts 250 ms later
    auto unit = std::make_shared<AppluckRewardAd>();
    unit->setAdListener(recorder_);
    unit->load("sk1");
    unit->destroy();
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("L:loaded"), 0);
    EXPECT_EQ(SideSdks::Interactive()->hiddenHandlers(), 0U);
}

TEST_F(EntriesTest, show_web_sends_its_message_and_event_and_opens_the_entry_page) {
    Record(true, false);
    AppLuckManager::Instance().init();
    AppLuckManager::Instance().ShowWeb();
    ASSERT_EQ(recorder_->messages.size(), 1U);
    const AdFunnelMessage& m = recorder_->messages[0];
    EXPECT_EQ(m.adScene, std::optional<std::string>("appluck"));
    EXPECT_EQ(m.adSource, std::optional<std::string>("AppLuck"));
    EXPECT_EQ(m.adType, std::optional<std::string>("web"));
    EXPECT_EQ(m.adMajorId, std::optional<std::string>("sk1"));
    EXPECT_EQ(m.priority, std::optional<std::string>("0"));
    EXPECT_EQ(recorder_->Count("E:appluck_Btn"), 1);
    // Mode 0 is the entry page; a unit's own show opens the same key in mode 1.
    EXPECT_EQ(SideSdks::Interactive()->opens().back(), "sk1 mode 0");
}

// As with the interactive entry, a switch that is off shows in IsSwitch() but holds back neither
// the start nor the icon.
TEST_F(EntriesTest, the_offerwall_starts_and_loads_its_icon_with_the_switch_off) {
    Record(false, false);
    OkSpinManager::Instance().init();
    host_.StepSeconds(1.0);
    EXPECT_FALSE(OkSpinManager::Instance().IsSwitch());
    EXPECT_TRUE(OkSpinManager::Instance().isInit());
    EXPECT_TRUE(OkSpinManager::Instance().isIconReady());
    // A second start subscribes nothing twice.
    OkSpinManager::Instance().updateStrategy();
    EXPECT_EQ(SideSdks::Offerwall()->events().GetGSRewardsEvent.size(), 1U);
}

// Clicking the icon and OpenSpace() both send okspin_Btn, but only OpenSpace() opens the space.
// Rewards are queried at the click and again when the space closes, which makes two queries in
// all.
TEST_F(EntriesTest, an_icon_click_queries_rewards_without_opening_the_space_and_open_space_opens_it) {
    Record(false, true);
    OkSpinManager::Instance().init();
    host_.StepSeconds(1.0);
    SideSdks::Offerwall()->ClickIcon("pl1");
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("E:okspin_Btn"), 1);
    EXPECT_EQ(SideSdks::Offerwall()->rewardQueries(), 1);
    EXPECT_EQ(SideSdks::Offerwall()->spaceOpens(), 0);
    OkSpinManager::Instance().OpenSpace();
    EXPECT_EQ(recorder_->Count("E:okspin_Btn"), 2);
    EXPECT_EQ(recorder_->messages.at(0).adScene, std::optional<std::string>("okspin"));
    EXPECT_EQ(SideSdks::Offerwall()->spaceOpens(), 1);
    SideSdks::Offerwall()->CloseSpace("pl1");
    host_.StepSeconds(0.5);
    EXPECT_EQ(SideSdks::Offerwall()->rewardQueries(), 2);
}

TEST_F(EntriesTest, reward_notices_are_acknowledged_script_methods_answered_and_icon_retries_wait_a_frame) {
    Record(true, true);
    SideSdks::Offerwall()->FailNextIconLoads(3);
    // Three scripted failures and the load that succeeds make the four icon loads expected below.
    OkSpinManager::Instance().init();
    host_.StepSeconds(2.5);
    // Three failures, each asked again (from the next frame, never inside the call), then the icon.
    EXPECT_EQ(SideSdks::Offerwall()->iconLoads(), 4);
    EXPECT_TRUE(OkSpinManager::Instance().isIconReady());
    SideSdks::Offerwall()->QueueRewardNotice(R"({"order_list":[{"order_id":"o-1"},{"order_id":"o-2"}]})");
    // Queued behind the readable notice and fetched by the second click. It must leave a log line
    // and add nothing to the acknowledged ids, which stay at the two from the first notice.
    SideSdks::Offerwall()->QueueRewardNotice("not json");
    SideSdks::Offerwall()->ClickIcon("pl1");
    host_.StepSeconds(1.0);
    SideSdks::Offerwall()->ClickIcon("pl1");
    host_.StepSeconds(1.0);
    EXPECT_EQ(SideSdks::Offerwall()->Acknowledged(), (std::vector<std::string>{"o-1", "o-2"}));
    EXPECT_TRUE(HasLine("did not read"));
    // An arbitrary method name: the entry answers code 0 without knowing the method, so a page
    // waiting for its result gets one.
    SideSdks::Offerwall()->CallJsMethod("anything.at_all", "{}");
    host_.StepSeconds(0.5);
    EXPECT_EQ(SideSdks::Offerwall()->JsResult("anything.at_all"), std::optional<std::string>(R"({"code":0})"));
}

// nullopt means the notice was refused, while an empty list means it was read and holds no orders.
// The two must not be mixed up.
struct NoticeRow {
    const char* text;
    std::optional<std::vector<std::string>> ids;
};

class RewardNotice : public ::testing::TestWithParam<NoticeRow> {};

TEST_P(RewardNotice, reads_the_order_ids_or_refuses) {
    EXPECT_EQ(OkSpinRewardNotice::ReadOrderIds(GetParam().text), GetParam().ids);
}

// One bad entry refuses the whole notice: in the last row "a" is valid, but the 3 after it makes
// the result nullopt, so no part of a damaged notice gets acknowledged. A numeric id isn't
// converted and an empty one is refused, while an extra field such as "reward" does no harm.
INSTANTIATE_TEST_SUITE_P(
    Notices, RewardNotice,
    ::testing::Values(NoticeRow{R"({"order_list":[{"order_id":"a","reward":5}]})", std::vector<std::string>{"a"}},
                      NoticeRow{R"({"order_list":[]})", std::vector<std::string>{}},
                      NoticeRow{R"({"order_list":[{"order_id":7}]})", std::nullopt},
                      NoticeRow{R"({"order_list":[{"order_id":""}]})", std::nullopt},
                      NoticeRow{R"({"order_list":{}})", std::nullopt}, NoticeRow{R"([1,2])", std::nullopt},
                      NoticeRow{"", std::nullopt}, NoticeRow{R"({"order_list":[{"order_id":"a"},3]})", std::nullopt}));

// Awake() begins the first start. The resume finds it unfinished and begins a second, so there are
// two inits and no activation yet. Once time passes, both starts complete and each activates,
// which gives 2. A later resume finds the SDK running: it activates at once, for 3, and starts
// nothing.
TEST_F(EntriesTest, a_resume_before_the_first_start_completes_starts_another_and_a_pause_reports_nothing) {
    auto social = SideSdks::Social();
    FacebookManager::Instance().Awake();
    FacebookManager::Instance().OnApplicationPause(true);
    FacebookManager::Instance().OnApplicationPause(false);
    EXPECT_EQ(social->inits(), 2);
    EXPECT_EQ(social->activations(), 0);
    host_.StepSeconds(0.5);
    EXPECT_EQ(social->activations(), 2);
    FacebookManager::Instance().OnApplicationPause(true);
    FacebookManager::Instance().OnApplicationPause(false);
    EXPECT_EQ(social->inits(), 2);
    EXPECT_EQ(social->activations(), 3);
}

TEST_F(EntriesTest, the_units_app_event_reaches_the_social_sdk) {
    // With no hook set, LogAppEvent falls through to the social SDK, which is the path under test.
    AdUnitServices::logAppEvent = nullptr;
    auto social = SideSdks::Social();
    social->SetRecording(true);
    AdStatMap keys;
    keys.insert_or_assign("ad_scene", AdStatValue{std::string("reward_skip")});
    AdUnitServices::LogAppEvent("ad_show", 1.0, keys);
    EXPECT_EQ(social->appEvents(), std::vector<std::string>{"ad_show 1.000000 1"});
}

}  // namespace

#include "ads/AdSdkStartup.h"
#include "ads/AdStartupHooks.h"
#include "ads/UnityAdsHelper.h"

namespace {

// The SDK's start-up reaches the ad layer through its hooks: the networks start, the entries read their record, the
// social SDK starts and a resume activates again.
TEST_F(EntriesTest, the_sdk_start_up_hooks_start_the_networks_entries_and_social_sdk) {
    // Has to come before the init hooks run, since the entries take their switches from this
    // record.
    Record(true, true);
    AdSdkStartup::InstallHooks();
    AdStartupHooks::Call(AdStartupHooks::unityAdsHelper, *canvas_);
    AdStartupHooks::Call(AdStartupHooks::okSpinInit);
    AdStartupHooks::Call(AdStartupHooks::appLuckInit);
    AdStartupHooks::Call(AdStartupHooks::facebookAwake);
    host_.StepSeconds(1.0);
    EXPECT_NE(canvas_->GetComponent<UnityAdsHelper>(), nullptr);
    EXPECT_TRUE(HasLine("Unity Ads is not supported under the current build platform."));
    EXPECT_TRUE(OkSpinManager::Instance().IsSwitch());
    EXPECT_TRUE(AppLuckManager::Instance().IsSwitch());
    // One activation from the finished start; the resume sent through the pause hook below adds
    // the second at once, without a step.
    EXPECT_EQ(SideSdks::Social()->activations(), 1);
    AdStartupHooks::Call(AdStartupHooks::facebookOnApplicationPause, false);
    EXPECT_EQ(SideSdks::Social()->activations(), 2);
    // The hooks are static and outlive the test. All five called above are emptied again, so that
    // later tests in the same process don't start the networks through them.
    AdStartupHooks::unityAdsHelper = {};
    AdStartupHooks::okSpinInit = {};
    AdStartupHooks::appLuckInit = {};
    AdStartupHooks::facebookAwake = {};
    AdStartupHooks::facebookOnApplicationPause = {};
}

}  // namespace
