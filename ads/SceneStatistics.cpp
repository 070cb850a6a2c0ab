/*
 * Sorts durations into labelled ranges and fills the property map of an analytics event. A builder
 * collects optional values key by key, and statistic() passes those that are set to
 * StatisticsUtils without changing the builder, so it can be sent again.
 */
#include "ads/SceneStatistics.h"

#include "services/StatisticsUtils.h"

// Each bound belongs to the upper range: 1999 gives "[0,2)" and 2000 gives "[2,5)". A negative
// duration lands in the first range. The reference is to a static string, so it outlives the call.
const std::string& SceneStatistics::getTimeStatistic(std::int64_t ms) {
    if (ms < 2000) return KEY_TIME_0_2;
    if (ms < 5000) return KEY_TIME_2_5;
    if (ms < 8000) return KEY_TIME_5_8;
    if (ms < 12000) return KEY_TIME_8_12;
    if (ms < 16000) return KEY_TIME_12_16;
    if (ms < 20000) return KEY_TIME_16_20;
    if (ms < 30000) return KEY_TIME_20_30;
    if (ms < 45000) return KEY_TIME_30_45;
    if (ms < 60000) return KEY_TIME_45_60;
    if (ms < 90000) return KEY_TIME_60_90;
    return KEY_TIME_90_M;
}

using Builder = SceneStatistics::AdStatisticBuilder;

Builder Builder::newInstance(const std::string& adScene) {
    Builder builder;
    builder.addAdScene(adScene);
    return builder;
}

Builder Builder::newInstance(const Builder* other) {
    Builder builder;
    if (other != nullptr) builder.mHashMap = other->mHashMap;
    return builder;
}

Builder& Builder::addKeyValue(const std::string& key, std::optional<Value> value) {
    // Adding a key without a value works as a toggle: the first call stores the bare key, a second
    // call removes it.
    if (mHashMap.contains(key) && !value) {
        mHashMap.erase(key);
    } else {
        mHashMap.insert_or_assign(key, std::move(value));
    }
    return *this;
}

Builder& Builder::addKeyValues(const engine::OrderedMap<std::string, std::string>& values) {
    for (const auto& [key, value] : values) addKeyValue(key, std::optional<Value>(value));
    return *this;
}

std::optional<std::string> Builder::getValueByKey(const std::string& key) const {
    const auto it = mHashMap.find(key);
    if (it == mHashMap.end() || !it->second) return std::nullopt;
    // A number or a bool also reads as nullopt, so the result cannot tell a missing key from a
    // value of another type.
    if (const auto* text = std::get_if<std::string>(&*it->second)) return *text;
    return std::nullopt;
}

void Builder::statistic(const std::string& eventName) const {
    StatisticsUtils::Properties properties;
    for (const auto& [key, value] : mHashMap) {
        if (!value) continue;
        // Named capture: clang before 16 cannot capture a structured binding (the fuzz preset builds with it).
        std::visit([&properties, &name = key](const auto& v) { properties.insert_or_assign(name, v); }, *value);
    }
    StatisticsUtils::statisics(eventName, properties);
}
