// Each unit class over its simulated network: one row per class for the whole life of a show, and rows for a load
// failure with the reload of the same object, a show when the network is not ready, and an answer after a reset.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ads/AdmobOpenAd.h"
#include "ads/AppLuckManager.h"
#include "ads/AppluckAd.h"
#include "ads/IronSourceUnit.h"
#include "ads/MaxInsAd.h"
#include "ads/MaxInsRewardAd.h"
#include "ads/MaxRewardAd.h"
#include "ads/UntiyAd.h"
#include "services/SpUtils.h"
#include "tests/ads/SimFixture.h"

namespace {

using adtest::SimFixture;
using engine::sdk::AdNetworks;
using engine::sdk::SideSdks;
using S = AbstractAd::State;

// One unit class and what its life must look like. The format sits last with a default so that the
// rewarded rows can leave it out. It is read in one place, the repeated Hidden event of the
// second-close test, which the app_open and web rows don't reach, so their default has no effect
// there.
struct UnitRow {
    const char* name;
    std::function<std::shared_ptr<AbstractAd>()> make;
    const char* network;          // the sim that serves it ("" for the interactive SDK)
    const char* impressionEvent;  // "ad_show" or "ad_show_old"
    double revenue;               // booked per impression
    std::vector<std::string> listener;  // from load to close
    engine::sdk::AdFormat format = engine::sdk::AdFormat::Rewarded;
};

std::vector<UnitRow> Rows() {
    using F = engine::sdk::AdFormat;
    // Compared as a whole list, so an extra, missing or reordered listener call fails the row.
    // appluck_reward is the one row with its own list, because of its skip.
    const std::vector<std::string> life = {"request", "loaded", "show", "complete", "close"};
    // Displayed before paid: the mediation units book the revenue of their previous paid impression (0 at the
    // first); the second network and the app-open network book this show's.
    return {
        {"max_reward", [] { return std::make_shared<MaxRewardAd>(); }, "mediation", "ad_show_old", 0.0, life},
        {"max_ins", [] { return std::make_shared<MaxInsAd>(); }, "mediation", "ad_show_old", 0.0, life,
         F::Interstitial},
        {"max_ins_reward", [] { return std::make_shared<MaxInsRewardAd>(); }, "mediation", "ad_show", 0.0, life,
         F::RewardedInterstitial},
        {"iron_reward", [] { return std::make_shared<IronSourceRewardAd>(); }, "second_network", "ad_show", 0.002,
         life},
        {"iron_ins", [] { return std::make_shared<IronSourceInsAd>(); }, "second_network", "ad_show", 0.002, life,
         F::Interstitial},
        {"am_splash", [] { return std::make_shared<AdmobOpenAd>(); }, "app_open", "ad_show", 1500.0, life},
        {"appluck_ins", [] { return std::make_shared<AppluckInsAd>(); }, "", "ad_show", 0.0, life},
        // Closed before its countdown: status 0, skipped, and still completed at the listeners.
        {"appluck_reward", [] { return std::make_shared<AppluckRewardAd>(); }, "", "ad_show", 0.0,
         {"request", "loaded", "show", "skipped", "complete", "close"}},
    };
}

class AdUnitLifeTest : public SimFixture, public ::testing::WithParamInterface<UnitRow> {
protected:
    // The record has to be in place before init() and the key has to be "u1", the id that Loaded()
    // passes to load(). That way one helper serves web and network units alike. The half second
    // lets the interactive SDK finish starting; a web unit loaded earlier would still be waiting
    // for it.
    void SetUp() override {
        AppSwitchRecord record;
        record.appluckSwitch = true;
        record.appluckSk = "u1";
        // The record is captured by value because appRecord is static and is called long after
        // this local is gone.
        AdUnitServices::appRecord = [record](std::int32_t, std::int32_t) { return record; };
        AppLuckManager::Instance().init();
        host_.StepSeconds(0.5);
    }
    // Makes the row's unit and takes it to its fill, noting the state on both sides of the wait.
    // The listener is attached before load() so that "request" is heard too. Scene, ad id and unit
    // id are the values the life test later looks for in the impression message. Each call appends
    // two states, so a test that compares states_ can call it just once.
    std::shared_ptr<AbstractAd> Loaded(const UnitRow& row) {
        auto unit = row.make();
        unit->setAdListener(recorder_);
        unit->setSceneName("reward_skip");
        unit->setAdId("app_1");
        unit->load("u1");
        states_.push_back(unit->getState());
        host_.StepSeconds(1.0);
        states_.push_back(unit->getState());
        return unit;
    }
    std::vector<std::int32_t> states_;  // after load, after the fill, in the show, after the close
    // Ends the show from the viewer's side, through the interactive SDK when the row names no
    // network. The three steps after it belong together: the first delivers the close,
    // DrainWorkers finishes what runs on worker threads, and the second step lets the main thread
    // handle what those workers handed over.
    void CloseByViewer(const UnitRow& row) {
        if (std::string(row.network).empty()) SideSdks::Interactive()->CloseOpen();
        else AdNetworks::Sim(row.network)->CloseShown();
        host_.StepSeconds(0.5);
        engine::sdk::SimHub::Get().DrainWorkers();
        host_.StepSeconds(0.5);
    }
};

// Walks one unit from load to reset and then checks each trace it left: states, listener calls,
// funnel message, events, stored counter and booked revenue. The recorder's keys carry a prefix,
// L: for listener calls, E: for events and M: for messages.
TEST_P(AdUnitLifeTest, load_fill_show_impression_close) {
    const UnitRow& row = GetParam();
    // Seeded with 4 so that the 5 expected below proves one increment of the stored value.
    // Starting from nothing, a counter that was overwritten with 1 would look the same as one that
    // was raised.
    SpUtils::set("ad_times", std::int32_t{4});
    auto unit = Loaded(row);
    // Fatal on purpose: without a fill, the show and all checks after it would only report
    // follow-on failures.
    ASSERT_EQ(unit->getState(), S::STATE_LOADED) << row.name;
    EXPECT_TRUE(unit->isValid());
    // The row hands out an AbstractAd, while show() belongs to another interface, hence the cast
    // across. The reference form throws std::bad_cast for a class without that interface, which
    // fails the test at this spot.
    dynamic_cast<IInterstitialAd&>(*unit).show();
    host_.StepSeconds(1.0);
    states_.push_back(unit->getState());
    CloseByViewer(row);
    states_.push_back(unit->getState());
    // The web ads need no loading: loaded as the load returns.
    const std::int32_t afterLoad = std::string(row.network).empty() ? S::STATE_LOADED : S::STATE_LOADING;
    // Four entries, two from Loaded() and two from this test. The first differs by row: web units
    // are already LOADED there, the others still LOADING. The last must be INIT, as the unit
    // resets after its close.
    EXPECT_EQ(states_, (std::vector<std::int32_t>{afterLoad, S::STATE_LOADED, S::STATE_SHOWING, S::STATE_INIT}))
        << row.name;
    EXPECT_EQ(recorder_->Listener(), row.listener) << row.name;
    EXPECT_EQ(unit->getState(), S::STATE_INIT);
    EXPECT_EQ(recorder_->Count("M:3"), 1);
    EXPECT_EQ(recorder_->Count("E:" + std::string(row.impressionEvent)), 1) << row.name;
    EXPECT_EQ(recorder_->Count("E:LTV"), 1);
    EXPECT_EQ(recorder_->Count("E:ad_close"), 1);
    EXPECT_EQ(SpUtils::get("ad_times", 0), 5);
    // The pointer is checked before it is used. std::get<double> then also fixes the type of the
    // property: revenue stored as a string or an integer throws here even if its number is right.
    const adtest::Event* ltv = recorder_->Find("LTV");
    ASSERT_NE(ltv, nullptr);
    EXPECT_DOUBLE_EQ(std::get<double>(*ltv->properties.get("ad_revenue")), row.revenue) << row.name;
    // Compared as optionals, so a field left unset fails just like a wrong text.
    EXPECT_EQ(recorder_->messages[0].adScene, std::optional<std::string>("reward_skip"));
    EXPECT_EQ(recorder_->messages[0].adId, std::optional<std::string>("app_1"));
    EXPECT_EQ(recorder_->messages[0].adMajorId, std::optional<std::string>("u1"));
}

// Sends the close a second time with the unit's own id, so that a foreign id cannot be what drops
// it. The counts stay at 1 only if the unit ignores the event after its reset. For app_open no
// second event is sent here; that row checks that a single dismissal closes once.
TEST_P(AdUnitLifeTest, a_second_close_after_the_reset_is_ignored) {
    const UnitRow& row = GetParam();
    auto unit = Loaded(row);
    dynamic_cast<IInterstitialAd&>(*unit).show();
    host_.StepSeconds(1.0);
    CloseByViewer(row);
    // The network says "closed" again, as a hostile one does, after the unit reset.
    if (std::string(row.network).empty()) {
        // Status 1, unlike the status 0 of a skip, so the repeat is a plain finished close.
        SideSdks::Interactive()->FireAdsHidden("u1", 1);
    } else if (std::string(row.network) != "app_open") {
        engine::sdk::AdEvent again;
        again.kind = engine::sdk::AdEventKind::Hidden;
        again.format = row.format;
        // Mediation callbacks carry the unit id, those of the second network an empty one. The
        // event has to match in both id and format, or it would be filtered before the reset
        // matters.
        again.unitId = std::string(row.network) == "mediation" ? "u1" : "";
        AdNetworks::Sim(row.network)->Emit(again);
    }
    host_.StepSeconds(0.5);
    EXPECT_EQ(recorder_->Count("E:ad_close"), 1) << row.name;
    EXPECT_EQ(recorder_->Count("L:close"), 1) << row.name;
}

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Units, AdUnitLifeTest, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The two texts differ only for iron_reward, where the network's "No fill" is reported as
// "iron_reward_load_error". The other rows expect the network's text unchanged.
struct FailRow {
    const char* name;
    std::function<std::shared_ptr<AbstractAd>()> make;
    const char* network;
    const char* error;   // what the network says
    const char* reason;  // what the unit reports
};

class AdUnitFailTest : public SimFixture, public ::testing::WithParamInterface<FailRow> {};

// A failed load reports its reason and resets before the listener hears it; the listener's reload of the same object
// (the waterfall's retry, here 2 s later) then fills.
TEST_P(AdUnitFailTest, a_load_failure_reports_its_reason_and_the_same_unit_reloads) {
    const FailRow& row = GetParam();
    engine::testing::SimAdControl control(row.network);
    // Scripts a single failure. The second load below fills although nothing more is set on the
    // control.
    control.Fail(row.error);
    auto unit = row.make();
    unit->setAdListener(recorder_);
    unit->load("u1");
    host_.StepSeconds(1.0);
    const adtest::Event* fail = recorder_->Find("ad_load_fail");
    ASSERT_NE(fail, nullptr) << row.name;
    EXPECT_EQ(adtest::ValueText(*fail->properties.get("reason")), row.reason);
    // Checked before the wait and the reload, so the INIT state and the cleared placement id can
    // only come from the failure itself.
    EXPECT_EQ(unit->getState(), S::STATE_INIT);
    EXPECT_EQ(unit->getPlacementId(), std::nullopt);
    host_.StepSeconds(2.0);
    unit->setAdListener(recorder_);
    unit->load("u1");
    host_.StepSeconds(1.0);
    EXPECT_EQ(unit->getState(), S::STATE_LOADED) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Units, AdUnitFailTest,
    ::testing::Values(
        FailRow{"max_reward", [] { return std::make_shared<MaxRewardAd>(); }, "mediation", "No fill", "No fill"},
        FailRow{"max_ins", [] { return std::make_shared<MaxInsAd>(); }, "mediation", "No fill", "No fill"},
        FailRow{"iron_reward", [] { return std::make_shared<IronSourceRewardAd>(); }, "second_network", "No fill",
                "iron_reward_load_error"},
        FailRow{"iron_ins", [] { return std::make_shared<IronSourceInsAd>(); }, "second_network", "timeout 3",
                "timeout 3"},
        FailRow{"am_splash", [] { return std::make_shared<AdmobOpenAd>(); }, "app_open", "Request Error: No fill",
                "Request Error: No fill"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotReadyRow {
    const char* name;
    std::function<std::shared_ptr<AbstractAd>()> make;
    const char* text;
};

class AdUnitNotReadyTest : public SimFixture, public ::testing::WithParamInterface<NotReadyRow> {};

// No load comes first, so the network has nothing to show. The clock isn't stepped between show()
// and the checks: the refusal has to arrive inside the call, with the same text at the listener
// and in the event.
TEST_P(AdUnitNotReadyTest, a_show_the_network_is_not_ready_for_fails_with_the_fixed_text) {
    const NotReadyRow& row = GetParam();
    auto unit = row.make();
    unit->setAdListener(recorder_);
    dynamic_cast<IInterstitialAd&>(*unit).show();
    EXPECT_EQ(recorder_->Count("L:showError " + std::string(row.text)), 1) << row.name;
    EXPECT_EQ(adtest::ValueText(*recorder_->Find("ad_show_fail")->properties.get("reason")), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Units, AdUnitNotReadyTest,
    ::testing::Values(
        NotReadyRow{"max_reward", [] { return std::make_shared<MaxRewardAd>(); }, "MAX Rewarded Ad not ready"},
        NotReadyRow{"max_ins", [] { return std::make_shared<MaxInsAd>(); }, "MAX interstitial Ad not ready"},
        NotReadyRow{"max_ins_reward", [] { return std::make_shared<MaxInsRewardAd>(); },
                    "MAX Rewarded interstitial Ad not ready"},
        NotReadyRow{"iron_reward", [] { return std::make_shared<IronSourceRewardAd>(); },
                    "IronSource reward Ad not ready"},
        NotReadyRow{"iron_ins", [] { return std::make_shared<IronSourceInsAd>(); },
                    "IronSource interstitial Ad not ready"},
        NotReadyRow{"am_splash", [] { return std::make_shared<AdmobOpenAd>(); }, "no app open ad loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stub network fails in the same frame and counts toward the forced refresh.
TEST_F(SimFixture, the_stub_network_fails_every_load_at_once) {
    // The counter is static and shared by all units, so failures from earlier tests would bring
    // the forced refresh forward. From 0, five failures must lead to exactly one refresh.
    AbstractAd::loadAdFailTimes = 0;
    for (int i = 0; i < 5; ++i) {
        // Even turns make a rewarded unit and odd ones an interstitial, three and two in all, so
        // both classes feed the same counter. Both branches are converted to the base pointer
        // because ?: needs one common type.
        auto unit = i % 2 == 0 ? std::shared_ptr<AbstractAd>(std::make_shared<UntiyRewardAd>())
                               : std::shared_ptr<AbstractAd>(std::make_shared<UntiyInsAd>());
        unit->setAdListener(recorder_);
        unit->load("unity_1");
        EXPECT_EQ(unit->getState(), S::STATE_INIT);
        // True even after the failed load, so for these units the answer says nothing about a
        // fill; getState() does.
        EXPECT_TRUE(unit->isValidInternal());
    }
    EXPECT_EQ(recorder_->Count("L:loadError unity is not suppport"), 5);
    EXPECT_EQ(recorder_->forcedRefreshes, 1);
    EXPECT_EQ(adtest::ValueText(*recorder_->Find("ad_load_fail")->properties.get("ad_source")), "untiy");
}

}  // namespace
