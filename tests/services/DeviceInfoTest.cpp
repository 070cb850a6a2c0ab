#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "services/IdTool.h"
#include "services/SpUtils.h"
#include "services/SystemUtil.h"
#include "services/Utils.h"

namespace {

using engine::BridgeQuery;

// Each test case runs in its own process, so the caches start empty.
class DeviceInfoTest : public ::testing::Test {
protected:
    DeviceInfoTest() {
        engine::Debug::SetStderrSink(false);
        engine::Prefs::Use(nullptr);
        engine::SetDeviceBridge(bridge_);
    }
    ~DeviceInfoTest() override { engine::SetDeviceBridge(nullptr); }

    std::shared_ptr<engine::testing::FakeDeviceBridge> bridge_ = std::make_shared<engine::testing::FakeDeviceBridge>();
};

TEST_F(DeviceInfoTest, a_zeroed_advertising_id_makes_the_android_id_the_device_code) {
    bridge_->advertisingId = "00000000-0000-0000-0000-000000000000";
    bridge_->androidId = "a1b2c3";
    EXPECT_EQ(IdTool::GetDeviceCode(), "a1b2c3");
    EXPECT_EQ(engine::Prefs::GetString("DEVICES_KEY"), "a1b2c3");
    EXPECT_EQ(IdTool::GetAdvertisingID(), "");
}

TEST_F(DeviceInfoTest, the_advertising_id_comes_first) {
    bridge_->advertisingId = "ad-id";
    bridge_->androidId = "a1b2c3";
    EXPECT_EQ(IdTool::GetDeviceCode(), "ad-id");
}

TEST_F(DeviceInfoTest, without_any_platform_id_a_random_identifier_is_stored_and_reused) {
    bridge_->Fail(BridgeQuery::AdvertisingId, "no play services");
    engine::LogCapture log;
    const std::string code = IdTool::GetDeviceCode();
    EXPECT_TRUE(std::regex_match(code, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << code;
    EXPECT_EQ(engine::Prefs::GetString("DEVICES_KEY"), code);
    EXPECT_TRUE(log.Contains("GetAdvertisingID error no play services"));
    EXPECT_NE(IdTool::GetUUID(), IdTool::GetUUID());

    // The next launch: the cache is empty, the store answers without asking the platform.
    IdTool::sDevices.clear();
    bridge_->androidId = "late";
    const int asked = bridge_->Calls(BridgeQuery::AndroidId);
    EXPECT_EQ(IdTool::GetDeviceCode(), code);
    EXPECT_EQ(bridge_->Calls(BridgeQuery::AndroidId), asked);
}

TEST_F(DeviceInfoTest, the_advertising_id_is_asked_once_and_the_android_id_until_it_is_known) {
    bridge_->Fail(BridgeQuery::AdvertisingId, "timeout", 1);
    bridge_->Fail(BridgeQuery::AndroidId, "denied", 1);
    engine::LogCapture log;
    EXPECT_EQ(IdTool::GetAdvertisingID(), "");
    bridge_->advertisingId = "ad-id";
    EXPECT_EQ(IdTool::GetAdvertisingID(), "");
    EXPECT_EQ(bridge_->Calls(BridgeQuery::AdvertisingId), 1);

    EXPECT_EQ(IdTool::GetAndroidID(), "");
    EXPECT_TRUE(log.Contains("GetAndroidID error denied"));
    bridge_->androidId = "a1";
    EXPECT_EQ(IdTool::GetAndroidID(), "a1");
    bridge_->androidId = "a2";
    EXPECT_EQ(IdTool::GetAndroidID(), "a1");
}

struct CountryCase {
    const char* name;
    const char* sim;
    const char* localeCountry;
    const char* localeLanguage;
    bool localeFails;
    const char* country;
    const char* language;
};

TEST_F(DeviceInfoTest, country_and_language_with_their_fallbacks) {
    const std::vector<CountryCase> cases = {
        {"sim_first", "br", "US", "PT", false, "BR", "pt"},
        {"locale_without_sim", "", "de", "De", false, "DE", "de"},
        {"no_sim_and_no_country", "", "", "en", false, "CN", "en"},
        {"no_language", "", "US", "", false, "US", "CN"},
        {"locale_fails", "", "US", "en", true, "CN", "CN"},
    };
    for (const CountryCase& c : cases) {
        SCOPED_TRACE(c.name);
        bridge_->HealAll();
        bridge_->simCountry = c.sim;
        bridge_->locale = {c.localeLanguage, c.localeCountry};
        if (c.localeFails) bridge_->Fail(BridgeQuery::Locale, "no locale");
        engine::LogCapture log;
        EXPECT_EQ(Utils::GetCountry(), c.country);
        EXPECT_EQ(Utils::GetLauguage(), c.language);
        if (c.localeFails) {
            EXPECT_TRUE(log.Contains("GetCountry error no locale"));
            EXPECT_TRUE(log.Contains("GetLauguage error no locale"));
        }
    }
    bridge_->Fail(BridgeQuery::SimCountry, "no phone");
    engine::LogCapture log;
    EXPECT_EQ(Utils::GetSimCountry(), "");
    EXPECT_TRUE(log.Contains("GetSimCountry error no phone"));
}

TEST_F(DeviceInfoTest, network_types_map_to_their_labels_and_no_network_is_asked_again) {
    const std::vector<std::pair<int, const char*>> labels = {
        {1, "GPRS"},  {2, "EDGE"},  {3, "UMTS"},  {4, "CDMA"},   {5, "EVDO0"}, {6, "EVDOA"}, {7, "1xRTT"},
        {8, "HSUPA"}, {9, "HSUPA"}, {10, "HSPA"}, {11, "IDEN"},  {12, "EVDOB"}, {13, "LTE"}, {14, "EHRPD"},
        {15, "HSPAP"}, {16, "GSM"}, {0, ""},      {17, ""},      {-1, ""},
    };
    for (const auto& [type, label] : labels) EXPECT_EQ(SystemUtil::NetworkTypeLabel(type), label) << type;

    bridge_->networkType = std::nullopt;
    EXPECT_EQ(SystemUtil::GetNetworkType(), "");
    bridge_->networkType = 1;
    EXPECT_EQ(SystemUtil::GetNetworkType(), "GPRS");
    bridge_->networkType = 13;
    EXPECT_EQ(SystemUtil::GetNetworkType(), "GPRS");  // cached once known
    EXPECT_EQ(bridge_->Calls(BridgeQuery::NetworkType), 2);
}

TEST_F(DeviceInfoTest, build_and_package_facts_are_cached_and_fall_back_on_failure) {
    bridge_->Fail(BridgeQuery::Build, "no build", 1);
    engine::LogCapture log;
    EXPECT_EQ(SystemUtil::GetPhoneId(), "unknown");
    EXPECT_TRUE(log.Contains("GetPhoneId error no build"));
    EXPECT_EQ(SystemUtil::GetPhoneId(), "FAKE.001");
    EXPECT_EQ(SystemUtil::GetPhoneBrand(), "fakebrand");
    EXPECT_EQ(SystemUtil::GetPhoneSystemVerionCode(), 30);
    EXPECT_EQ(SystemUtil::GetPhoneSystemVerionName(), "11");
    EXPECT_EQ(SystemUtil::GetPhoneModel(), "Fake Phone");
    bridge_->build.brand = "other";
    EXPECT_EQ(SystemUtil::GetPhoneBrand(), "fakebrand");

    bridge_->package.versionCode = 0;
    EXPECT_EQ(SystemUtil::GetAppVersionCode(), 1);  // never below 1
    bridge_->package.versionCode = 57;
    EXPECT_EQ(SystemUtil::GetAppVersionCode(), 57);
    EXPECT_EQ(SystemUtil::GetAppPackageName(), "com.wendrake.game");
    engine::Application::SetVersion("2.3.4");
    EXPECT_EQ(SystemUtil::GetAppVersionName(), "2.3.4");
    EXPECT_EQ(SystemUtil::GetScreenSize(), "1080x1920");
}

struct LayoutCase {
    int layout;
    int expected;
};

TEST_F(DeviceInfoTest, large_screens_are_tablets) {
    for (const LayoutCase& c : {LayoutCase{engine::kScreenLayoutSizeSmall, 0}, LayoutCase{engine::kScreenLayoutSizeNormal, 0},
                                LayoutCase{engine::kScreenLayoutSizeLarge | engine::kScreenLayoutLongYes, 1},
                                LayoutCase{engine::kScreenLayoutSizeXLarge, 1}}) {
        SystemUtil::_device_type = -1;
        bridge_->screenLayout = c.layout;
        EXPECT_EQ(SystemUtil::GetDeviceType(), c.expected) << c.layout;
    }
    SystemUtil::_device_type = -1;
    bridge_->Fail(BridgeQuery::ScreenLayout, "no screen");
    EXPECT_EQ(SystemUtil::GetDeviceType(), 0);
    bridge_->HealAll();
    bridge_->screenLayout = engine::kScreenLayoutSizeXLarge;
    EXPECT_EQ(SystemUtil::GetDeviceType(), 0);  // asked once per process
}

}  // namespace
