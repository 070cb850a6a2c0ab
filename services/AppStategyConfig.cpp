/*
 * Turns the members of one JSON record into typed fields, after the base class has read the user
 * types. Lists arrive as comma-separated text and go through IntList or FloatList; single numbers
 * are assigned only when they can be read.
 */
#include "services/AppStategyConfig.h"

#include "engine/text/NumberFormat.h"
#include "services/StrategyJson.h"

namespace {

std::vector<std::int32_t> IntList(const std::optional<std::string>& text) {
    std::vector<std::int32_t> list;
    if (!text) return list;
    for (const std::string& piece : strategy_json::Split(*text, ',')) {
        const auto value = strategy_json::ParseInt(piece);
        // Stops instead of skipping, so kept elements hold the positions they had in the text:
        // "10,x,30" gives {10}, not {10, 30}.
        if (!value) break;
        list.push_back(*value);
    }
    return list;
}

std::vector<float> FloatList(const std::optional<std::string>& text) {
    std::vector<float> list;
    if (!text) return list;
    for (const std::string& piece : strategy_json::Split(*text, ',')) {
        float value = 0.0f;
        if (!engine::text::TryParse(piece, value)) break;
        list.push_back(value);
    }
    return list;
}

}  // namespace

void AppStategyConfig::analysis(const engine::json::Json& jsonObject) {
    BaseAppStrategyConfig::analysis(jsonObject);
    if (auto text = strategy_json::Text(jsonObject, "redeem_success")) {
        // An unreadable number compares unequal to 1, so it gives false, as does any number but 1.
        redeem_success_ = strategy_json::ParseInt(*text) == 1;
    }
    if (auto gold = strategy_json::Text(jsonObject, "chest_gold")) {
        // This member may separate its numbers with semicolons, which IntList does not split on:
        // "5;10;20" becomes "5,10,20" and gives {5, 10, 20}.
        for (char& c : *gold) {
            if (c == ';') c = ',';
        }
        chest_gold = IntList(gold);
    }
    // Assigned even when the member is missing: absent text gives an empty list.
    chest_cash = FloatList(strategy_json::Text(jsonObject, "chest_cash"));
    chest_robux = FloatList(strategy_json::Text(jsonObject, "chest_robux"));
    level_chest = IntList(strategy_json::Text(jsonObject, "level_chest"));
    if (auto v = strategy_json::Int(jsonObject, "output_multiple")) output_multiple_ = *v;
    if (auto v = strategy_json::Int(jsonObject, "barrier_speed_multiple")) barrier_speed_multiple_ = *v;
}
