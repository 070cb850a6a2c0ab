/*
 * Copies the limits of one strategy record from its JSON object into the fields, with 0 for a
 * number that cannot be read.
 */
#include "services/Config.h"

#include "services/StrategyJson.h"

void Config::analysis(const engine::json::Json& jsonObject) {
    mConfigId = strategy_json::Int(jsonObject, "config_id").value_or(0);
    installDayMin = strategy_json::Int(jsonObject, "install_day_min").value_or(0);
    installDayMax = strategy_json::Int(jsonObject, "install_day_max").value_or(0);
    if (auto min = strategy_json::Text(jsonObject, "time_min")) {
        timeMin = *min;
        timeMax = strategy_json::Text(jsonObject, "time_max").value_or("");
    }
    if (auto in = strategy_json::Text(jsonObject, "city_in")) {
        // Separators at both ends let a search for ";US;" match a whole entry anywhere: "US;CA"
        // becomes ";US;CA;".
        cityIn = sCitySeparator + *in + sCitySeparator;
        if (auto notIn = strategy_json::Text(jsonObject, "city_notin")) cityNotIn = sCitySeparator + *notIn + sCitySeparator;
    }
}
