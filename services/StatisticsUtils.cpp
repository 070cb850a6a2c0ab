#include "services/StatisticsUtils.h"

#include <limits>
#include <utility>

#include "ads/AdTypeIntervalConfig.h"
#include "engine/log/Debug.h"
#include "framework/runtime/LogUtils.h"
#include "services/AppStrategyManager.h"
#include "services/ThinkingData.h"
#include "services/UploadHooks.h"
#include "state/TimeConstant.h"
#include "state/TimeUtils.h"

void StatisticsUtils::init() {
    Tsrn::LogUtils::d(TAG + "init  " + (sDebug ? "True" : "False"));
    ThinkingData::init();
}

std::string StatisticsUtils::Listing(const Properties& map) {
    std::string text;
    for (const auto& [key, value] : map) text += key + ":" + engine::sdk::ToText(value) + ",";
    return text;
}

StatisticsUtils::Properties StatisticsUtils::FromJson(const engine::json::Json& map) {
    Properties properties;
    if (!map.is_object()) return properties;
    for (const auto& [key, value] : map.items()) {
        if (value.is_string()) {
            properties.insert_or_assign(key, value.get<std::string>());
        } else if (value.is_boolean()) {
            properties.insert_or_assign(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            const std::int64_t n = value.get<std::int64_t>();
            if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
                properties.insert_or_assign(key, static_cast<std::int32_t>(n));
            } else {
                properties.insert_or_assign(key, n);
            }
        } else if (value.is_number()) {
            properties.insert_or_assign(key, value.get<double>());
        } else {
            properties.insert_or_assign(key, engine::json::Dump(value));
        }
    }
    return properties;
}

void StatisticsUtils::statisics(std::string_view name, std::span<const std::string> attributes) {
    if (attributes.size() % 2 != 0) engine::Debug::LogError("statisics attributes size %2 != 0");
    Properties map;
    for (std::size_t i = 0; i + 1 < attributes.size(); i += 2) {
        if (attributes[i].empty() || attributes[i + 1].empty()) continue;
        map.insert_or_assign(attributes[i], attributes[i + 1]);
    }
    statisics(name, map);
}

void StatisticsUtils::statisics(std::string_view name, const engine::json::Json& map) {
    statisics(name, FromJson(map));
}

void StatisticsUtils::statisics(std::string_view name, const Properties& map) {
    const std::string eventName(name);
    if (sDebug) Tsrn::LogUtils::d(TAG + " statisics " + eventName + ":" + Listing(map));
    UploadHooks::Call(UploadHooks::keyUserOnEvent, eventName, map);
    if (sink_) {
        Sink sink = sink_;  // copied: a sink that replaces itself stays alive until it returns
        sink(name, engine::sdk::ToJson(map));
    }
    if (!needUpload()) return;
    if (map.empty()) {
        ThinkingData::Track(eventName);
    } else {
        ThinkingData::Track(eventName, map);
    }
}

void StatisticsUtils::updateUserProperty(const Properties& map) {
    if (sDebug) Tsrn::LogUtils::d(TAG + " ThinkData updateUserProperty " + Listing(map));
    if (needUpload()) ThinkingData::UserSet(map);
}

void StatisticsUtils::updateUserPropertySetOnce(const Properties& map) {
    if (sDebug) Tsrn::LogUtils::d(TAG + " ThinkData updateUserProperty " + Listing(map));
    if (needUpload()) ThinkingData::UserSetOnce(map);
}

void StatisticsUtils::updateUserPropertyAdd(const Properties& map) {
    if (sDebug) Tsrn::LogUtils::d(TAG + " ThinkData updateUserProperty " + Listing(map));
    if (needUpload()) ThinkingData::UserAdd(map);
}

void StatisticsUtils::SetSuperProperties(const Properties& map) {
    if (sDebug) Tsrn::LogUtils::d(TAG + " ThinkData update SuperProperties " + Listing(map));
    if (needUpload()) ThinkingData::SetSuperProperties(map);
}

void StatisticsUtils::SetDynamicSuperProperties(std::function<Properties()> provider) {
    if (needUpload()) ThinkingData::SetDynamicSuperProperties(std::move(provider));
}

bool StatisticsUtils::needUpload() {
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    // A clock set back re-reads at once instead of freezing the gate until it catches up.
    if (now - lastUpdateTime > TimeConstant::ONE_MIN || now < lastUpdateTime) {
        lastUpdateTime = now;
        if (auto record = AppStrategyManager::GetInstance().GetAdTypeIntervalConfig()) {
            isNeedUpdate = record->isDataUpload();
        }
    }
    return isNeedUpdate;
}

StatisticsUtils::Sink StatisticsUtils::SetSink(Sink sink) {
    Sink previous = std::move(sink_);
    sink_ = std::move(sink);
    return previous;
}
