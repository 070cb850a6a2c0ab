#pragma once
// Buffers the user properties of the start-up and sends them once, 60 s (timer service) after the first was added.
// The maps are not emptied: entries added after that one run are never sent. Main thread only.
#include "framework/runtime/Singleton.h"
#include "services/StatisticsUtils.h"

class StatisticsUserPropertyTmpManager {
public:
    StatisticsUtils::Properties userProperty;
    StatisticsUtils::Properties userPropertyOnce;

    StatisticsUserPropertyTmpManager();
    static StatisticsUserPropertyTmpManager& Instance() {
        return Tsrn::Singleton<StatisticsUserPropertyTmpManager>::Instance();
    }
    void addUserProperty(const StatisticsUtils::Properties& map);
    void addUserPropertyOnce(const StatisticsUtils::Properties& map);
};
