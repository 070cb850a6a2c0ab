/*
 * Turns the text values of one JSON record into ad limits. The entry point is analysis: it lets
 * the base class read first, then fills the fields, handing the two compact list formats to the
 * static parsers.
 */
#include "ads/AdTypeIntervalConfig.h"

#include "services/StrategyJson.h"

namespace {

void ReadInt(const engine::json::Json& object, const std::string& key, std::int32_t& field) {
    if (auto text = strategy_json::Text(object, key.c_str())) field = strategy_json::ParseInt(*text).value_or(0);
}

}  // namespace

engine::OrderedMap<std::string, AdFrequency> AdTypeIntervalConfig::ParseFrequencies(const std::string& text) {
    engine::OrderedMap<std::string, AdFrequency> map;
    for (const std::string& item : strategy_json::Split(text, ',')) {
        const std::vector<std::string> parts = strategy_json::Split(item, ';');
        if (parts.size() != 3) continue;
        const std::vector<std::string> window = strategy_json::Split(parts[2], '&');
        if (window.size() != 2) continue;
        const auto timesMax = strategy_json::ParseInt(parts[1]);
        const auto timeMin = strategy_json::ParseInt(window[0]);
        const auto timesN = strategy_json::ParseInt(window[1]);
        // insert_or_assign would overwrite, so the contains test is what keeps the first entry of
        // a source: "max;10;60&3,max;5;30&1" leaves max with timesMax 10, timeMin 60 and timesN 3.
        if (!timesMax || !timeMin || !timesN || map.contains(parts[0])) continue;
        map.insert_or_assign(parts[0], AdFrequency{*timesMax, *timeMin, *timesN});
    }
    return map;
}

std::vector<LimitMajorAd> AdTypeIntervalConfig::ParseLimitMajorAds(const std::string& text) {
    std::vector<LimitMajorAd> list;
    for (const std::string& item : strategy_json::Split(text, ',')) {
        // Only the first semicolon separates, so "max;a;b" gives source max and id "a;b".
        const std::size_t semicolon = item.find(';');
        if (semicolon == std::string::npos) continue;
        list.push_back({item.substr(0, semicolon), item.substr(semicolon + 1)});
    }
    return list;
}

void AdTypeIntervalConfig::analysis(const engine::json::Json& jsonObject) {
    Config::analysis(jsonObject);
    ReadInt(jsonObject, INTER_2_INTER, interToInter);
    ReadInt(jsonObject, INTER_2_REWARD, interToReward);
    ReadInt(jsonObject, AM_INTER_SWITCH, amInterSwtich);
    if (auto text = strategy_json::Text(jsonObject, AD_FREQUENCY.c_str())) adFrequencieDic = ParseFrequencies(*text);
    if (auto text = strategy_json::Text(jsonObject, LIMITED_MAJOR_ID.c_str())) limitMajorAds = ParseLimitMajorAds(*text);
    // Unlike the other fields, this one goes back to 1 on each read, so a record without the key
    // turns a former 0 back into 1.
    dataUpload = 1;
    ReadInt(jsonObject, DATA_UPLOAD, dataUpload);
}
