#pragma once
// The global ad record of function 132: interstitial gaps, the lead-in switch, per-source caps and the analytics
// upload switch. Values are read from their text form: a missing key keeps the field, a present value that is not an
// integer gives 0 ("data_upload" is 1 before reading).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "services/Config.h"

// Caps of one ad source: closes per local day, the sliding window in minutes, closes allowed within the window.
struct AdFrequency {
    std::int32_t timesMax = 0;
    std::int32_t timeMin = 0;
    std::int32_t timesN = 0;
};

// A network unit id placed under a source's caps.
struct LimitMajorAd {
    std::string adSource;
    std::string limitId;
};

class AdTypeIntervalConfig : public Config {
public:
    inline static const std::string INTER_2_INTER = "inter_2_inter";
    inline static const std::string INTER_2_REWARD = "inter_2_reward";
    inline static const std::string AM_INTER_SWITCH = "am_inter_switch";
    inline static const std::string AD_FREQUENCY = "ad_frequency";
    inline static const std::string LIMITED_MAJOR_ID = "limited_major_id";
    inline static const std::string DATA_UPLOAD = "data_upload";

    std::int32_t interToInter = 0;   // seconds
    std::int32_t interToReward = 0;  // seconds
    std::int32_t amInterSwtich = 0;
    engine::OrderedMap<std::string, AdFrequency> adFrequencieDic;
    std::vector<LimitMajorAd> limitMajorAds;
    std::int32_t dataUpload = 1;

    void analysis(const engine::json::Json& jsonObject) override;

    // "source;timesMax;timeMin&timesN" items joined by ","; malformed items skipped, the first of a source wins.
    static engine::OrderedMap<std::string, AdFrequency> ParseFrequencies(const std::string& text);
    // "source;unitId" items joined by ","; an item without ";" is skipped.
    static std::vector<LimitMajorAd> ParseLimitMajorAds(const std::string& text);

    std::int64_t getInterToInterTimemills() const { return std::int64_t{interToInter} * 1000; }
    std::int64_t getInterToRewardTimemills() const { return std::int64_t{interToReward} * 1000; }
    bool isAmInterSwtich() const { return amInterSwtich == 1; }
    const engine::OrderedMap<std::string, AdFrequency>& getAdFrequencies() const { return adFrequencieDic; }
    const std::vector<LimitMajorAd>& getLimitMajorAds() const { return limitMajorAds; }
    bool isDataUpload() const { return dataUpload == 1; }
};
