/*
 * Turns a record's comma-separated user types into a bit mask.
 */
#include "services/BaseAppStrategyConfig.h"

#include "services/StrategyJson.h"

const BaseAppStrategyConfig::NameMap& BaseAppStrategyConfig::sUserTypeMap() {
    static const NameMap map{{"organic", 1}, {"dollar", 2}, {"robux", 4}};
    return map;
}

std::int64_t BaseAppStrategyConfig::analysisStrToLong(const std::string& str, const NameMap* dic) {
    if (dic == nullptr) return 0;
    // The added commas make whole names match at the ends too: "organic,robux" gives 1 | 4 = 5,
    // while "robux2" gives 0.
    const std::string wrapped = "," + str + ",";
    std::int64_t mask = 0;
    for (const auto& [name, bit] : *dic) {
        if (wrapped.find("," + name + ",") != std::string::npos) mask |= bit;
    }
    return mask;
}

void BaseAppStrategyConfig::analysis(const engine::json::Json& jsonObject) {
    Config::analysis(jsonObject);
    const std::optional<std::string> text = strategy_json::Text(jsonObject, user_type.c_str());
    // Missing text sets the low 31 bits, but empty text names no type and gives 0. The virtual
    // getter lets a subclass supply its own names.
    mUserType = text ? analysisStrToLong(*text, &getUserTypeMap()) : 2147483647;
}
