// Many shows over units whose networks draw everything from a seed (fill, latency, failures, impression orders,
// clicks, closes twice, answers twice, late answers, worker threads): every show ends exactly once (a close or a show
// failure), no unit is left in a show, and every unit ends loaded, loading or reset. Stands in for the placement
// loader, which is the units' only caller.
#include <gtest/gtest.h>

#include <map>

#include "ads/AdmobOpenAd.h"
#include "ads/IronSourceUnit.h"
#include "ads/MaxInsAd.h"
#include "ads/MaxInsRewardAd.h"
#include "ads/MaxRewardAd.h"
#include "tests/ads/SimFixture.h"

namespace {

using S = AbstractAd::State;

// Counts the ends of each show of one unit.
class ShowEnds : public IAdListener {
public:
    int ends = 0;
    int loadErrors = 0;
    void onAdRequest(const std::shared_ptr<IAd>&) override {}
    void onLoadError(const std::string&) override { ++loadErrors; }
    void onShowError(const std::shared_ptr<IAd>&, const std::string&) override { ++ends; }
    void onAdLoaded(const std::shared_ptr<IAd>&) override {}
    void onAdClicked(const std::shared_ptr<IAd>&) override {}
    void onAdShow(const std::shared_ptr<IAd>&) override {}
    void onAdClose(const std::shared_ptr<IAd>&) override { ++ends; }
    void onVideoComplete() override {}
    void onSkippedVideo() override {}
};

constexpr const char* kHostile = R"({"seed": 2024, "networks": {
  "mediation": {"fill_rate": 0.8, "show_fail_rate": 0.1, "not_ready_rate": 0.05, "click_rate": 0.3,
                "close_twice_rate": 0.2, "twice_rate": 0.1, "late_rate": 0.03, "order": "paid_then_displayed",
                "viewer": "watch", "countdown_ms": 3000, "close_delay_ms": 1000,
                "latency": {"median_ms": 600, "spread": 0.7, "min_ms": 50, "max_ms": 5000},
                "fillers": [{"name": "AdMob", "weight": 2, "ecpm_min": 1, "ecpm_max": 9},
                            {"name": "Pangle", "weight": 1, "ecpm_min": 0.5, "ecpm_max": 2}],
                "formats": {"interstitial": {"order": "displayed_then_paid", "thread": "worker"}}},
  "second_network": {"fill_rate": 0.7, "show_fail_rate": 0.1, "close_twice_rate": 0.2, "twice_rate": 0.1,
                     "viewer": "close_early", "countdown_ms": 3000, "close_delay_ms": 1000,
                     "latency": {"median_ms": 800, "spread": 0.5, "min_ms": 100, "max_ms": 5000},
                     "fillers": [{"name": "ironSource", "weight": 1, "ecpm_min": 1, "ecpm_max": 4}]},
  "app_open": {"fill_rate": 0.8, "show_fail_rate": 0.1, "close_twice_rate": 0.3, "twice_rate": 0.2,
               "late_rate": 0.05, "viewer": "watch", "close_delay_ms": 1000, "thread": "worker",
               "latency": {"median_ms": 700, "spread": 0.5, "min_ms": 100, "max_ms": 5000}}}})";

class UnitSoak : public adtest::SimFixture {
protected:
    // Loads every reset unit and shows a loaded one every `every` frames, until `wanted` shows were asked.
    int Drive(const std::vector<std::shared_ptr<AbstractAd>>& units, std::vector<std::shared_ptr<ShowEnds>>& ends,
              std::vector<int>& shows, int wanted, int every) {
        ends.resize(units.size());
        shows.assign(units.size(), 0);
        for (auto& e : ends) e = std::make_shared<ShowEnds>();
        int total = 0;
        for (int frame = 0; total < wanted && frame < 200000; ++frame) {
            for (std::size_t i = 0; i < units.size(); ++i) {
                AbstractAd& unit = *units[i];
                if (unit.inShow()) continue;
                if (unit.getState() == S::STATE_INIT) {
                    unit.setAdListener(ends[i]);
                    unit.load("unit" + std::to_string(i));
                } else if (unit.getState() == S::STATE_LOADED && frame % every == 0) {
                    unit.setAdListener(ends[i]);
                    ++shows[i];
                    ++total;
                    dynamic_cast<IInterstitialAd&>(unit).show();
                }
            }
            host_.StepFrame();
        }
        return total;
    }
};

TEST_F(UnitSoak, every_show_ends_exactly_once_and_nothing_is_left_in_a_show) {
    Install(kHostile);
    AdUnitServices::Reset();  // sinks that drop
    AdUnitServices::statisics = [](const std::string&, const AdStatMap&) {};
    AdUnitServices::logAppEvent = [](const std::string&, double, const AdStatMap&) {};
    std::vector<std::shared_ptr<AbstractAd>> units = {
        std::make_shared<MaxRewardAd>(), std::make_shared<MaxInsAd>(), std::make_shared<MaxInsRewardAd>(),
        std::make_shared<IronSourceRewardAd>(), std::make_shared<IronSourceInsAd>(), std::make_shared<AdmobOpenAd>()};
    std::vector<std::shared_ptr<ShowEnds>> ends;
    std::vector<int> shows;
    const int total = Drive(units, ends, shows, 1500, 3);
    // Let every show end; the viewers close all of them.
    for (int i = 0; i < 200; ++i) host_.StepFrame();
    engine::sdk::SimHub::Get().DrainWorkers();
    host_.StepFrames(4);
    EXPECT_GE(total, 1500);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(ends[i]->ends, shows[i]) << units[i]->sdkName();
        EXPECT_FALSE(units[i]->inShow()) << units[i]->sdkName();
        const std::int32_t state = units[i]->getState();
        EXPECT_TRUE(state == S::STATE_LOADED || state == S::STATE_LOADING || state == S::STATE_INIT)
            << units[i]->sdkName() << " " << state;
    }
}

}  // namespace

namespace {

// The app-open network's worker in the free mode: it answers while the main thread goes on (the ThreadSanitizer
// preset runs this); every show still ends exactly once, on the main thread.
TEST_F(UnitSoak, FreeMode_app_open_answers_on_its_worker_while_the_main_thread_goes_on) {
    Install(kHostile);
    engine::sdk::SimHub::Get().SetDeterministic(false);
    AdUnitServices::Reset();
    AdUnitServices::statisics = [](const std::string&, const AdStatMap&) {};
    AdUnitServices::logAppEvent = [](const std::string&, double, const AdStatMap&) {};
    std::vector<std::shared_ptr<AbstractAd>> units = {std::make_shared<AdmobOpenAd>(), std::make_shared<AdmobOpenAd>(),
                                                      std::make_shared<MaxInsAd>()};
    std::vector<std::shared_ptr<ShowEnds>> ends;
    std::vector<int> shows;
    const int total = Drive(units, ends, shows, 200, 1);
    for (int i = 0; i < 40; ++i) {
        host_.StepFrames(5);
        engine::sdk::SimHub::Get().DrainWorkers();
    }
    host_.StepFrames(2);
    engine::sdk::SimHub::Get().SetDeterministic(true);
    EXPECT_GE(total, 200);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(ends[i]->ends, shows[i]) << i;
        EXPECT_FALSE(units[i]->inShow()) << i;
    }
}

}  // namespace
