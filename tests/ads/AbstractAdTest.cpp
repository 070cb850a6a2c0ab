/*
 * Drives an ad unit through load, fill, show, impression, click, close and failure, and checks its
 * state and everything it reports. No network takes part: each test plays that role by calling
 * onAdLoaded, onAdLoadError and the like on a ScriptedUnit. The fixture's recorder is both
 * listener and service sink, and stepping the fixture's host moves the time-outs and the work put
 * off to the next frame. The failure counter and the SpUtils values live outside the unit, so
 * tests that do arithmetic on them set them first.
 */
#include "ads/AbstractAd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ads/IInterstitialAd.h"
#include "services/SpUtils.h"
#include "tests/ads/AdFixture.h"

namespace {

using adtest::AdFixture;
using S = AbstractAd::State;

// A unit whose network is the test itself: loadInternal only counts, the test calls the reporting operations.
class ScriptedUnit : public AbstractAd, public IInterstitialAd {
public:
    explicit ScriptedUnit(std::string type = "rewardVideo") : type_(std::move(type)) {}
    std::string sdkName() override { return "scripted"; }
    bool isValidInternal() override { return true; }
    void destroyInternal() override { ++destroys; }
    void loadInternal() override { ++networkLoads; }
    std::string adSource() override { return "net"; }
    std::string adType() override { return type_; }
    void show() override { beginShow(); }
    void revenue(double value) { setRealEcpm(value); }
    // What an adapter's close handler does: the show gate first.
    void networkClose() {
        // Only an accepted answer reaches onAdClose, so a close that arrives after the unit has
        // reset ends in a log line and no event.
        if (acceptShowAnswer("close")) onAdClose();
    }

