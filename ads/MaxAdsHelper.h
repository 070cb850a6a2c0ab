#pragma once
// Starts the mediation SDK once per process, at the first use of Instance (the SDK set-up touches it before any unit
// loads). The key and the device code given as the user id are never logged.
#include <string>

#include "engine/sdk/AdNetworkSdk.h"

class MaxAdsHelper {
public:
    // The SDK key, read from the SDK settings when the class is first used.
    static const std::string& sdkKey();
    static MaxAdsHelper& Instance();

    MaxAdsHelper();

    bool enableTestMode;
    bool showInfoLogs = false;
    bool showDebugLogs = false;
    bool showWarningLogs = true;
    bool showErrorLogs = true;

private:
    engine::sdk::AdSubscription initialised_;
};
