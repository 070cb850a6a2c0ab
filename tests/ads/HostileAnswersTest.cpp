// Networks that answer twice, late, after a reset or on another thread, and the stand-ins' own guarantees: profiles
// that do not read, absurd values, one seed one event log.
#include <gtest/gtest.h>

#include <thread>

#include "ads/AdmobOpenAd.h"
#include "ads/IronSourceUnit.h"
#include "ads/MaxInsAd.h"
#include "ads/MaxRewardAd.h"
#include "tests/ads/SimFixture.h"

namespace {

using adtest::SimFixture;
using engine::sdk::AdNetworks;
using engine::sdk::CallbackThread;
using engine::sdk::SimProfiles;
using engine::testing::SimAdControl;
using S = AbstractAd::State;

// One hostile case. The test calls make and script itself, so each run gets a fresh unit and a
// fresh script. The network must be the one that unit loads from, or the script would change a
// network the unit never asks. The name becomes the test's suffix.
struct HostileRow {
    const char* name;
    std::function<std::shared_ptr<AbstractAd>()> make;
    const char* network;
    std::function<void(SimAdControl&)> script;
};

class HostileLoad : public SimFixture, public ::testing::WithParamInterface<HostileRow> {};

// Whatever the network does with its load answer, the unit fills once, on the main thread, or not at all.
TEST_P(HostileLoad, a_load_answer_is_taken_once_on_the_main_thread) {
    const HostileRow& row = GetParam();
    SimAdControl control(row.network);
    // The script is in place before the unit is made and loaded, so the single load below already
    // meets it.
    row.script(control);
    const std::thread::id main = std::this_thread::get_id();
    // Calls on the wrong thread are counted in the sink and judged at the end, after all rounds
    // have run.
    int offMain = 0;
    auto unit = row.make();
    unit->setAdListener(recorder_);
    // This sink replaces whatever was set before, so it has to write the "E:" entries itself; the
    // count of "E:ad_load_success" below reads them from the recorder's log.
    AdUnitServices::statisics = [&](const std::string& name, const AdStatMap&) {
        if (std::this_thread::get_id() != main) ++offMain;
        recorder_->log.push_back("E:" + name);
    };
    unit->load("u1");
    // Eight rounds make 4 seconds of simulated time, against the 500 ms latency in the fixture's
    // profile. Draining inside the loop lets a worker's answer finish while later steps remain to
    // bring it to the main thread, and gives a second answer time to show up.
    for (int i = 0; i < 8; ++i) {
        host_.StepSeconds(0.5);
        engine::sdk::SimHub::Get().DrainWorkers();
    }
    // The counts are exact on purpose: 2 means the second answer got through, 0 that the answer
    // was lost. The statistics event and the listener call are separate paths, so each is counted.
    EXPECT_EQ(recorder_->Count("E:ad_load_success"), 1) << row.name;
    EXPECT_EQ(recorder_->Count("L:loaded"), 1) << row.name;
    EXPECT_EQ(unit->getState(), S::STATE_LOADED);
    EXPECT_EQ(offMain, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, HostileLoad,
    ::testing::Values(
        HostileRow{"max_reward_twice", [] { return std::make_shared<MaxRewardAd>(); }, "mediation",
                   [](SimAdControl& c) { c.FillTwice(); }},
        HostileRow{"max_ins_on_a_worker", [] { return std::make_shared<MaxInsAd>(); }, "mediation",
                   [](SimAdControl& c) { c.OnThread(CallbackThread::Worker).FillTwice(); }},
        HostileRow{"iron_reward_twice", [] { return std::make_shared<IronSourceRewardAd>(); }, "second_network",
                   [](SimAdControl& c) { c.FillTwice(); }},
        HostileRow{"iron_ins_on_a_worker", [] { return std::make_shared<IronSourceInsAd>(); }, "second_network",
                   [](SimAdControl& c) { c.OnThread(CallbackThread::Worker).Fill(); }},
        HostileRow{"am_splash_twice", [] { return std::make_shared<AdmobOpenAd>(); }, "app_open",
                   [](SimAdControl& c) { c.FillTwice(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Combines both troubles of a close: it arrives twice, and from a worker. The load is plain, so a
// wrong count here points at the end of the show.
TEST_F(SimFixture, a_close_on_a_worker_closes_once_on_the_main_thread) {
    SimAdControl control("mediation");
    engine::sdk::ScriptedShow show;
    show.thread = CallbackThread::Worker;
    show.close = engine::sdk::ScriptedShow::Close::Twice;
    control.Fill().Show(show);
    auto unit = std::make_shared<MaxRewardAd>();
    unit->setAdListener(recorder_);
    unit->load("u1");
    // The show needs a loaded unit, and one second is past the 500 ms latency of the fixture's
    // profile.
    host_.StepSeconds(1.0);
    unit->show();
    // Twenty seconds of simulated time, drained at each step, so that both closes have arrived
    // before anything is counted. Stopping sooner could miss the second one and pass wrongly.
    for (int i = 0; i < 40; ++i) {
        host_.StepSeconds(0.5);
        engine::sdk::SimHub::Get().DrainWorkers();
    }
    EXPECT_EQ(recorder_->Count("L:close"), 1);
    EXPECT_EQ(recorder_->Count("E:ad_video_complete"), 1);
    EXPECT_EQ(recorder_->Count("M:3"), 1);
}

TEST(SimProfilesTest, a_file_that_does_not_read_gives_a_clear_line_and_the_built_in_profiles) {
    engine::Debug::SetStderrSink(false);
    std::vector<std::string> lines;
    // The callback holds lines by reference; sub is declared after lines and is therefore
    // destroyed before it.
    auto sub = engine::Debug::Subscribe([&](const engine::LogMessage& m) { lines.push_back(m.text); });
    // The texts fail at different depths: some are not complete JSON, one is an array, one is an
    // object without networks, and one has networks that is a number. Each must give usable
    // built-in profiles, with at least one filler for mediation.
    for (const char* text : {"", "{", "[]", R"({"seed": 1})", R"({"networks": 3})"}) {
        SimProfiles p = SimProfiles::Parse(text, "test.json");
        EXPECT_TRUE(p.builtIn()) << text;
        EXPECT_FALSE(p.For("mediation").fillers.empty());
    }
    // Guards lines[0] below. The message is expected to carry the source name given to Parse as
    // its second argument.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("test.json does not read"), std::string::npos);
}

TEST(SimProfilesTest, absurd_values_get_fallbacks_and_overrides_apply_by_format_then_unit) {
    engine::Debug::SetStderrSink(false);
    // Every value in the mediation profile is out of range, reversed or of the wrong type, while
    // the two override blocks are valid. That separates the fallbacks from the layering checked
    // after them.
    SimProfiles p = SimProfiles::Parse(R"({"seed": 3, "networks": {"mediation": {
        "fill_rate": 7, "show_fail_rate": -1, "latency": {"median_ms": -5, "min_ms": 900, "max_ms": 100},
        "fillers": [{"name": "", "weight": -2, "ecpm_min": 5, "ecpm_max": 1}],
        "not_ready_rate": "often",
        "formats": {"banner": {"fill_rate": 0.5}},
        "units": {"b1": {"fill_rate": 0.25}}}}})",
                                       "t");
    const auto base = p.For("mediation");
    // Rates are held to 0 through 1: a fill rate of 7 becomes 1, a show failure rate of -1 becomes
    // 0, and the text "often" for a rate becomes 0.
    EXPECT_EQ(base.fillRate, 1.0);
    EXPECT_EQ(base.showFailRate, 0.0);
    EXPECT_EQ(base.notReadyRate, 0.0);
    // The input has a minimum of 900 above a maximum of 100. Only the resulting order is fixed
    // here, not which of the two gives way.
    EXPECT_LE(base.latencyMinMs, base.latencyMaxMs);
    EXPECT_GE(base.latencyMedianMs, 0.0);
    EXPECT_EQ(base.fillers.at(0).weight, 0.0);
    // With a minimum of 5 and a maximum of 1, the maximum is raised to the minimum, so the range
    // is never reversed.
    EXPECT_EQ(base.fillers.at(0).ecpmMax, 5.0);
    // The narrowest match wins: mediation alone gives 1.0, its banner format 0.5, and unit b1
    // within banner 0.25.
    EXPECT_EQ(p.For("mediation", "banner").fillRate, 0.5);
    EXPECT_EQ(p.For("mediation", "banner", "b1").fillRate, 0.25);
    // Networks differ in their seeds under one file seed, yet a network's seed does not depend on
    // the profiles: seed 3 with no networks listed gives mediation the same one.
    EXPECT_NE(p.SeedFor("mediation"), p.SeedFor("app_open"));
    EXPECT_EQ(p.SeedFor("mediation"), SimProfiles::Parse(R"({"seed": 3, "networks": {}})", "u").SeedFor("mediation"));
}

TEST(SimProfilesTest, the_shipped_file_reads) {
    engine::Debug::SetStderrSink(false);
    SimProfiles shipped = SimProfiles::LoadShipped();
    // Without this check a file that fails to read could go unnoticed, because parsing falls back
    // to the built-in profiles.
    EXPECT_FALSE(shipped.builtIn());
    EXPECT_EQ(shipped.seed(), 0U);
    bool admob = false;
    for (const auto& f : shipped.For("mediation").fillers) admob = admob || f.name.find("AdMob") != std::string::npos;
    EXPECT_TRUE(admob);
    EXPECT_EQ(shipped.For("app_open").thread, CallbackThread::Worker);
}

// One seed, one event log: the same drawn session twice gives the same "sim ad" lines, byte for byte.
TEST_F(SimFixture, one_seed_gives_one_event_log) {
    const std::string profiles = R"({"seed": 99, "networks": {
        "mediation": {"fill_rate": 0.8, "show_fail_rate": 0.1, "click_rate": 0.3, "close_twice_rate": 0.2,
                      "twice_rate": 0.2, "never_rate": 0.03, "viewer": "watch", "countdown_ms": 2000,
                      "latency": {"median_ms": 700, "spread": 0.8, "min_ms": 100, "max_ms": 4000},
                      "fillers": [{"name": "AdMob", "weight": 2, "ecpm_min": 1, "ecpm_max": 9},
                                  {"name": "Other", "weight": 1, "ecpm_min": 1, "ecpm_max": 3}]}}})";
    // Each call installs the profiles anew, so the second session starts from the same seed. The
    // lines are cleared after Install, which drops those of the previous session and of the setup.
    auto session = [&] {
        Install(profiles);
        lines_.clear();
        auto unit = std::make_shared<MaxRewardAd>();
        // Each round advances 5.5 seconds, 330 in all. A load or show is asked only in the
        // matching state, so the path taken depends on what the network draws.
        for (int i = 0; i < 60; ++i) {
            unit->setAdListener(recorder_);
            if (unit->getState() == S::STATE_INIT) unit->load("u1");
            host_.StepSeconds(1.5);
            if (unit->getState() == S::STATE_LOADED) unit->show();
            host_.StepSeconds(4.0);
        }
        unit->destroy();
        // Lets what is still scheduled run out before the log is read, so that it counts in this
        // session and not in the next.
        host_.StepSeconds(70.0);
        std::vector<std::string> sim;
        for (const auto& l : lines_) {
            // A match at position 0 means the line starts with the prefix; a mention further along
            // does not count.
            if (l.rfind("sim ad ", 0) == 0) sim.push_back(l);
        }
        return sim;
    };
    const auto first = session();
    const auto second = session();
    // Two empty logs would also be equal, so the session must first prove that it produced plenty
    // of lines.
    EXPECT_GT(first.size(), 60U);
    EXPECT_EQ(first, second);
}

}  // namespace

