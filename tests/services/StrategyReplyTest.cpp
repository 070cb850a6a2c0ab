// The strategy client against the local server: bad replies take the error path with their details and leave the
// previous strategy in force; caches and back-offs follow the injected device clock.
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "services/Base64.h"
#include "services/CommonParamUtils.h"
#include "services/LoadStrategyTask.h"
#include "services/SpUtils.h"
#include "services/StatisticsRecorder.h"
#include "services/StrategyManager.h"

namespace {

using peer::Fault;

// The last "api_exception" reason sent, or empty.
std::string LastFailure() {
    std::string reason;
    // Runs through all events without stopping, so the last match wins.
    for (const auto& event : StatisticsRecorder::Events()) {
        if (event.name == "api_exception") reason = event.properties.value("reason", "");
    }
    return reason;
}

int Failures() {
    int count = 0;
    for (const auto& event : StatisticsRecorder::Events()) count += event.name == "api_exception" ? 1 : 0;
    return count;
}

// Rebuilds the cache key from the same request settings that the app uses and decodes the text
// stored there. If a setting here differs from the app's, the key differs too and the result is
// empty.
std::string CachedReply() {
    StrategyCfg cfg;
    cfg.mAppkey = "A14280702756942E4A93D912A636ADA4";
    cfg.mFunIds = {124, 132, 125};
    cfg.utmSource = "Organic";
    return Base64::Base64Decode(SpUtils::get(LoadStrategyTask::CacheKey(cfg), "")).value_or("");
}

// Starts each test after a completed start-up: one request made, and plan 41 of item 124 in force
// and cached. Request counts in the tests include that first request.
class StrategyWorld : public ::testing::Test {
protected:
    StrategyWorld() : world_({.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0}) {
        world_.peer.SetItem(124, {{"group_id", 3}, {"plan_id", 41}, {"configs", {{{"user_type_switch", "1"}}}}});
        world_.host.StepFrame();
        world_.Settle();
    }
    // The reply arrives asynchronously, so the world has to settle before any result is checked.
    void Refresh(bool forced) {
        StrategyManager::Instance()->update(forced);
        world_.Settle();
    }
    // Moves the wall clock without running a frame, so nothing reacts until the next refresh.
    void Advance(std::int64_t ms) { world_.host.clock().SetNowUnixMs(world_.host.clock().NowUnixMs() + ms); }

