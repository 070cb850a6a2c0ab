// The SDK start-up on a headless host: install accounting across launches, run-time accounting across a reboot,
// "startup_finish" once, and the analytics facade's rules (pairs, the upload gate, the one flush of the buffer).
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "services/DynamicPropEvent.h"
#include "services/MinkrestManager.h"
#include "services/SpUtils.h"
#include "services/StatisticsRecorder.h"
#include "services/StatisticsUserPropertyTmpManager.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"

namespace {

using Style = MinkrestManager::UserUpdateStyle;

// Gives "if_first" of the first event with this name. An event that was not recorded gives
// nullopt, which equals neither true nor false, so the comparisons below fail for it; a missing
// property reads as false.
std::optional<bool> IfFirst(const SdkWorld& world, const std::string& event) {
    for (const auto& record : world.analytics->Events(event)) return record.properties.value("if_first", false);
    return std::nullopt;
}

struct LaunchRow {
    const char* name;
    std::vector<std::pair<std::string, std::int64_t>> stored;  // install keys before the launch
    Style style;
    // Compared with getFirstInstallTime() after the launch, in Unix milliseconds.
    std::int64_t firstInstall;  // 0: the launch's own time
};

class InstallAccounting : public ::testing::TestWithParam<LaunchRow> {};

TEST_P(InstallAccounting, ClassifiesTheLaunchAndWritesOnlyWhatIsNew) {
    const LaunchRow& row = GetParam();
    SdkWorld world({.wrap = false, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    // The keys have to be stored before the first frame, because the launch is classified from
    // what it finds in the store.
    for (const auto& [key, value] : row.stored) SpUtils::set(key, value);
    const std::int64_t now = world.host.clock().NowUnixMs();
    world.host.StepFrame();
    MinkrestManager& manager = MinkrestManager::GetInstance();
    EXPECT_EQ(manager.getUserType(), row.style);
    if (row.firstInstall != 0) {
        EXPECT_EQ(manager.getFirstInstallTime(), row.firstInstall);
    } else {
        // Without an earlier install the launch stamps itself, so the time must fall within one
        // second of the clock value read before the frame.
        EXPECT_GE(manager.getFirstInstallTime(), now);
        EXPECT_LT(manager.getFirstInstallTime(), now + 1000);
    }
    EXPECT_EQ(SpUtils::get("APP_FIRST_INSTALL", std::int64_t{0}), manager.getFirstInstallTime());
    // The suffix 7 stands for the running version here: whatever the row stored, this launch
    // leaves an entry under it.
    EXPECT_NE(SpUtils::get("APP_FIRST_INSTALL_7", std::int64_t{0}), 0);
    EXPECT_EQ(IfFirst(world, "startup"), row.style == Style::newUser);
    EXPECT_EQ(IfFirst(world, "active_start"), row.style == Style::newUser);
    const auto& once = StatisticsUserPropertyTmpManager::Instance().userPropertyOnce;
    ASSERT_TRUE(once.contains("first_open_dt"));
    const auto& when = std::get<engine::DateTime>(once.at("first_open_dt"));
    // Integer division drops the milliseconds, so 5999 would become 5000. The property holds local
    // time in whole seconds, hence the zone offset added below.
    const std::int64_t first = manager.getFirstInstallTime() / 1000 * 1000;
    EXPECT_EQ(when.Ticks(), engine::DateTime::FromUnixTimeMilliseconds(first + world.host.clock().ZoneOffsetMs()).Ticks());
}

// An entry for version 7 makes an old user, one for another version an updating user, and none a
// new user. In the last row APP_FIRST_INSTALL is absent, so the earliest usable per-version time
// is taken: 3000 beats 5000, while the zero under 2, the smaller 9 under the higher version 9 and
// the 1 under "03" are all passed over.
INSTANTIATE_TEST_SUITE_P(
    Startup, InstallAccounting,
    ::testing::Values(LaunchRow{"first_launch", {}, Style::newUser, 0},
                      LaunchRow{"same_version_again", {{"APP_FIRST_INSTALL", 1000}, {"APP_FIRST_INSTALL_7", 1000}},
                                Style::OldUser, 1000},
                      LaunchRow{"after_an_update", {{"APP_FIRST_INSTALL", 1000}, {"APP_FIRST_INSTALL_6", 2000}},
                                Style::updateUser, 1000},
                      LaunchRow{"per_version_keys_only",
                                {{"APP_FIRST_INSTALL_5", 5000}, {"APP_FIRST_INSTALL_3", 3000},
                                 {"APP_FIRST_INSTALL_2", 0}, {"APP_FIRST_INSTALL_9", 9}, {"APP_FIRST_INSTALL_03", 1}},
                                Style::updateUser, 3000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunTime, ARebootBetweenLaunchesIsNotCounted) {
    SdkWorld world({.wrap = false, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    // The uptime is now below the saved 9000000, which can happen only if the device restarted in
    // between.
    world.host.clock().SetUptimeMs(5000);
    SpUtils::set("C_S_R_T", std::int64_t{70000});
    SpUtils::set("C_l_r_b_t", std::int64_t{9000000});  // saved before the reboot
    // The first access does the start-up accounting, so both keys must be stored before it. The
    // difference 5000 - 9000000 is negative and is not added; the total stays at 70000 and the
    // base moves to 5000.
    MinkrestManager& manager = MinkrestManager::GetInstance();
    EXPECT_EQ(SpUtils::get("C_S_R_T", std::int64_t{0}), 70000);
    EXPECT_EQ(SpUtils::get("C_l_r_b_t", std::int64_t{0}), 5000);
    world.host.clock().SetUptimeMs(8000);
    // Uptime grew from 5000 to 8000, so 3000 is added to 70000. The total 73000 has passed 72999,
    // and it is also written back to the store.
    EXPECT_TRUE(manager.isSatisfyDelayed(72999));
    EXPECT_EQ(SpUtils::get("C_S_R_T", std::int64_t{0}), 73000);
    // The remaining wait is 80000 - 73000 = 7000; for a target already passed, as in the next
    // line, it is 0 and not negative.
    EXPECT_EQ(manager.getSatisfyDelayed(80000), 7000);
    EXPECT_EQ(manager.getSatisfyDelayed(1000), 0);
}

TEST(StartupFinish, IsSentOnTheFirstFrameWhenEverythingIsReadyAndNeverAgain) {
    SdkWorld world({.wrap = false, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    SpUtils::set("channel", "unity_int");  // attribution settled at an earlier launch
    // With no network the strategy step has no server answer to wait for, so the first frame can
    // complete the start-up.
    engine::Application::SetInternetReachabilitySource([] { return engine::NetworkReachability::NotReachable; });
    world.host.StepFrame();
    EXPECT_TRUE(world.script->isStatisticsFinish);
    // Further frames find the finish flag set and must not send the event a second time.
    world.host.StepFrames(5);
    EXPECT_EQ(world.analytics->Events("startup_finish").size(), 1u);
    // The reachability source is process-wide state, so the offline one is taken out before
    // another test runs.
    engine::Application::SetInternetReachabilitySource({});
}

TEST(StartupFinish, WaitsForTheStrategyAnswerAndTheAttribution) {
    SdkWorld world({.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    world.host.StepFrame();
    // One frame is not enough for the strategy answer to arrive, so the start-up is still waiting.
    EXPECT_FALSE(world.script->isReady());
    world.Settle();
    EXPECT_FALSE(world.script->isReady());  // the attribution never answers
    EXPECT_TRUE(world.analytics->Events("startup_finish").empty());
}

TEST(Facade, PairsGateAndTheOneFlush) {
    SdkWorld world({.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    // "data_upload" of item 132 is the upload gate; "0" closes it once the value is read again.
    world.peer.SetItem(132, {{"plan_id", 9}, {"configs", {{{"data_upload", "0"}}}}});
    world.host.StepFrame();
    world.Settle();
    engine::LogCapture log;
    // The list is read as key, value, key, value. "a" is kept, the pair with the empty key and the
    // pair with the empty value are dropped, and the unpaired "lonely" is logged as an error
    // without stopping the event.
    StatisticsUtils::statisics("pairs", {"a", "1", "", "2", "b", "", "lonely"});
    EXPECT_TRUE(log.Contains("statisics attributes size %2 != 0"));
    const auto pairs = world.analytics->Events("pairs");
    ASSERT_EQ(pairs.size(), 1u);  // the gate was read at start-up, less than a minute ago: still open
    EXPECT_EQ(pairs[0].properties["a"], "1");
    EXPECT_FALSE(pairs[0].properties.contains("b"));
    EXPECT_FALSE(pairs[0].properties.contains("lonely"));
    world.host.clock().SetNowUnixMs(world.host.clock().NowUnixMs() + 61000);  // the next read closes the gate
    StatisticsUtils::statisics("closed", StatisticsUtils::Properties{});
    EXPECT_TRUE(world.analytics->Events("closed").empty());
    bool seen = false;
    for (const auto& event : StatisticsRecorder::Events()) seen |= event.name == "closed";
    EXPECT_TRUE(seen);  // the sink (and key-user detection) still see it
}

TEST(Facade, TheBufferIsSentOnceAfterAMinuteAndLaterPropertiesNever) {
    SdkWorld world({.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    world.host.StepFrame();
    world.Settle();
    // Collects the properties of the "user_setOnce" records sent so far, called afresh before each
    // check.
    auto onceRecords = [&world] {
        std::vector<engine::json::Json> found;
        for (const auto& record : world.analytics->records()) {
            if (record.type == "user_setOnce") found.push_back(record.properties);
        }
        return found;
    };
    // 59 seconds stay under the minute; two more make 61 and let the single flush through.
    world.host.StepSeconds(59);
    EXPECT_TRUE(onceRecords().empty());
    world.host.StepSeconds(2);
    ASSERT_EQ(onceRecords().size(), 1u);
    EXPECT_TRUE(onceRecords()[0].contains("first_open_dt"));
    // The flush has already happened, so this property stays in the buffer. The last loop looks
    // through all record types, so it may not leave by another route either.
    StatisticsUserPropertyTmpManager::Instance().addUserPropertyOnce({{"late", std::int32_t{1}}});
    world.host.StepSeconds(120);
    EXPECT_EQ(onceRecords().size(), 1u);
    for (const auto& record : world.analytics->records()) EXPECT_FALSE(record.properties.contains("late"));
}

TEST(Facade, DynamicPropertiesFollowTheUserType) {
    engine::testing::HeadlessHost host;
    GameData::SetgetUserType("robux");
    GameData::SetDiamond(engine::Decimal::Parse("12.34").value());
    GameData::SetCompleteLevel(6);
    auto props = DynamicPropEvent::GetDynamicSuperProperties();
    EXPECT_EQ(std::get<engine::Decimal>(props.at("balance_money")).ToString(), "12.34");
    EXPECT_EQ(std::get<std::int32_t>(props.at("level")), 6);
    // The diamond amount is still 12.34, but for this user type the balance is reported as 0.
    GameData::SetgetUserType("organic");
    // The result is a copy made at call time, so it has to be fetched again after the user type
    // changes.
    props = DynamicPropEvent::GetDynamicSuperProperties();
    EXPECT_EQ(std::get<engine::Decimal>(props.at("balance_money")).ToString(), "0");
    engine::sdk::LocalAnalyticsSdk sdk("");
    sdk.SetSuperProperties({{"user_channel", std::string("Organic")}});
    sdk.SetDynamicSuperProperties(&DynamicPropEvent::GetDynamicSuperProperties);
    sdk.Track("level_start", {{"level", std::int32_t{7}}});
    // Comparing the two offsets checks the order in the line: the super property opens the
    // properties object and the dynamic ones follow it.
    EXPECT_EQ(sdk.records().back().line.find(R"("properties":{"user_channel":"Organic","balance_money":0,"Template_ID")"),
              sdk.records().back().line.find("\"properties\""));
    // The event's own "level" of 7 wins over the "level" that the dynamic properties supply.
    EXPECT_EQ(sdk.records().back().properties["level"], 7);
}

}  // namespace

namespace {

// Uses the bare host without an SdkWorld: calls made this early must stay quiet, and the event
// still has to reach the recorder.
TEST(Facade, EventsBeforeTheSdkHostExistsLogNoError) {
    engine::testing::HeadlessHost host;
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    StatisticsUtils::statisics("early", {"a", "1"});
    StatisticsUtils::SetSuperProperties({{"b", true}});
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    // An assertion, because back() on an empty container is undefined.
    ASSERT_FALSE(StatisticsRecorder::Events().empty());
    EXPECT_EQ(StatisticsRecorder::Events().back().name, "early");
}

}  // namespace
