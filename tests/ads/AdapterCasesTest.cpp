// The adapters' own cases: what each network's callbacks mean to its units.
#include <gtest/gtest.h>

#include "ads/AdmobOpenAd.h"
#include "ads/IronSourceUnit.h"
#include "ads/MaxBannerAd.h"
#include "ads/MaxInsAd.h"
#include "ads/MaxInsRewardAd.h"
#include "ads/MaxMRecAd.h"
#include "ads/MaxRewardAd.h"
#include "tests/ads/SimFixture.h"

namespace {

using adtest::SimFixture;
using engine::sdk::AdEvent;
using engine::sdk::AdEventKind;
using engine::sdk::AdFormat;
using engine::sdk::AdNetworks;
using engine::testing::SimAdControl;
using S = AbstractAd::State;

// Returns the concrete type, so a test can call show(), getRealEcpm() or subscribedHandlers()
// without a cast. Recorder and host come in as arguments because a free function has no fixture
// members of its own. The one-second step is what brings the fill; a test that needs the state
// straight after load() has to call load() itself.
template <class Unit>
std::shared_ptr<Unit> Loaded(SimFixture& f, const std::shared_ptr<adtest::Recorder>& recorder,
                             engine::testing::HeadlessHost& host, const std::string& id = "u1") {
    (void)f;
    auto unit = std::make_shared<Unit>();
    unit->setAdListener(recorder);
    unit->load(id);
    host.StepSeconds(1.0);
    return unit;
}

// Fills in only what the units filter on. Revenue, error and hasInfo keep their defaults, and a
// test that needs another value sets it on the returned event before sending it. Events for the
// second network pass an empty unit id.
AdEvent Event(AdEventKind kind, AdFormat format, std::string unitId) {
    AdEvent e;
    e.kind = kind;
    e.format = format;
    e.unitId = std::move(unitId);
    return e;
}

class MaxCases : public SimFixture {};

TEST_F(MaxCases, a_callback_for_another_unit_id_leaves_the_unit_unchanged) {
    SimAdControl control("mediation");
    // Keeps the simulated network silent, so the Loaded event sent by hand is the only answer that
    // can reach the unit.
    control.Hang();
    auto unit = std::make_shared<MaxRewardAd>();
    unit->setAdListener(recorder_);
    unit->load("u1");
    // Kind and format are those the unit waits for and only the id differs, so the id check alone
    // decides the outcome. Without it, one unit's fill would mark every rewarded unit as loaded.
    control.Emit(Event(AdEventKind::Loaded, AdFormat::Rewarded, "u2"));
    host_.StepSeconds(0.5);
    EXPECT_EQ(unit->getState(), S::STATE_LOADING);
    EXPECT_EQ(recorder_->Count("L:loaded"), 0);
}

// Two callbacks share one impression. Displayed sends the message, ad_show_old and LTV with the
// revenue held so far, 0.0 here. Paid then stores 0.004 and sends ad_show. A second impression of
// this unit would therefore book 0.004.
TEST_F(MaxCases, displayed_before_paid_books_the_previous_revenue_then_sends_ad_show_at_paid) {
    auto unit = Loaded<MaxRewardAd>(*this, recorder_, host_);
    unit->show();
    host_.StepSeconds(1.0);
    ASSERT_EQ(recorder_->messages.size(), 1U);
    EXPECT_EQ(recorder_->messages[0].adEcpm, 0.0);  // the previous paid impression: none
    EXPECT_DOUBLE_EQ(unit->getRealEcpm(), 0.004);    // this one's, for the next impression
    // Only these three names are collected, so the test fixes their relative order and leaves
    // other events free to come in between.
    std::vector<std::string> order;
    for (const auto& e : recorder_->events) {
        if (e.name == "ad_show_old" || e.name == "ad_show" || e.name == "LTV") order.push_back(e.name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ad_show_old", "LTV", "ad_show"}));
    // The source is the network that filled the mediation's slot, together with that network's own
    // placement, not the mediation itself.
    EXPECT_EQ(adtest::ValueText(*recorder_->Find("ad_show")->properties.get("ad_source")), "AdMob");
    EXPECT_EQ(adtest::ValueText(*recorder_->Find("ad_show")->properties.get("minor_placement_id")), "pl-admob");
}

// Unlike the rewarded unit, this one sends its ad_show at displayed and doesn't wait for paid. The
// message thus carries 0.0, and the 0.004 that arrives afterwards is only kept in getRealEcpm().
TEST_F(MaxCases, the_rewarded_interstitial_records_at_displayed_and_keeps_the_revenue_for_the_next) {
    auto unit = Loaded<MaxInsRewardAd>(*this, recorder_, host_);
    unit->show();
    host_.StepSeconds(1.0);
    EXPECT_EQ(recorder_->Count("E:ad_show"), 1);
    EXPECT_EQ(recorder_->messages.at(0).adEcpm, 0.0);
    EXPECT_DOUBLE_EQ(unit->getRealEcpm(), 0.004);
    // The exact number of callbacks one load subscribes to. It has to change with each
    // subscription added to or removed from the unit, and a higher number without such a change
    // means that handlers pile up.
    EXPECT_EQ(unit->subscribedHandlers(), 8U);
}

// This unit's completion comes with the hidden callback, so one close has to produce both
// "complete" and "close". The exact counts catch a completion that is reported a second time on
// the way through the reset.
TEST_F(MaxCases, an_interstitial_hidden_sends_video_complete_and_the_listeners_hear_it_once) {
    auto unit = Loaded<MaxInsAd>(*this, recorder_, host_);
    unit->show();
    host_.StepSeconds(1.0);
    AdNetworks::Sim("mediation")->CloseShown("u1");
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("E:ad_video_complete"), 1);
    EXPECT_EQ(recorder_->Count("L:complete"), 1);
    EXPECT_EQ(recorder_->Count("L:close"), 1);
    EXPECT_EQ(recorder_->Find("ad_video_complete_v2"), nullptr);  // an interstitial is no "rewardVideo"
}

struct PositionRow {
    int asked;
    int placed;
};

// The rows cover both ends of the valid range, 0 and 8, and a value beyond each. The fallback is
// no clamp: 12 goes to 1 and not to 8, and -1 goes to 1 and not to 0.
class BannerPosition : public SimFixture, public ::testing::WithParamInterface<PositionRow> {};

TEST_P(BannerPosition, positions_outside_0_to_8_go_to_top_center) {
    SimAdControl control("mediation");
    auto unit = Loaded<MaxBannerAd>(*this, recorder_, host_);
    EXPECT_EQ(unit->getState(), S::STATE_LOADED);
    // The cast lets integers outside the range through to the unit, which has to map them before
    // they reach the network.
    unit->show(static_cast<IAdViewPosition>(GetParam().asked));
    EXPECT_EQ(AdNetworks::Sim("mediation")->ViewPosition(AdFormat::Banner, "u1"), GetParam().placed);
    // Searched rather than compared as a list, so the banner may make other calls, in any order,
    // as long as these two are among them.
    const auto calls = control.TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "placement banner u1 organic"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "background banner u1"), calls.end());
}

