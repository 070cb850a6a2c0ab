#include "ads/AdUnitServices.h"

#include "ads/FacebookManager.h"
#include "services/MinkrestScript.h"
#include "services/StatisticsUtils.h"

namespace {

engine::json::Json ToJson(const AdStatMap& map) {
    engine::json::Json out = engine::json::Json::object();
    for (const auto& [key, value] : map) {
        // Named capture: clang before 16 cannot capture a structured binding (the fuzz preset builds with it).
        std::visit([&out, &name = key](const auto& v) { out[name] = v; }, value);
    }
    return out;
}

}  // namespace

void AdUnitServices::Statisics(const std::string& eventName, const AdStatMap& properties) {
    if (statisics) {
        statisics(eventName, properties);
        return;
    }
    StatisticsUtils::statisics(eventName, ToJson(properties));
}

std::string AdUnitServices::MaxId() {
    if (maxId) return maxId();
    const MinkrestScript* host = MinkrestScript::Get();
    return host != nullptr ? host->MaxId : std::string();
}

std::string AdUnitServices::IronSourceId() {
    if (ironSourceId) return ironSourceId();
    const MinkrestScript* host = MinkrestScript::Get();
    return host != nullptr ? host->IronSourceId : std::string();
}

std::int32_t AdUnitServices::FunStrategyIdApp() {
    if (funStrategyIdApp) return funStrategyIdApp();
    const MinkrestScript* host = MinkrestScript::Get();
    return host != nullptr ? host->FunStrategyIdApp : 124;
}

void AdUnitServices::LogAppEvent(const std::string& name, double value, const AdStatMap& parameters) {
    if (logAppEvent) {
        logAppEvent(name, value, parameters);
        return;
    }
    FacebookManager::Instance().LogAppEvent(name, value, parameters);
}