    SdkWorld world_;
};

struct BadReply {
    const char* name;
    Fault fault;
    const char* reasonPrefix;
    // Whether the bad reply still replaces the cached text.
    bool cached;
};

class BadReplies : public StrategyWorld, public ::testing::WithParamInterface<BadReply> {};

TEST_P(BadReplies, TakeTheErrorPathAndKeepThePreviousStrategy) {
    const BadReply& row = GetParam();
    // The rest of the test makes sense only with a good strategy in force beforehand.
    ASSERT_EQ(CommonParamUtils::getStrategyAB(), "124-41/");
    const std::string cachedBefore = CachedReply();
    // Queued after the start-up, so it strikes the second request. The refresh is forced because
    // the cache would otherwise answer it.
    world_.peer.QueueFault(row.fault);
    Refresh(true);
    ASSERT_EQ(world_.peer.requestCount(), 2u);
    // rfind with position 0 matches at the start alone, so this is a prefix test.
    EXPECT_EQ(LastFailure().rfind(row.reasonPrefix, 0), 0u) << LastFailure();
    EXPECT_EQ(CachedReply() != cachedBefore, row.cached);
    StrategyManager* strategies = StrategyManager::Instance();
    EXPECT_FALSE(strategies->mLoading);
    // The failure must not take back that a strategy was already obtained, nor leave the loading
    // flag set.
    EXPECT_TRUE(strategies->isStrategyGetOnce);
    EXPECT_EQ(CommonParamUtils::getStrategyAB(), "124-41/");
    EXPECT_NE(strategies->get(124).find("\"plan_id\":41"), std::string::npos);
}

const char* kReqErr = "req err:scCode must (mSC >= 200 && mSC < 400) current sc=";

// Replies that fail at the request stage report the status text and leave the cache alone. The
// four cached rows pass that stage and are stored before their contents are found bad, so they
// fail later with "parseData:" or "status_"; a missing status is reported as -1.
INSTANTIATE_TEST_SUITE_P(
    Strategy, BadReplies,
    ::testing::Values(BadReply{"garbage", Fault::Garbage, kReqErr, false},
                      BadReply{"garbage_brace", Fault::GarbageBrace, "parseData:", true},
                      BadReply{"html", Fault::Html, kReqErr, false},
                      BadReply{"empty", Fault::Empty, "ok but data null", false},
                      BadReply{"cut_short", Fault::CutShort, kReqErr, false},
                      BadReply{"dropped", Fault::Dropped, kReqErr, false},
                      BadReply{"too_large", Fault::Huge, kReqErr, false},
                      BadReply{"other_key", Fault::OtherKey, kReqErr, false},
                      BadReply{"bad_padding", Fault::BadPadding, kReqErr, false},
                      BadReply{"clear_under_wrap", Fault::ClearUnderWrap, kReqErr, false},
                      BadReply{"http_404", Fault::Http404, "req err:scCode must (mSC >= 200 && mSC < 400) current sc=404", false},
                      BadReply{"http_500", Fault::Http500, "req err:scCode must (mSC >= 200 && mSC < 400) current sc=500", false},
                      BadReply{"refused", Fault::Refused, "status_500", true},
                      BadReply{"status_missing", Fault::StatusMissing, "status_-1", true},
                      BadReply{"body_not_object", Fault::BodyNotObject, "parseData:", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrategyWorld, HostileMembersAreSkippedBeforeAnythingIsKept) {
    world_.peer.QueueFault(Fault::Hostile);
    Refresh(true);
    // Bad members are passed over one by one; the envelope as a whole still counts as a success.
    EXPECT_EQ(LastFailure(), "");
    // The part after "service_" has to be a plain number: letters, a leading zero and an empty id
    // are refused, and nothing is stored under those keys.
    EXPECT_EQ(SpUtils::get("service_x", "none"), "none");
    EXPECT_EQ(SpUtils::get("service_0124", "none"), "none");
    EXPECT_EQ(SpUtils::get("service_", "none"), "none");
    // "service_124": null is skipped, so 124's previous item stays; 132 has no usable configs.
    EXPECT_NE(StrategyManager::Instance()->get(124).find("\"plan_id\":41"), std::string::npos);
    // The AB text comes from the newest envelope alone, so 124 is missing from it although its
    // stored item is still in force.
    EXPECT_EQ(CommonParamUtils::getStrategyAB(), "139-0/");
}

TEST_F(StrategyWorld, CachesAndBackOffsFollowTheDeviceClock) {
    struct Step {
        const char* what;
        // Added to the clock left by the step before, so the steps cannot be reordered.
        std::int64_t advanceMs;
        bool forced;
        Fault fault;
        std::size_t requestsAfter;
        const char* failure;  // the newest "api_exception" reason after the step ("" none new)
    };
    // One hour plus three reaches the four-hour limit of the cache. The failure there starts a
    // 30-minute wait: at 29 minutes the refresh reports "freq" without a request, and one more
    // minute lets it ask. A forced refresh ignores the fresh cache, and a cache entry dated in the
    // future is not used.
    const Step steps[] = {
        {"from the cache an hour later", 3600000, false, Fault::None, 1, ""},
        {"asks again at four hours", 3 * 3600000, false, Fault::Http500, 2, "req err:"},
        {"29 minutes after the failure: freq", 29 * 60000, false, Fault::None, 2, "freq"},
        {"30 minutes after the failure: asks", 60000, false, Fault::None, 3, ""},
        {"a forced one a minute later asks", 60000, true, Fault::None, 4, ""},
        {"a clock set back a day: the cache counts as expired", -86400000, false, Fault::None, 5, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Taken before the refresh, because an older failure would still be the newest reason
        // after a step that adds none.
        const int failuresBefore = Failures();
        Advance(step.advanceMs);
        if (step.fault != Fault::None) world_.peer.QueueFault(step.fault);
        Refresh(step.forced);
        EXPECT_EQ(world_.peer.requestCount(), step.requestsAfter);
        if (std::string_view(step.failure).empty()) {
            EXPECT_EQ(Failures(), failuresBefore);
        } else {
            EXPECT_EQ(LastFailure().rfind(step.failure, 0), 0u) << LastFailure();
        }
    }
}

// The refused envelope was cached, so the plain refresh a minute later reads it again and fails
// the same way, with no third request.
TEST_F(StrategyWorld, ARefusedEnvelopeRepeatsFromTheCache) {
    world_.peer.QueueFault(Fault::Refused);
    Refresh(true);
    EXPECT_EQ(LastFailure(), "status_500");
    Advance(60000);
    Refresh(false);
    EXPECT_EQ(world_.peer.requestCount(), 2u);
    EXPECT_EQ(LastFailure(), "status_500");
    EXPECT_EQ(Failures(), 2);
}

TEST_F(StrategyWorld, OverlappingRefreshes) {
    // A non-forced refresh while one is in flight is dropped; two forced ones each deliver their own outcome.
    world_.peer.QueueFault(Fault::Delay);
    // Keeps the first forced request in flight while the next two calls are made.
    world_.peer.SetDelay(std::chrono::milliseconds(300));
    StrategyManager::Instance()->update(true);
    StrategyManager::Instance()->update(false);
    StrategyManager::Instance()->update(true);
    world_.Settle(3);
    // The start-up request and the two forced ones; the plain refresh in between adds none.
    EXPECT_EQ(world_.peer.requestCount(), 3u);
    int successes = 0;
    for (const auto& event : StatisticsRecorder::Events()) {
        if (event.name == "adStrategy" && event.properties.value("state", "") == "all_state_True") ++successes;
    }
    EXPECT_EQ(successes, 3);  // the start-up answer and the two forced ones
    EXPECT_EQ(CommonParamUtils::getStrategyAB(), "124-41/");
}

TEST(StrategyOffline, NoNetworkLeavesTheDefaultStrategyInForce) {
    SdkWorld world({.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    // Set before the first frame, so the start-up refresh already finds no network.
    engine::Application::SetInternetReachabilitySource([] { return engine::NetworkReachability::NotReachable; });
    world.host.StepFrame();
    world.Settle();
    EXPECT_EQ(world.peer.requestCount(), 0u);
    EXPECT_EQ(LastFailure(), "network faild");
    StrategyManager* strategies = StrategyManager::Instance();
    // A failed attempt also sets this flag, so the start-up does not wait for a strategy that
    // cannot come.
    EXPECT_TRUE(strategies->isStrategyGetOnce);
    EXPECT_FALSE(strategies->get(124).empty());  // from the default strategy of the resources
    engine::Application::SetInternetReachabilitySource({});
}

}  // namespace