#include "state/GameData.h"

namespace {

// Stands in for a reward view behind the loader: the loader answers 1 for a closed show and 2 for a failed one; the
// view credits cash on 1 only, once per request.
class RewardCaller : public IAdListener {
public:
    // Counts closes and failures together, so a show that both fails and closes reads as 2.
    int answers = 0;
    // Does not filter repeats: a close passed on twice would give 2 answers and 2 cash, which the
    // test then sees.
    void Answer(int code) {
        ++answers;
        if (code == 1) GameData::SetCash(GameData::Cash() + engine::Decimal(1));
    }
    void onAdRequest(const std::shared_ptr<IAd>&) override {}
    void onLoadError(const std::string&) override {}
    void onShowError(const std::shared_ptr<IAd>&, const std::string&) override { Answer(2); }
    void onAdLoaded(const std::shared_ptr<IAd>&) override {}
    void onAdClicked(const std::shared_ptr<IAd>&) override {}
    void onAdShow(const std::shared_ptr<IAd>&) override {}
    void onAdClose(const std::shared_ptr<IAd>&) override { Answer(1); }
    void onVideoComplete() override {}
    void onSkippedVideo() override {}
};

// The credited amount is compared with the whole of GameData::Cash(), not with a difference, so a
// row relies on cash being zero when it starts.
struct CreditRow {
    const char* name;
    engine::sdk::ScriptedShow show;
    int credited;
};

class RewardCredit : public SimFixture, public ::testing::WithParamInterface<CreditRow> {};

TEST_P(RewardCredit, a_reward_is_credited_once_or_not_at_all) {
    SimAdControl control("mediation");
    control.Fill().Show(GetParam().show);
    auto caller = std::make_shared<RewardCaller>();
    auto unit = std::make_shared<MaxRewardAd>();
    unit->setAdListener(caller);
    unit->load("u1");
    host_.StepSeconds(1.0);
    unit->show();
    // Forty seconds of simulated time, so that a scripted second close arrives before the manual
    // one below.
    for (int i = 0; i < 80; ++i) {
        host_.StepSeconds(0.5);
        engine::sdk::SimHub::Get().DrainWorkers();
    }
    // Runs for every row. It ends the show that never closes; for a show that has already ended it
    // must add no answer.
    control.Close("u1");  // a person closes what the viewer left open
    host_.StepSeconds(1.0);
    engine::sdk::SimHub::Get().DrainWorkers();
    host_.StepSeconds(0.5);
    // Together these tell the endings apart: a failed display gives one answer and no cash, a
    // close gives one answer and 1 cash.
    EXPECT_EQ(caller->answers, 1);
    EXPECT_EQ(GameData::Cash(), engine::Decimal(GetParam().credited));
}

// Builds a row's show in one expression. The revenue is set before the change runs, so a row may
// override it.
engine::sdk::ScriptedShow With(std::function<void(engine::sdk::ScriptedShow&)> change) {
    engine::sdk::ScriptedShow show;
    show.revenue = 0.01;
    change(show);
    return show;
}

// Only the failed display expects 0. In the double-close rows the network closes twice but the
// caller must be answered once, for 1 cash.
INSTANTIATE_TEST_SUITE_P(
    Hostile, RewardCredit,
    ::testing::Values(
        CreditRow{"watched", With([](auto&) {}), 1},
        CreditRow{"closed_twice", With([](auto& s) { s.close = engine::sdk::ScriptedShow::Close::Twice; }), 1},
        CreditRow{"closed_twice_on_a_worker",
                  With([](auto& s) {
                      s.close = engine::sdk::ScriptedShow::Close::Twice;
                      s.thread = CallbackThread::Worker;
                  }),
                  1},
        CreditRow{"never_closed_until_a_person_does",
                  With([](auto& s) { s.close = engine::sdk::ScriptedShow::Close::Never; }), 1},
        CreditRow{"display_failed", With([](auto& s) { s.displayFail = true; }), 0},
        CreditRow{"paid_then_displayed_then_closed_twice",
                  With([](auto& s) {
                      s.order = engine::sdk::ImpressionOrder::PaidThenDisplayed;
                      s.close = engine::sdk::ScriptedShow::Close::Twice;
                  }),
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
