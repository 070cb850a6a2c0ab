/*
 * Tests the device bridge, the layer that answers questions about locale, clock, network, screen
 * and package, in its fake and its Linux form. Answers arrive as a BridgeResult carrying either a
 * value or an error message, and the fake can be told to fail a chosen query. The Linux bridge
 * takes its answers from environment variables, the static Screen and Application state, the
 * device clock and a network folder whose path can be replaced. The current bridge and clock are
 * process-wide, so tests that install a fake put the default back with nullptr.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/DeviceBridge.h"
#include "engine/app/LinuxDeviceBridge.h"
#include "engine/app/Screen.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/FakeDeviceClock.h"
#include "engine/testing/SystemZone.h"
#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::FakeDeviceBridge;
using testing::FakeDeviceClock;

// Runs one query and reports whether it succeeded and, if not, its message.
struct QueryCase {
    // The key under which the fake injects failures. Several rows may share it, as the three
    // Vibrate overloads do.
    BridgeQuery query;
    std::function<std::pair<bool, std::string>(DeviceBridge&)> run;
};

// Reduces results of different value types to one shape, so that they fit in a single table. The
// value itself is dropped; only success and message are compared.
template <class T>
std::pair<bool, std::string> Outcome(const BridgeResult<T>& result) {
    return {result.ok(), result.error()};
}

// Pairs a query key with the call that it governs. A new query or overload has to be added here by
// hand: a missing row makes no test fail, it just goes unchecked.
std::vector<QueryCase> AllQueries() {
    return {
        {BridgeQuery::Locale, [](DeviceBridge& b) { return Outcome(b.Locale()); }},
        {BridgeQuery::ZoneOffset, [](DeviceBridge& b) { return Outcome(b.ZoneOffsetMs(0)); }},
        {BridgeQuery::Uptime, [](DeviceBridge& b) { return Outcome(b.ElapsedRealtimeMs()); }},
        {BridgeQuery::SystemProperty, [](DeviceBridge& b) { return Outcome(b.SystemProperty("http.agent")); }},
        {BridgeQuery::AdvertisingId, [](DeviceBridge& b) { return Outcome(b.AdvertisingId()); }},
        {BridgeQuery::AndroidId, [](DeviceBridge& b) { return Outcome(b.AndroidId()); }},
        {BridgeQuery::SimCountry, [](DeviceBridge& b) { return Outcome(b.SimCountryIso()); }},
        {BridgeQuery::NetworkType, [](DeviceBridge& b) { return Outcome(b.ActiveNetworkType()); }},
        {BridgeQuery::ScreenSize, [](DeviceBridge& b) { return Outcome(b.ScreenSize()); }},
        {BridgeQuery::ScreenLayout, [](DeviceBridge& b) { return Outcome(b.ScreenLayout()); }},
        {BridgeQuery::Package, [](DeviceBridge& b) { return Outcome(b.Package()); }},
        {BridgeQuery::Build, [](DeviceBridge& b) { return Outcome(b.Build()); }},
        {BridgeQuery::Vibrate, [](DeviceBridge& b) { return Outcome(b.Vibrate(15)); }},
        {BridgeQuery::Vibrate, [](DeviceBridge& b) { return Outcome(b.Vibrate()); }},
        {BridgeQuery::Vibrate, [](DeviceBridge& b) { return Outcome(b.Vibrate({0, 100, 50}, -1)); }},
        {BridgeQuery::CancelVibration, [](DeviceBridge& b) { return Outcome(b.CancelVibration()); }},
    };
}

// Crosses the table with itself: 16 rows as target times 16 rows as call. Rows with the target's
// key must fail with the injected message and the rest must succeed, which catches a method that
// checks the wrong key.
TEST(FakeDeviceBridge, each_query_fails_alone_when_injected) {
    for (const QueryCase& target : AllQueries()) {
        // A fresh bridge for each target keeps the previous injection from affecting this round.
        FakeDeviceBridge bridge;
        // No count is given, so the failure lasts. That matters for Vibrate, where three calls in
        // the inner loop must all fail.
        bridge.Fail(target.query, "boom");
        for (const QueryCase& other : AllQueries()) {
            auto [ok, message] = other.run(bridge);
            if (other.query == target.query) {
                EXPECT_FALSE(ok) << static_cast<int>(target.query);
                EXPECT_EQ(message, "boom");
            } else {
                EXPECT_TRUE(ok) << "query " << static_cast<int>(other.query) << " failed while "
                                << static_cast<int>(target.query) << " was injected";
            }
        }
    }
}

TEST(FakeDeviceBridge, a_counted_failure_heals_by_itself_and_calls_are_counted) {
    FakeDeviceBridge bridge;
    bridge.androidId = "a1b2";
    // With a count of 2, the first two calls fail and the third returns a1b2. Failed calls are
    // counted too, so Calls reports 3.
    bridge.Fail(BridgeQuery::AndroidId, "no resolver", 2);
    auto first = bridge.AndroidId();
    EXPECT_FALSE(first.ok());
    EXPECT_EQ(first.value(), "");  // a failed answer reads as the default, not garbage
    EXPECT_EQ(first.value_or("fallback"), "fallback");
    EXPECT_FALSE(bridge.AndroidId().ok());
    EXPECT_EQ(bridge.AndroidId().value(), "a1b2");
    EXPECT_EQ(bridge.Calls(BridgeQuery::AndroidId), 3);

    // Without a count the failure does not wear off, here over five calls, until Heal removes it.
    bridge.Fail(BridgeQuery::AndroidId);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(bridge.AndroidId().ok());
    bridge.Heal(BridgeQuery::AndroidId);
    EXPECT_TRUE(bridge.AndroidId().ok());
}

// Four calls leave three records: the failed one adds no entry, so the pattern call moves up to
// index 1. A successful cancel is recorded like a vibration.
TEST(FakeDeviceBridge, only_vibrations_that_succeeded_are_recorded) {
    FakeDeviceBridge bridge;
    EXPECT_TRUE(bridge.Vibrate(15).ok());
    bridge.Fail(BridgeQuery::Vibrate, "no vibrator", 1);
    EXPECT_FALSE(bridge.Vibrate(15).ok());
    EXPECT_TRUE(bridge.Vibrate({0, 200}, 0).ok());
    EXPECT_TRUE(bridge.CancelVibration().ok());
    ASSERT_EQ(bridge.vibrations.size(), 3u);
    EXPECT_EQ(bridge.vibrations[0].milliseconds, 15);
    EXPECT_EQ(bridge.vibrations[1].kind, FakeDeviceBridge::VibrationCall::Kind::Pattern);
    EXPECT_EQ(bridge.vibrations[1].repeat, 0);
    EXPECT_EQ(bridge.vibrations[2].kind, FakeDeviceBridge::VibrationCall::Kind::Cancel);
}

// Absence is expressed by an empty optional inside a successful result, not by a failed result.
// Callers therefore have two things to check: whether the query worked and whether the property
// exists.
TEST(FakeDeviceBridge, property_that_is_not_set_differs_from_an_empty_one) {
    FakeDeviceBridge bridge;
    EXPECT_FALSE(bridge.SystemProperty("http.agent").value().has_value());
    bridge.properties["http.agent"] = "";
    ASSERT_TRUE(bridge.SystemProperty("http.agent").value().has_value());
    EXPECT_EQ(*bridge.SystemProperty("http.agent").value(), "");
}

// The parameter is a factory and not a finished bridge, so the bridge is built inside the test
// body, after SetUp has installed the fake clock.
class ClockDrivenBridge : public ::testing::TestWithParam<std::function<std::shared_ptr<DeviceBridge>()>> {
protected:
    void SetUp() override { SetDeviceClock(clock_); }
    // Takes the fake clock out again, so that later tests which rely on the system clock do not
    // read it.
    void TearDown() override { SetDeviceClock(nullptr); }
    std::shared_ptr<FakeDeviceClock> clock_ = std::make_shared<FakeDeviceClock>();
};

TEST_P(ClockDrivenBridge, uptime_and_zone_offset_move_with_the_device_clock) {
    auto bridge = GetParam()();
    clock_->SetUptimeMs(10000);
    clock_->SetZoneOffsetMs(8 * 3600000);
    EXPECT_EQ(bridge->ElapsedRealtimeMs().value(), 10000);
    EXPECT_EQ(bridge->ZoneOffsetMs(clock_->NowUnixMs()).value(), 8 * 3600000);
    // Advance moves the uptime as well: 10000 + 1500 = 11500.
    clock_->Advance(1500);
    // The new offset must show at the next query, so a bridge may not cache the first one. Zones
    // west of UTC are negative: -5 hours is -18000000 ms.
    clock_->SetZoneOffsetMs(-5 * 3600000);
    EXPECT_EQ(bridge->ElapsedRealtimeMs().value(), 11500);
    EXPECT_EQ(bridge->ZoneOffsetMs(clock_->NowUnixMs()).value(), -5 * 3600000);
    // A reboot: the uptime starts again below the value seen before.
    clock_->SetUptimeMs(200);
    // The bridge hands on the smaller value and does not hold on to the highest one seen, so
    // callers must not expect uptime only to grow.
    EXPECT_EQ(bridge->ElapsedRealtimeMs().value(), 200);
}

// The fake and the Linux bridge run through the same test, which keeps their clock behaviour
// alike. Another backend gets the same check by adding its factory here.
INSTANTIATE_TEST_SUITE_P(Backends, ClockDrivenBridge,
                         ::testing::Values([]() -> std::shared_ptr<DeviceBridge> {
                             return std::make_shared<FakeDeviceBridge>();
                         },
                                           []() -> std::shared_ptr<DeviceBridge> {
                                               return std::make_shared<LinuxDeviceBridge>();
                                           }));

TEST(DeviceBridge, the_current_bridge_can_be_replaced_and_restored) {
    auto fake = std::make_shared<FakeDeviceBridge>();
    fake->simCountry = "br";
    SetDeviceBridge(fake);
    EXPECT_EQ(GetDeviceBridge().SimCountryIso().value(), "br");
    // Passing nullptr brings back the default, which the cast identifies as the Linux bridge. It
    // also keeps the fake from leaking into later tests.
    SetDeviceBridge(nullptr);
    EXPECT_NE(dynamic_cast<LinuxDeviceBridge*>(&GetDeviceBridge()), nullptr);
}

TEST(LinuxDeviceBridge, system_clock_gives_each_instant_its_own_offset) {
    const engine::testing::SystemZone zone("Europe/Berlin");
    // Berlin's offsets come from the zone database, so a machine without it skips the test instead
    // of failing.
    if (!zone.installed()) GTEST_SKIP() << "no zone data";
    LinuxDeviceBridge bridge;
    // One instant on each side of the daylight saving change: January gives one hour, 3600000 ms,
    // and July two, 7200000 ms. Using the offset of the present moment for both would fail one of
    // them.
    const std::int64_t january = 1767225600000;  // 2026-01-01 UTC
    const std::int64_t july = 1782864000000;     // 2026-07-01 UTC
    EXPECT_EQ(bridge.ZoneOffsetMs(january).value(), 3600000);
    EXPECT_EQ(bridge.ZoneOffsetMs(july).value(), 7200000);
    EXPECT_EQ(bridge.ZoneOffsetMs(-1).value(), 3600000);  // just before 1970: rounds down, not toward zero
}

// The encoding after the dot and the modifier after the at sign are cut off. A bare language keeps
// its country blank, and C and POSIX, which name no language, read as English.
TEST(LinuxDeviceBridge, locale_text_is_split_into_language_and_country) {
    struct Case {
        const char* text;
        const char* language;
        const char* country;
    };
    for (const Case& c : {Case{"en_US.UTF-8", "en", "US"}, Case{"pt_BR", "pt", "BR"}, Case{"de_DE@euro", "de", "DE"},
                          Case{"ja", "ja", ""}, Case{"C.UTF-8", "en", ""}, Case{"POSIX", "en", ""},
                          Case{"", "en", ""}}) {
        DeviceLocale locale = LinuxDeviceBridge::ParseLocale(c.text);
        EXPECT_EQ(locale.language, c.language) << c.text;
        EXPECT_EQ(locale.country, c.country) << c.text;
    }
}

TEST(LinuxDeviceBridge, locale_prefers_lc_all_then_lc_messages_then_lang) {
    // The bridge exists before the variables change, so the checks also prove that the environment
    // is read again at each Locale call.
    LinuxDeviceBridge bridge;
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LC_MESSAGES", "es_MX.UTF-8", 1);
    // An LC_ALL inherited from the shell would override the other two and hide the step being
    // tested.
    unsetenv("LC_ALL");
    EXPECT_EQ(bridge.Locale().value().country, "MX");
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    EXPECT_EQ(bridge.Locale().value().language, "it");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(bridge.Locale().value().language, "fr");
}

TEST(LinuxDeviceBridge, layout_size_class_and_long_flag_follow_the_screen) {
    struct Case {
        int width, height;
        float dpi;
        int layout;
    };
    // Sizes are judged in units of 1/160 inch: 1080x1920 at 420 dpi is about 411x731 and normal,
    // 1200x1920 at 320 is 600x960 and large, 1536x2048 at 320 is 768x1024 and extra large. The
    // long flag depends on the ratio of the sides: 1.78 sets it, 1.6 does not. Swapping width and
    // height changes nothing.
    for (const Case& c : {Case{1080, 1920, 420.0f, kScreenLayoutSizeNormal | kScreenLayoutLongYes},
                          Case{1920, 1080, 420.0f, kScreenLayoutSizeNormal | kScreenLayoutLongYes},
                          Case{1536, 2048, 320.0f, kScreenLayoutSizeXLarge | kScreenLayoutLongNo},
                          Case{1200, 1920, 320.0f, kScreenLayoutSizeLarge | kScreenLayoutLongNo},
                          Case{240, 320, 120.0f, kScreenLayoutSizeSmall | kScreenLayoutLongNo}}) {
        EXPECT_EQ(LinuxDeviceBridge::LayoutFor(c.width, c.height, c.dpi), c.layout)
            << c.width << "x" << c.height << "@" << c.dpi;
    }
    // The bridge takes its size and density from the static Screen, so these must be set before it
    // is asked.
    Screen::SetSize(1536, 2048);
    Screen::SetDpi(320.0f);
    LinuxDeviceBridge bridge;
    // The mask strips the long flag, leaving only the size class for the comparison.
    EXPECT_GT(bridge.ScreenLayout().value() & kScreenLayoutSizeMask, 2);  // a tablet to the SDK
    EXPECT_EQ(bridge.ScreenSize().value().width, 1536);
}

// Builds a temporary folder laid out like /sys/class/net, so interfaces can be invented without
// depending on those of the machine.
class FakeSysNet : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "wk_net_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(root_, error);
    }
    // Values end with a line break, as the kernel writes them, so the reader has to cope with it.
    // Wired and wireless interfaces share type 1 in the test below; the wireless folder is what
    // sets them apart.
    void Interface(const std::string& name, const std::string& state, const std::string& type, bool wireless) {
        fs::create_directories(root_ / name);
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // any query reads it.
        std::ofstream(root_ / name / "operstate") << state << "\n";
        std::ofstream(root_ / name / "type") << type << "\n";
        if (wireless) fs::create_directories(root_ / name / "wireless");
    }
    fs::path root_;
};

TEST_F(FakeSysNet, network_type_comes_from_the_first_interface_that_is_up) {
    // Loopback is up but does not count as a network. Interfaces pile up from step to step, so
    // each check sees the earlier ones too.
    Interface("lo", "up", "772", false);
    EXPECT_FALSE(LinuxDeviceBridge::ActiveNetworkTypeIn(root_.string()).has_value());
    Interface("eth0", "down", "1", false);
    EXPECT_FALSE(LinuxDeviceBridge::ActiveNetworkTypeIn(root_.string()).has_value());
    Interface("wlan0", "up", "1", true);
    EXPECT_EQ(LinuxDeviceBridge::ActiveNetworkTypeIn(root_.string()), kNetworkTypeWifi);
    // Created last, yet it sorts before wlan0 and so becomes the first interface that is up; eth0
    // is down and plays no part.
    Interface("enp1s0", "up", "1", false);
    EXPECT_EQ(LinuxDeviceBridge::ActiveNetworkTypeIn(root_.string()), kNetworkTypeEthernet);  // name order
    // A folder that does not exist means no network, not an exception.
    EXPECT_FALSE(LinuxDeviceBridge::ActiveNetworkTypeIn((root_ / "missing").string()).has_value());

    LinuxDeviceBridge bridge({.properties = {}, .sysClassNet = root_.string()});
    EXPECT_EQ(bridge.ActiveNetworkType().value(), kNetworkTypeEthernet);
}

TEST(LinuxDeviceBridge, honest_answers_where_linux_has_nothing) {
    // The properties given here add to the built-in ones: os.name below is still answered although
    // it is not in this list.
    LinuxDeviceBridge bridge({.properties = {{"http.agent", "Wendrake/1.0 (Linux)"}}});
    // Having no advertising id is still a successful answer, and so is a vibration request, so
    // callers need no error path for them on Linux.
    EXPECT_TRUE(bridge.AdvertisingId().ok());
    EXPECT_EQ(bridge.AdvertisingId().value(), "");
    EXPECT_EQ(bridge.AndroidId().value(), "");
    EXPECT_EQ(bridge.SimCountryIso().value(), "");
    EXPECT_TRUE(bridge.Vibrate(15).ok());
    EXPECT_EQ(bridge.SystemProperty("http.agent").value().value_or("?"), "Wendrake/1.0 (Linux)");
    EXPECT_EQ(bridge.SystemProperty("os.name").value().value_or("?"), "Linux");
    EXPECT_FALSE(bridge.SystemProperty("no.such.property").value().has_value());
}

TEST(LinuxDeviceBridge, package_reflects_the_application) {
    std::string pattern = (fs::temp_directory_path() / "wk_pkg_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The install time is taken from the data folder, so the fresh folder has to be in place
    // before Package is called.
    Application::SetPersistentDataPath(pattern);
    Application::SetIdentifier("com.example.pkg");
    Application::SetVersion("2.3.4");
    Application::SetVersionCode(17);
    LinuxDeviceBridge bridge;
    PackageInfo info = bridge.Package().value();
    EXPECT_EQ(info.packageName, "com.example.pkg");
    EXPECT_EQ(info.versionName, "2.3.4");
    EXPECT_EQ(info.versionCode, 17);
    // The bound also catches a wrong unit: the same moment in seconds has only ten digits and
    // would fall far below it.
    EXPECT_GT(info.firstInstallTimeMs, 1600000000000);  // the data folder's birth, in ms
    EXPECT_TRUE(bridge.Build().ok());
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace engine