INSTANTIATE_TEST_SUITE_P(Positions, BannerPosition,
                         ::testing::Values(PositionRow{12, 1}, PositionRow{7, 7}, PositionRow{-1, 1},
                                           PositionRow{0, 0}, PositionRow{8, 8}));

TEST_F(MaxCases, a_view_fills_at_creation_a_refresh_re_arms_and_a_failed_refresh_resets) {
    auto banner = Loaded<MaxMRecAd>(*this, recorder_, host_);
    EXPECT_EQ(recorder_->Count("E:ad_load_success"), 1);
    // The fill arrives inside load(), so the measured time is 0 although the helper steps a whole
    // second afterwards. std::get also requires the value to be a 64-bit integer.
    const auto duration = std::get<std::int64_t>(*recorder_->Find("ad_load_success")->properties.get("duration"));
    EXPECT_EQ(duration, 0);
    banner->show(IAdViewPosition::CenterRight);
    // A refresh: the network fills again and reports its impression.
    AdEvent refill = Event(AdEventKind::Loaded, AdFormat::MRec, "u1");
    AdEvent paid = Event(AdEventKind::Paid, AdFormat::MRec, "u1");
    paid.revenue = 0.001;
    // In the first pass the view is still LOADED, so the refill adds no success and the count
    // stays at 1; the paid event then makes it showing. In the second pass the refill meets a
    // showing view and raises the count to 2. Each pass adds one impression.
    for (int i = 0; i < 2; ++i) {
        AdNetworks::Sim("mediation")->Emit(refill);
        AdNetworks::Sim("mediation")->Emit(paid);
        host_.StepSeconds(0.5);
    }
    // A refresh of a loaded view only re-arms; one after an impression (the view is showing) reports its fill again.
    EXPECT_EQ(recorder_->Count("E:ad_load_success"), 2);
    EXPECT_EQ(recorder_->Count("M:3"), 2);  // one impression per refresh
    // A view does not ignore a failure during its show: it reports a load error and resets. That
    // is the opposite of the second network's video units, which stay in their show when the
    // network turns unavailable.
    AdEvent failed = Event(AdEventKind::LoadFailed, AdFormat::MRec, "u1");
    failed.error = "Refresh failed";
    AdNetworks::Sim("mediation")->Emit(failed);
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("L:loadError Refresh failed"), 1);
    EXPECT_EQ(banner->getState(), S::STATE_INIT);
}

