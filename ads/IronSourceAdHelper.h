#pragma once
// Starts the second network once per process at the first use of Instance. Without an app key nothing starts, and
// every load of its units ends by the 60-s time-out.
#include "engine/sdk/AdNetworkSdk.h"

class IronSourceAdHelper {
public:
    static IronSourceAdHelper& Instance();
    IronSourceAdHelper();

private:
    engine::sdk::AdSubscription initialised_;
};
