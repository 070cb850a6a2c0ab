// The analytics and attribution stand-ins: merged event properties, the user profile, typed values, the JSON lines
// on disk (never the app id), automatic events, and attribution answers from the stand-in's own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testing/HeadlessHost.h"

namespace {

using engine::sdk::AnalyticsProperties;
using engine::sdk::LocalAnalyticsSdk;

// Gives a test its own data directory for as long as the object lives. Declare it before the SDK
// objects that write there: locals are destroyed in reverse order, so the directory then outlives
// them.
class TempData {
public:
    TempData() {
        // The process id separates test runs going on at the same time, and the clock count
        // separates objects within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("wk-sdk-" + std::to_string(::getpid()) + "-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(path_);
        engine::Application::SetPersistentDataPath(path_.string());
    }
    ~TempData() {
        engine::Application::SetPersistentDataPath("");
        // The error_code overload reports failure without throwing, which matters because an
        // exception leaving a destructor ends the program.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    // A file that can't be opened yields an empty string, not an error.
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};

TEST(LocalAnalyticsSdk, MergesStaticThenDynamicThenOwnProperties) {
    engine::testing::HeadlessHost host;
    LocalAnalyticsSdk sdk("");
    sdk.SetSuperProperties(AnalyticsProperties{{"a", std::string("static")}, {"b", std::string("static")}});
    // Adds to the earlier static properties and doesn't replace them: a and b are still in the
    // events below.
    sdk.SetSuperProperties(AnalyticsProperties{{"c", std::int32_t(1)}});
    int asked = 0;
    // Asked again for each Track, so two events give a count of 2 and the values can change
    // between events.
    sdk.SetDynamicSuperProperties([&asked] {
        ++asked;
        return AnalyticsProperties{{"b", std::string("dynamic")}, {"d", true}};
    });
    // Later sources win. For b the dynamic value replaces the static one; for d the event's own
    // false replaces the dynamic true. The second event has no d of its own and keeps true.
    sdk.Track("one", AnalyticsProperties{{"d", false}, {"e", 2.5}});
    sdk.Track("two");
    EXPECT_EQ(asked, 2);
    const auto one = sdk.Events("one");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(engine::json::Dump(one[0].properties), R"({"a":"static","b":"dynamic","c":1,"d":false,"e":2.5})");
    EXPECT_EQ(engine::json::Dump(sdk.Events("two")[0].properties), R"({"a":"static","b":"dynamic","c":1,"d":true})");
}

TEST(LocalAnalyticsSdk, KeepsTheUserProfileAndWritesTypedValues) {
    engine::testing::HeadlessHost host;
    LocalAnalyticsSdk sdk("");
    const auto when = engine::DateTime::Create(2026, 12, 20, 5, 6, 7).value().AddMilliseconds(89);
    sdk.UserSet(AnalyticsProperties{{"name", std::string("x")}, {"n", std::int64_t(5)}, {"at", when},
                                    {"money", engine::Decimal::Parse("12.34").value()}, {"f", 0.5f}});
    sdk.UserSet(AnalyticsProperties{{"name", std::string("y")}});
    // The name is already set, so z is ignored, while first is new and is stored. The next call
    // then finds first taken and changes nothing.
    sdk.UserSetOnce(AnalyticsProperties{{"name", std::string("z")}, {"first", std::string("kept")}});
    sdk.UserSetOnce(AnalyticsProperties{{"first", std::string("later")}});
    // Adds 2 to the stored 5 for n, giving 7. The name holds text and can't be added to, and new
    // has no earlier value, so it starts at 1.5.
    sdk.UserAdd(AnalyticsProperties{{"n", std::int32_t(2)}, {"name", std::string("refused")}, {"new", 1.5}});
    sdk.UserUnset({"f"});
    const engine::json::Json& profile = sdk.profile();
    EXPECT_EQ(profile["name"], "y");
    EXPECT_EQ(profile["first"], "kept");
    EXPECT_EQ(profile["n"], 7);
    EXPECT_EQ(profile["new"], 1.5);
    // The 89 ms added above appear padded to three digits, as .089.
    EXPECT_EQ(profile["at"], "2026-12-20 05:06:07.089");
    // The decimal is written as a bare number, without quotes and with its digits unchanged.
    EXPECT_EQ(engine::json::Dump(profile["money"]), "12.34");
    EXPECT_FALSE(profile.contains("f"));
    // Index 4 is the UserAdd: two UserSet and two UserSetOnce calls come before it.
    EXPECT_FALSE(sdk.records()[4].properties.contains("name"));  // the refused add is not sent
    sdk.UserDelete();
    EXPECT_TRUE(sdk.profile().empty());
}

TEST(LocalAnalyticsSdk, WritesOneLinePerCallWithoutTheAppIdAndCountsTheInstallOnce) {
    engine::testing::HeadlessHost host;
    TempData data;
    {
        LocalAnalyticsSdk sdk;
        sdk.Start("secret-app-id", "http://127.0.0.1:1", 0, engine::sdk::AnalyticsMode::Normal);
        sdk.Identify("device-1");
        sdk.EnableAutoTrack();
        sdk.Track("startup");
        sdk.OnPause(true);
        sdk.OnPause(false);
        sdk.OnQuit();
        std::vector<std::string> events;
        // Tracked events are listed by event name and other records by type, so Start shows up as
        // "start". Identify leaves no entry.
        for (const auto& r : sdk.records()) events.push_back(r.type == "track" ? r.event : r.type);
        // EnableAutoTrack adds the install and the first app_start, pausing gives app_end,
        // resuming a new app_start, and quitting the last app_end.
        EXPECT_EQ(events, (std::vector<std::string>{"start", "app_install", "app_start", "startup", "app_end",
                                                    "app_start", "app_end"}));
    }
    LocalAnalyticsSdk again;
    again.Start("secret-app-id", "http://127.0.0.1:1", 0, engine::sdk::AnalyticsMode::Normal);
    again.EnableAutoTrack();
    EXPECT_TRUE(again.Events("app_install").empty());
    // Read while the second SDK is still alive, so lines have to reach the disk without waiting
    // for its destructor.
    const std::string text = data.Read("analytics.jsonl");
    EXPECT_EQ(text.find("secret-app-id"), std::string::npos);
    // Seven records from the first run, then start and app_start from the second.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
    EXPECT_NE(text.find(R"("distinct_id":"device-1","event":"startup")"), std::string::npos) << text;
}

TEST(LocalAttributionSdk, AnswersFromItsThreadOnceTheDeviceClockPassedTheDelay) {
    engine::testing::HeadlessHost host;
    engine::sdk::LocalAttributionSdk::Settings settings;
    // The second entry is the campaign and the third the adgroup. An absent value must arrive as
    // absent, distinct from an empty text.
    settings.answer = {std::string("Organic"), std::string("robux_list_a"), std::nullopt, std::string("")};
    settings.delayMs = 1000;
    settings.answers = 2;
    engine::sdk::LocalAttributionSdk sdk(settings);
    // Answers arrive on the SDK's thread while the list is read here, so both sides take this
    // lock.
    std::mutex mutex;
    std::vector<engine::sdk::Attribution> got;
    std::vector<std::string> logs;
    sdk.start("token-never-logged", engine::sdk::AttributionEnvironment::Sandbox,
              engine::sdk::AttributionLogLevel::Verbose, [&logs](const std::string& line) { logs.push_back(line); },
              [&](const engine::sdk::Attribution& a) {
                  std::lock_guard<std::mutex> lock(mutex);
                  got.push_back(a);
              });
    sdk.trackEvent("wqhenb");
    // Real time passes so that the SDK's thread gets a chance to answer too early. The delay is
    // measured on the device clock, which stands still here.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(sdk.answersGiven(), 0);  // the injected clock has not moved
    // Moves the device clock 1100 ms, past the delay of 1000.
    host.StepSeconds(1.1);
    // Gives the thread at least two seconds to deliver both answers and stops as soon as they are
    // there.
    for (int i = 0; i < 2000 && sdk.answersGiven() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].campaign, "robux_list_a");
    EXPECT_FALSE(got[0].adgroup.has_value());
    EXPECT_EQ(sdk.trackedTokens(), std::vector<std::string>{"wqhenb"});
    ASSERT_EQ(logs.size(), 1u);
    // The token passed to start begins with this word, so a log line quoting it would be caught.
    EXPECT_EQ(logs[0].find("token"), std::string::npos);
}

TEST(LocalAttributionSdk, NeverAnswersWithoutADelay) {
    engine::testing::HeadlessHost host;
    engine::sdk::LocalAttributionSdk::Settings settings;
    // With no delay set, no answer comes, even after a minute of device time. The SDK still counts
    // as started.
    settings.delayMs.reset();
    engine::sdk::LocalAttributionSdk sdk(settings);
    bool called = false;
    sdk.start("t", engine::sdk::AttributionEnvironment::Production, engine::sdk::AttributionLogLevel::Verbose, {},
              [&called](const engine::sdk::Attribution&) { called = true; });
    host.StepSeconds(60);
    EXPECT_FALSE(called);
    EXPECT_TRUE(sdk.started());
}

}  // namespace
