#pragma once
// Starts the social SDK and reports app activations: when the SDK component first runs and each time the app comes
// back from the background. Also the road of the ad units' app event "ad_show". Keeps no state of its own.
#include <string>

#include "ads/AdUnitServices.h"

class FacebookManager {
public:
    static FacebookManager& Instance();

    void Awake();
    void OnApplicationPause(bool pauseStatus);
    void init() {}
    // An app event with a value to sum and the unit's keys as its parameters.
    void LogAppEvent(const std::string& name, double valueToSum, const AdStatMap& parameters);
};
