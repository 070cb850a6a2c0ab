/*
 * Routes calls of the ad units to the SDK services behind them. Each function of AdUnitServices
 * here first looks at its static callable and, if one is set, hands the whole call to it;
 * otherwise it reaches the real service, converting maps and records on the way. The callables are
 * looked up on every call, so installing one or calling Reset acts from the next call on.
 */
#include "ads/AdUnitServices.h"

#include "ads/FacebookManager.h"
#include <memory>
#include <vector>

#include "services/AppStrategyManager.h"
#include "services/AppUserTypeSwitchConfig.h"
#include "services/BuyUserManager.h"
#include "services/MinkrestScript.h"
#include "services/StatisticsUtils.h"
#include "services/StrategyManager.h"
#include "services/UserType.h"

namespace {

engine::json::Json ToJson(const AdStatMap& map) {
    engine::json::Json out = engine::json::Json::object();
    for (const auto& [key, value] : map) {
        // Named capture: clang before 16 cannot capture a structured binding (the fuzz preset builds with it).
        std::visit([&out, &name = key](const auto& v) { out[name] = v; }, value);
    }
    return out;
}

// A type added to AdStatValue must also be accepted by AnalyticsValue, or this no longer compiles,
// since the visitor is built for each alternative.
engine::sdk::AnalyticsProperties ToProperties(const AdStatMap& map) {
    engine::sdk::AnalyticsProperties out;
    for (const auto& [key, value] : map) {
        std::visit([&out, &name = key](const auto& v) { out.insert_or_assign(name, engine::sdk::AnalyticsValue{v}); },
                   value);
    }
    return out;
}

// An entry's re-read on updates of its function id; the ad layer never removes one.
class AppListener : public AppStrategyManager::AppAdStrategyListener {
public:
    AppListener(std::int32_t funId, std::function<void()> onUpdate) : funId_(funId), onUpdate_(std::move(onUpdate)) {}
    std::int32_t getFunId() override { return funId_; }
    void onUpdate() override {
        // Calling an empty std::function would throw bad_function_call.
        if (onUpdate_) onUpdate_();
    }

private:
    std::int32_t funId_;
    std::function<void()> onUpdate_;
};

}  // namespace

void AdUnitServices::SetSuperProperties(const AdStatMap& properties) {
    if (setSuperProperties) {
        setSuperProperties(properties);
        return;
    }
    StatisticsUtils::SetSuperProperties(ToProperties(properties));
}

void AdUnitServices::StrategyUpdate(bool forced) {
    if (strategyUpdate) {
        strategyUpdate(forced);
        return;
    }
    // Without a strategy manager the request is dropped, not kept for later.
    if (StrategyManager* strategies = StrategyManager::Instance()) strategies->update(forced);
}

std::string AdUnitServices::Channel() {
    if (channel) return channel();
    return BuyUserManager::getInstance().channel;
}

std::int32_t AdUnitServices::UserType() {
    if (userType) return userType();
    // The leading :: is needed: inside this function the plain name UserType means the member
    // function, which hides the class.
    return static_cast<std::int32_t>(::UserType::Instance().getUserType());
}

std::optional<AppSwitchRecord> AdUnitServices::AppRecord(std::int32_t funId, std::int32_t type) {
    if (appRecord) return appRecord(funId, type);
    auto record = AppStrategyManager::GetInstance().getAppStrategyFirstConfig<AppUserTypeSwitchConfig>(funId, type);
    // Having no record stays distinct from a record with its switches off: the first gives
    // nullopt, the second a filled struct.
    if (!record) return std::nullopt;
    AppSwitchRecord out;
    out.appluckSwitch = record->isAppLuckSwitch();
    // Missing texts become empty ones, so callers cannot tell an absent key from an empty one.
    out.appluckSk = record->getAppLuckSk().value_or("");
    out.okspinSwitch = record->isOkspinSwitch();
    out.okspinKey = record->getOkspinKey().value_or("");
    out.okspinPlacement = record->getOkspinPlacement().value_or("");
    return out;
}

void AdUnitServices::AddAppListener(std::int32_t funId, std::function<void()> onUpdate) {
    if (addAppListener) {
        addAppListener(funId, std::move(onUpdate));
        return;
    }
    static std::vector<std::unique_ptr<AppListener>> kept;  // registered for the process, as designed
    // The strategy manager gets a raw pointer, so the listener must outlive this call. Growing the
    // vector moves the unique_ptrs but not the objects they own, which keeps earlier pointers
    // valid.
    kept.push_back(std::make_unique<AppListener>(funId, std::move(onUpdate)));
    AppStrategyManager::GetInstance().addAppAdStrategyListener(kept.back().get());
}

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
    // The host is looked up on each call, so the id is empty while there is no host and follows
    // its setting once there is one.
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