    int networkLoads = 0;
    int destroys = 0;

private:
    std::string type_;
};

class AbstractAdTest : public AdFixture {
protected:
    // Adding the recorder twice turns the counts in these tests into a check for duplicates as
    // well: if the unit held it twice, one show would log L:show two times.
    std::shared_ptr<ScriptedUnit> Make(std::string type = "rewardVideo") {
        auto unit = std::make_shared<ScriptedUnit>(std::move(type));
        unit->setAdListener(recorder_);
        unit->setAdListener(recorder_);  // a listener is held once
        unit->setSceneName("reward_skip");
        unit->setAdId("app_1");
        return unit;
    }
};

TEST_F(AbstractAdTest, an_empty_unit_id_fails_at_once_and_leaves_the_unit_in_init) {
    // Absent and empty ids must take the same path. Each pass uses a new unit but the same
    // recorder, which is why the error count at the end is 2.
    for (const std::optional<std::string>& id : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        auto unit = Make();
        unit->load(id);
        EXPECT_EQ(unit->getState(), S::STATE_INIT);
        EXPECT_EQ(unit->networkLoads, 0);
    }
    ASSERT_NE(recorder_->Find("ad_load_fail"), nullptr);
    EXPECT_EQ(adtest::ValueText(*recorder_->Find("ad_load_fail")->properties.get("reason")), "unit id is null");
    EXPECT_EQ(recorder_->Count("L:loadError unit id is null"), 2);
}

// A load without an answer fails at 60 s; the listener reloads the same unit from inside onLoadError (the
// waterfall's retry), and that new load keeps its own time-out and listeners.
TEST_F(AbstractAdTest, a_silent_load_times_out_at_60_s_and_a_reload_from_the_listener_survives) {
    auto unit = Make();
    recorder_->onLoadErrorHook = [&](const std::string&) {
        unit->setAdListener(recorder_);
        unit->load("u1");
    };
    unit->load("u1");
    EXPECT_EQ(unit->getState(), S::STATE_LOADING);
    // 59.5 s stays below the limit and one more second reaches 60.5, so the failure has to fall
    // between the two checks. The 500 ms tolerance on the duration leaves room for frames of 0.25
    // s.
    host_.StepSeconds(59.5);
    EXPECT_EQ(recorder_->Find("ad_load_fail"), nullptr);
    host_.StepSeconds(1.0);
    // Without this the second time-out, awaited at the end, would start a third load.
    recorder_->onLoadErrorHook = nullptr;
    const adtest::Event* fail = recorder_->Find("ad_load_fail");
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(adtest::ValueText(*fail->properties.get("reason")), "time out");
    const auto duration = std::get<std::int64_t>(*fail->properties.get("duration"));
    EXPECT_NEAR(static_cast<double>(duration), 60000.0, 500.0);
    // The unit is loading again because the hook ran inside the failure report. If the unit
    // cleaned up after calling its listeners, it would wipe the new load's state, listener, timer
    // and id, which the next checks would catch.
    EXPECT_EQ(unit->getState(), S::STATE_LOADING);
    EXPECT_EQ(unit->listenerCount(), 1U);
    EXPECT_NE(unit->pendingTimeoutTask(), -1);
    EXPECT_EQ(unit->getPlacementId(), std::optional<std::string>("u1"));
    EXPECT_EQ(unit->networkLoads, 2);
    // The reload's own time-out fires 60 s after it.
    host_.StepSeconds(60.5);
    EXPECT_NE(recorder_->Find("ad_load_fail", 1), nullptr);
}

TEST_F(AbstractAdTest, every_fifth_full_screen_failure_forces_one_refresh_and_views_leave_the_count) {
    // The counter is static and shared by all units, so failures from earlier tests must be
    // cleared for the sums below to hold.
    AbstractAd::loadAdFailTimes = 0;
    auto reward = Make();
    auto banner = Make("banner");
    // Ten reward failures pass 5 and 10, which gives two forced refreshes. The ten banner failures
    // in between must add nothing, or the counter would end at 20 instead of 10.
    for (int i = 1; i <= 10; ++i) {
        reward->load("r");
        reward->onAdLoadError("no fill");
        banner->load("b");
        banner->onAdLoadError("no fill");
    }
    EXPECT_EQ(recorder_->forcedRefreshes, 2);
    EXPECT_EQ(AbstractAd::loadAdFailTimes, 10);
    // A single successful load sets the count back to 0, so only failures without a fill between
    // them add up to a refresh.
    reward->load("r");
    reward->onAdLoaded();
    EXPECT_EQ(AbstractAd::loadAdFailTimes, 0);
}

TEST_F(AbstractAdTest, an_impression_books_count_and_revenue_a_frame_later_once_per_fill) {
    // Known starting values for the bookkeeping: 4 becomes 5 with one impression, and 0.5 becomes
    // 0.75 with a revenue of 0.25.
    SpUtils::set("ad_times", std::int32_t{4});
    SpUtils::set("LTV", 0.5F);
    auto unit = Make();
    unit->load("u1");
    unit->onAdLoaded();
    unit->show();
    // Set before the impression because the funnel message sent there already carries it.
    unit->revenue(0.25);
    unit->onAdImpression();
    unit->onAdImpressionOld();  // a second impression callback of the same show
    EXPECT_EQ(recorder_->Count("M:3"), 1);
    EXPECT_EQ(recorder_->Count("E:LTV"), 1);
    EXPECT_EQ(recorder_->Count("E:ad_show"), 1);
    EXPECT_EQ(recorder_->Count("E:ad_show_old"), 1);
    // The message states revenue per thousand impressions, so 0.25 reads 250.
    EXPECT_EQ(recorder_->messages.back().adEcpm, 250.0);
    EXPECT_EQ(SpUtils::get("ad_times", 0), 4);  // not yet: the bookkeeping runs in the next frame
    host_.StepFrame();
    EXPECT_EQ(SpUtils::get("ad_times", 0), 5);
    EXPECT_FLOAT_EQ(SpUtils::get("LTV", 0.0F), 0.75F);
    ASSERT_EQ(recorder_->superProperties.size(), 1U);
    EXPECT_EQ(adtest::MapText(recorder_->superProperties[0]), "{ad_times=5,LTV=0.75}");
    EXPECT_EQ(recorder_->savedRevenue, std::vector<double>{0.25});
    EXPECT_EQ(recorder_->Count("L:show"), 1);
    EXPECT_EQ(recorder_->appEvents, std::vector<std::string>{"ad_show"});
    EXPECT_EQ(unit->getState(), S::STATE_SHOWING);
}

TEST_F(AbstractAdTest, a_close_without_impression_or_reward_still_completes_then_closes_and_a_second_close_is_quiet) {
    auto unit = Make();
    unit->load("u1");
    unit->onAdLoaded();
    unit->show();
    unit->networkClose();
    // Complete has to come before close, and there is no show entry because no impression arrived.
    EXPECT_EQ(recorder_->Listener(), (std::vector<std::string>{"request", "loaded", "complete", "close"}));
    const adtest::Event* close = recorder_->Find("ad_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(adtest::ValueText(*close->properties.get("adAbnormal")), "noShowCallback");
    // No impression: the seconds since it read 0, not the age of the epoch.
    EXPECT_EQ(std::get<std::int64_t>(*close->properties.get("use_times")), 0);
    EXPECT_NE(recorder_->Find("ad_video_complete_v2"), nullptr);
    EXPECT_EQ(unit->getState(), S::STATE_INIT);
    unit->networkClose();  // a second close delivered after the reset
    EXPECT_EQ(recorder_->Count("E:ad_close"), 1);
    EXPECT_TRUE(HasLine("ignored close"));
}

TEST_F(AbstractAdTest, clicks_report_once_per_fill) {
    auto unit = Make();
    unit->load("u1");
    unit->onAdLoaded();
    // Both clicks belong to one fill: the first gives the event and the funnel message, the second
    // only the log line.
    unit->onAdClicked();
    unit->onAdClicked();
    EXPECT_EQ(recorder_->Count("E:ad_click"), 1);
    EXPECT_EQ(recorder_->Count("M:4"), 1);
    EXPECT_EQ(recorder_->messages.back().adEcpm, 0.0);
    EXPECT_TRUE(HasLine("has been click  u1"));
    EXPECT_EQ(unit->getState(), S::STATE_CLICKED);
}

TEST_F(AbstractAdTest, a_fill_is_valid_for_four_hours_and_while_showing) {
    auto unit = Make();
    EXPECT_FALSE(unit->isValid());
    unit->load("u1");
    unit->onAdLoaded();
    host_.PassRealTime(60);
    unit->show();
    unit->onAdImpression();
    EXPECT_TRUE(unit->isValid());
    // The fill is now 60 + 14400 = 14460 s old, which is past four hours, so it is invalid
    // although the show was never closed.
    host_.PassRealTime(4 * 3600);
    EXPECT_FALSE(unit->isValid());
}

TEST_F(AbstractAdTest, a_show_failure_resets_before_the_listeners_hear_it) {
    auto unit = Make();
    unit->load("u1");
    unit->onAdLoaded();
    unit->show();
    unit->onAdShowError("boom");
    EXPECT_EQ(recorder_->Count("L:showError boom"), 1);
    EXPECT_EQ(adtest::ValueText(*recorder_->Find("ad_show_fail")->properties.get("reason")), "boom");
    EXPECT_EQ(unit->getState(), S::STATE_INIT);
    EXPECT_FALSE(unit->inShow());
    // The reset after a failed show calls destroyInternal exactly once.
    EXPECT_EQ(unit->destroys, 1);
}

TEST_F(AbstractAdTest, a_revenue_that_is_not_a_number_of_0_or_more_books_0) {
    // NaN compares false with every number, so a plain test for values below 0 would let it
    // through, and one such value would spoil any total it is added to.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1.0}) {
        auto unit = Make();
        unit->revenue(bad);
        EXPECT_EQ(unit->getRealEcpm(), 0.0);
    }
    EXPECT_TRUE(HasLine("revenue"));
}

TEST_F(AbstractAdTest, log_lines_follow_the_formats_and_only_on_a_development_build) {
    auto unit = Make();
    unit->load("u1");
    EXPECT_TRUE(HasLine("LogUtils: AbstractThirdParty, scripted <reward_skip> load u1, app_1"));
    EXPECT_TRUE(HasLine("LogUtils: AbstractThirdParty, scripted <reward_skip> request u1"));
    // Drops the lines logged so far, so the last check sees only what the unit writes after it
    // stops being a test device.
    lines_.clear();
    unit->setTestDevice(false);
    unit->onAdLoaded();
    EXPECT_FALSE(HasLine("loaded u1"));
}

}  // namespace