// Follows the subscriptions through a full cycle: six after the load, none after hide() even
// though the network refuses to hide, and again a single one per callback after the reload.
// Handlers left from the first load would make the listener hear one click twice.
TEST_F(MaxCases, a_reloaded_banner_hears_each_callback_once_and_a_refused_hide_still_closes) {
    auto banner = Loaded<MaxBannerAd>(*this, recorder_, host_);
    EXPECT_EQ(banner->subscribedHandlers(), 6U);
    AdNetworks::Sim("mediation")->FailNextHide();
    banner->hide();
    EXPECT_EQ(recorder_->Count("L:close"), 1);
    EXPECT_EQ(banner->subscribedHandlers(), 0U);
    banner->hide();  // destroyed: nothing
    EXPECT_EQ(recorder_->Count("L:close"), 1);
    banner->setAdListener(recorder_);
    banner->load("u1");
    // Asks the network rather than the unit, so a handler that the unit has lost track of would
    // show up here as a 2.
    EXPECT_EQ(AdNetworks::Sim("mediation")->SubscriberCount(AdFormat::Banner, AdEventKind::Clicked), 1U);
    AdNetworks::Sim("mediation")->Emit(Event(AdEventKind::Clicked, AdFormat::Banner, "u1"));
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("L:clicked"), 1);
    AdNetworks::Sim("mediation")->Emit(Event(AdEventKind::Expanded, AdFormat::Banner, "u1"));
    host_.StepSeconds(0.5);
    EXPECT_TRUE(HasLine("Banner ad Expanded"));
}

class SecondNetworkCases : public SimFixture {};

// The first unit is loaded but not shown, so its video is still held when the second one asks. No
// time passes between load() and the state check. The network's later callback must not report
// that fill again: two successes in all, one per unit.
TEST_F(SecondNetworkCases, a_video_the_network_already_holds_fills_at_once) {
    auto first = Loaded<IronSourceRewardAd>(*this, recorder_, host_);
    auto second = std::make_shared<IronSourceRewardAd>();
    second->setAdListener(recorder_);
    second->load("u2");
    EXPECT_EQ(second->getState(), S::STATE_LOADED);  // before the network's own callback
    host_.StepSeconds(1.0);
    EXPECT_EQ(recorder_->Count("E:ad_load_success"), 2);
}

// Separates two cases that look alike. An impression whose data lacks only the revenue is still
// recorded, with 0. An impression without data (hasInfo false) adds nothing, so ad_show stays at
// 1.
TEST_F(SecondNetworkCases, impression_data_without_revenue_books_0_and_absent_data_is_ignored) {
    SimAdControl control("second_network");
    engine::sdk::ScriptedShow show;
    // Leaves the optional revenue without a value, which is not the same as setting it to 0.
    show.revenue.reset();
    control.Show(show);
    auto unit = Loaded<IronSourceInsAd>(*this, recorder_, host_);
    unit->show();
    host_.StepSeconds(1.0);
    EXPECT_EQ(recorder_->Count("M:3"), 1);
    EXPECT_EQ(unit->getRealEcpm(), 0.0);
    EXPECT_EQ(adtest::ValueText(*recorder_->Find("ad_show")->properties.get("ad_source")), "ironSource");
    AdEvent bare = Event(AdEventKind::Impression, AdFormat::Interstitial, "");
    bare.hasInfo = false;
    control.Emit(bare);
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("E:ad_show"), 1);
}

// While one video plays, the network reports on the next one. Read as a load failure, Unavailable
// would reset the unit and its close would go unheard; Loaded would move it back from SHOWING. The
// single close at the end shows that the unit is still in its show.
TEST_F(SecondNetworkCases, unavailable_during_a_show_is_ignored) {
    auto unit = Loaded<IronSourceRewardAd>(*this, recorder_, host_);
    unit->show();
    host_.StepSeconds(1.0);
    AdNetworks::Sim("second_network")->Emit(Event(AdEventKind::Unavailable, AdFormat::Rewarded, ""));
    AdNetworks::Sim("second_network")->Emit(Event(AdEventKind::Loaded, AdFormat::Rewarded, ""));
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Find("ad_load_fail"), nullptr);
    EXPECT_EQ(unit->getState(), S::STATE_SHOWING);
    EXPECT_TRUE(HasLine("ignored unavailable"));
    AdNetworks::Sim("second_network")->CloseShown();
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("L:close"), 1);
}

