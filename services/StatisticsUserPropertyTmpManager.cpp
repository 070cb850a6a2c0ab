#include "services/StatisticsUserPropertyTmpManager.h"

#include "state/TimeSys.h"

StatisticsUserPropertyTmpManager::StatisticsUserPropertyTmpManager() {
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(60.0f, Tsrn::Action<>([this] {
            StatisticsUtils::updateUserProperty(userProperty);
            StatisticsUtils::updateUserPropertySetOnce(userPropertyOnce);
        }));
    }
}

void StatisticsUserPropertyTmpManager::addUserProperty(const StatisticsUtils::Properties& map) {
    for (const auto& [key, value] : map) userProperty.insert_or_assign(key, value);
}

void StatisticsUserPropertyTmpManager::addUserPropertyOnce(const StatisticsUtils::Properties& map) {
    for (const auto& [key, value] : map) userPropertyOnce.insert_or_assign(key, value);
}
