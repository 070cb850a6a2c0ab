#pragma once
// Key-user detection: measures, once per install, the active time, the interstitial impressions with their revenue and
// eCPM, and configured analytics events against the key-user row of the install channel (online table "key_user",
// else the shipped table); when every threshold is met it reports the user once to attribution and analytics and
// stops. Progress is kept in the SDK preferences. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Members.h"
#include "engine/sdk/AnalyticsValue.h"
#include "framework/Delegates.h"
#include "tables/key_user.h"
#include "tables/key_userList.h"

// The online tables' typed reply for the key users.
struct KeyUserResponse {
    std::optional<key_userList> key_user;
    static void DescribeMembers(engine::json::Members<KeyUserResponse>& m) {
        m.Field("key_user", &KeyUserResponse::key_user);
    }
};

struct EventLimit {
    std::string eventStr, attr, value;
    std::int32_t limit = 0;
    EventLimit(std::string eventStr, std::string attr, std::string value, std::int32_t limit)
        : eventStr(std::move(eventStr)), attr(std::move(attr)), value(std::move(value)), limit(limit) {}
};

// Declared by the SDK; nothing creates or reads it.
struct DailyResponseBean {
    std::int64_t installDate = 0;
    std::int64_t getInstallDate() const { return installDate; }
};

class KeyUserManager {
public:
    inline static const std::string KEY_USER_CONFIG = "key_user_config";
    inline static const std::string KEY_IPU = "key_ipu";
    inline static const std::string KEY_LTV = "key_ltv";
    inline static const std::string KEY_ACTIVE_TIME = "key_active_time";
    inline static const std::string KEY_CPM = "key_cpm";
    inline static const std::string KEY_CPM_AVG = "key_cpm_avg";  // declared only
    inline static const std::string KEY_CUSTOM_EVENT[5] = {"key_custom_event1", "key_custom_event2",
                                                           "key_custom_event3", "key_custom_event4",
                                                           "key_custom_event5"};
    inline static const std::string KEY_USER_SUCCESS = "key_user_success";

    bool isInit = false;
    bool isSuccess = false;
    std::optional<key_user> keyUserConfig;
    std::optional<std::vector<std::int32_t>> ecpmLimitList;
    std::vector<EventLimit> eventLimit[5];
    std::int32_t ipu = 0;
    double ltv = 0.0;
    double activeTime = 0.0;  // seconds
    std::vector<double> ecpmList;
    std::vector<std::int32_t> eventReach[5];
    bool isFocus = false;

    static KeyUserManager& Instanse();

    void init();
    void checkKeyUserConfig();
    void saveActiveTime();
    void setFocus(bool focus);
    void saveAd(double revenue);
    void onEvent(const std::string& eventName, const engine::sdk::AnalyticsProperties& properties);
    void saveProgress();

    // "event&attr&value&limit" pieces joined by ","; "" or "0" none; a bad limit stops the parsing.
    static std::vector<EventLimit> ParseEventLimits(const std::optional<std::string>& text);
    // At least one entry reached a non-zero count of at least its limit.
    static bool IsMet(const std::vector<EventLimit>& limits, const std::vector<std::int32_t>& reach);
    // The rows the online table holds for the key users, when it holds any (set by the online tables).
    inline static std::function<std::optional<KeyUserResponse>()> onlineRows;
    inline static std::function<bool()> onlineReady;
    inline static std::function<void(Tsrn::Action<>)> onlineSubscribe;
    // Installs the detector behind the SDK core's hooks.
    static void Install();

private:
    void analysis();
    void checkSuccess();
    Tsrn::Action<> checkListener_;
};