// The freshly installed networks are not started, so load() gets no answer. The unit's own time
// limit has to end the wait, and 61 s is enough to pass it.
TEST_F(SecondNetworkCases, without_a_start_a_load_ends_by_the_time_out) {
    AdNetworks::Install(engine::sdk::SimProfiles::Parse(adtest::kTestProfiles, "again"));  // not started
    auto unit = std::make_shared<IronSourceInsAd>();
    unit->setAdListener(recorder_);
    unit->load("u1");
    host_.StepSeconds(61.0);
    EXPECT_EQ(recorder_->Count("L:loadError time out"), 1);
}

class AppOpenCases : public SimFixture {};

TEST_F(AppOpenCases, a_failed_load_writes_its_line_then_fails_on_the_main_thread) {
    SimAdControl control("app_open");
    control.Fail("Request Error: No fill");
    auto unit = std::make_shared<AdmobOpenAd>();
    unit->setAdListener(recorder_);
    unit->load("u1");
    host_.StepSeconds(1.0);
    EXPECT_TRUE(HasLine("Failed to load the ad. (reason: Request Error: No fill)"));
    EXPECT_EQ(unit->errorStr, "Request Error: No fill");
    EXPECT_EQ(recorder_->Count("L:loadError Request Error: No fill"), 1);
}

// Timeline: the first load's fill is due at 65 s, the time out has struck by 61 s, and the reload
// then runs until 67 s. The old fill thus lands while the second call is waiting. If it were
// accepted, the unit would go to LOADED with an ad that belongs to the ended call.
TEST_F(AppOpenCases, a_late_fill_after_the_time_out_is_dropped_with_its_ad) {
    SimAdControl control("app_open");
    control.LateFill(65000);
    auto unit = std::make_shared<AdmobOpenAd>();
    unit->setAdListener(recorder_);
    // Runs inside the load error, before the reload, so the second call is the one that hangs.
    // With an answer of its own, that call could hide whether the late one was dropped.
    recorder_->onLoadErrorHook = [&](const std::string&) { control.Hang(); };
    unit->load("u1");
    host_.StepSeconds(61.0);
    EXPECT_EQ(recorder_->Count("L:loadError time out"), 1);
    unit->setAdListener(recorder_);
    unit->load("u1");  // the next load call: its answer never comes
    host_.StepSeconds(6.0);
    engine::sdk::SimHub::Get().DrainWorkers();
    host_.StepSeconds(0.5);
    EXPECT_EQ(unit->ad, nullptr);
    EXPECT_EQ(unit->getState(), S::STATE_LOADING);
    EXPECT_TRUE(HasLine("dropped an answer of an earlier load call"));
}

// The paid value goes into the revenue unscaled, 1500 as 1500.0. The script dismisses the ad
// twice, and the second dismissal must add neither an event nor a listener call. After the close
// the unit no longer holds its ad.
TEST_F(AppOpenCases, paid_1500_sets_the_revenue_raw_and_a_dismissal_twice_closes_once) {
    SimAdControl control("app_open");
    engine::sdk::ScriptedShow show;
    show.paidValue = 1500;
    show.close = engine::sdk::ScriptedShow::Close::Twice;
    control.Fill().Show(show);
    auto unit = std::make_shared<AdmobOpenAd>();
    unit->setAdListener(recorder_);
    unit->load("u1");
    host_.StepSeconds(1.0);
    ASSERT_NE(unit->ad, nullptr);
    unit->show();
    // Long enough for the whole script: the show, its paid event and both dismissals.
    host_.StepSeconds(5.0);
    engine::sdk::SimHub::Get().DrainWorkers();
    host_.StepSeconds(0.5);
    EXPECT_TRUE(HasLine("Received paid event. (currency: USD, value: 1500"));
    EXPECT_EQ(unit->getRealEcpm(), 1500.0);
    EXPECT_EQ(recorder_->Count("E:ad_close"), 1);
    EXPECT_EQ(recorder_->Count("L:close"), 1);
    EXPECT_EQ(unit->ad, nullptr);
}

}  // namespace
