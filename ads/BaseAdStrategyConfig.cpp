/*
 * Runs the base parse, then turns the "ad_scene" text into the scene mask through the virtual
 * getSceneMap, so a derived record's map decides which names count.
 */
#include "ads/BaseAdStrategyConfig.h"

#include "services/StrategyJson.h"

const BaseAppStrategyConfig::NameMap& BaseAdStrategyConfig::getSceneMap() const {
    // Static because callers receive a reference.
    static const NameMap empty;
    return empty;
}

void BaseAdStrategyConfig::analysis(const engine::json::Json& jsonObject) {
    BaseAppStrategyConfig::analysis(jsonObject);
    mSceneId = analysisStrToLong(strategy_json::Text(jsonObject, "ad_scene").value_or(""), &getSceneMap());
}
