#pragma once
// The thin static wrapper of the analytics SDK (engine::sdk::GetAnalyticsSdk). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsValue.h"

class ThinkingData {
public:
    using Properties = engine::sdk::AnalyticsProperties;

    // A kept scene object carrying the SDK's component (it forwards pause and quit); started with ThinkDataId and
    // AppUrl in the local zone, normal mode, its own logging off; identified by the device code; automatic events on.
    static void init();
    static void Track(const std::string& eventName);
    static void Track(const std::string& eventName, const Properties& properties);
    static void SetSuperProperties(const Properties& map);
    static void SetDynamicSuperProperties(std::function<Properties()> provider);
    static void UserSet(const Properties& map);
    static void UserSetOnce(const Properties& map);
    static void UserAdd(const Properties& map);
    static void UserUnset(const std::vector<std::string>& names);
    static void UserDelete();
};
