/*
 * Computes the user class, publishes it as the "user_type" property and applies the server switch
 * when the class is read. sType holds the class before the switch; a channel change recomputes it,
 * while a strategy update only reloads the switch. Listeners are told when sType changes, not when
 * the switch alone does.
 */
#include "services/UserType.h"

#include "services/AppUserTypeSwitchConfig.h"
#include "services/BuyUserManager.h"
#include "services/MinkrestScript.h"
#include "services/StatisticsUserPropertyTmpManager.h"

UserType::UserType() {
    sType = USER_ORGANIC;
    constructing_ = true;
    init();
    constructing_ = false;
}

UserType::~UserType() { AppStrategyManager::GetInstance().removeAppAdStrategyListener(this); }

std::int32_t UserType::getFunId() {
    // Without a script the function id falls back to 124.
    const MinkrestScript* script = MinkrestScript::Get();
    return script != nullptr ? script->FunStrategyIdApp : 124;
}

void UserType::init() {
    StatisticsUtils::Properties unknown;
    unknown.insert_or_assign("user_type", std::string("unknown"));
    StatisticsUserPropertyTmpManager::Instance().addUserProperty(unknown);
    checkListener_ = Tsrn::Action<>([this] { checkUserType(); });
    BuyUserManager::getInstance().onChannelChange += checkListener_;
    checkUserType();
    AppStrategyManager::GetInstance().addAppAdStrategyListener(this);
    updateStrategy();
}

void UserType::checkUserType() {
    const std::int64_t before = sType;
    sType = analysisUserType();
    // Must follow the new sType, which is part of the config lookup, and come before
    // getUserTypeStr, which depends on the switch.
    updateStrategy();
    StatisticsUtils::Properties map;
    map.insert_or_assign("user_type", getUserTypeStr());
    StatisticsUserPropertyTmpManager::Instance().addUserProperty(map);
    // Not while the instance is being made: a listener asking UserType::Instance() would wait for itself.
    if (sType != before && !constructing_) onUserTypeChange();
}

std::int64_t UserType::analysisUserType() {
    const BuyUserManager& buy = BuyUserManager::getInstance();
    std::string upperCountry = buy.country;
    for (char& c : upperCountry) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // Organic wins over robux: channel "robux_a" with country "cn" gives 1. Case matters in the
    // channel but not in the country.
    if (buy.channel == "Organic" || upperCountry == "CN") return USER_ORGANIC;
    if (buy.channel.find("robux") != std::string::npos || buy.campain.find("robux") != std::string::npos) {
        return USER_ROBUX;
    }
    return USER_DOLLAR;
}

void UserType::updateStrategy() {
    auto record = AppStrategyManager::GetInstance().getAppStrategyFirstConfig<AppUserTypeSwitchConfig>(getFunId(), sType);
    // With no record the last switch value stays.
    if (record) isUserTypeSwitch = record->isUserTypeSwitch();
}

std::int64_t UserType::getUserType() {
    if (!isUserTypeSwitch) return USER_ORGANIC;
    return sType == USER_ROBUX ? USER_ROBUX : USER_DOLLAR;
}

std::string UserType::getUserTypeStr() {
    const std::int64_t type = getUserType();
    if (type == USER_ROBUX) return "robux";
    if (type == USER_DOLLAR) return "dollar";
    return "organic";
}
