/*
 * Reads the three switches and three texts of the record after the base class has read its user
 * types.
 */
#include "services/AppUserTypeSwitchConfig.h"

#include "services/StrategyJson.h"

namespace {

bool IsOne(const engine::json::Json& object, const std::string& key) {
    const auto text = strategy_json::Text(object, key.c_str());
    // True only for text that parses to 1; missing text, unreadable text and other numbers all
    // turn the switch off.
    return text && strategy_json::ParseInt(*text) == 1;
}

}  // namespace

void AppUserTypeSwitchConfig::analysis(const engine::json::Json& jsonObject) {
    BaseAppStrategyConfig::analysis(jsonObject);
    userTypeSwitch = IsOne(jsonObject, user_type_switch);
    appluckSwitch = IsOne(jsonObject, appluck_switch);
    okspinSwitch = IsOne(jsonObject, okspin_switch);
    appluckSk = strategy_json::Text(jsonObject, appluck_sk.c_str());
    okspinKey = strategy_json::Text(jsonObject, okspin_key.c_str());
    okspinPlacement = strategy_json::Text(jsonObject, okspin_placement.c_str());
}
