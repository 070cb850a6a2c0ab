#pragma once
// One parsed strategy item (function id, group id, plan id, zone code) with its records of type T (a Config).
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "framework/runtime/LogUtils.h"
#include "services/StrategyJson.h"

struct StrategyMask {
    static constexpr std::int32_t MASK_TYPE_NO = 0;
    static constexpr std::int32_t MASK_TYPE_COUNTRY = 2;
    static constexpr std::int32_t MASK_TYPE_VPN = 4;
    static constexpr std::int32_t MASK_TYPE_TIME = 8;
    static constexpr std::int32_t MASK_TYPE_NOSIM_TABLET = 16;
    static constexpr std::int32_t MASK_TYPE_NOSIM_PHONE = 32;
    static constexpr std::int32_t MASK_TYPE_REVIEW = 64;
    static constexpr std::int32_t MASK_TYPE_ROOT = 128;
    static constexpr std::int32_t MASK_TYPE_REVIEW_IP = 256;
    static constexpr std::int32_t MASK_TYPE_DEBUG = 512;
    static constexpr std::int32_t MASK_TYPE_AGENCY = 1024;
    static constexpr std::int32_t MASK_TYPE_FOREGROUND = 2048;
    static constexpr std::int32_t MASK_TYPE_USB = 4096;
    static constexpr std::int32_t MASK_TYPE_DEFAULT = 16 + 32 + 8 + 512;
};

template <class T>
class StrategyBean : public StrategyMask {
public:
    std::int32_t mId = 0;
    std::int32_t mGroupID = 0;
    std::int32_t mPlanID = 0;
    std::string mZoneCode;
    // None when the item could not be read; every reader treats that as an empty list.
    std::optional<std::vector<std::shared_ptr<T>>> mConfigs;

    static std::shared_ptr<StrategyBean> create(std::int32_t id, const std::string& jsonStr) {
        engine::json::ParseResult parsed = engine::json::Parse(jsonStr);
        if (!parsed.ok) {
            Tsrn::LogUtils::d("StrategyBean: " + parsed.error);
            return nullptr;
        }
        return create(id, parsed.value);
    }
    static std::shared_ptr<StrategyBean> create(std::int32_t id, const char* jsonStr) {
        return create(id, std::string(jsonStr));
    }
    static std::shared_ptr<StrategyBean> create(std::int32_t id, const engine::json::Json& jsonObject) {
        auto bean = std::make_shared<StrategyBean>();
        try {
            bean->analysis(id, jsonObject);
        } catch (const std::exception&) {
            return nullptr;
        }
        return bean;
    }

    bool analysis(std::int32_t id, const std::string& jsonStr) {
        engine::json::ParseResult parsed = engine::json::Parse(jsonStr);
        return parsed.ok && analysis(id, parsed.value);
    }
    bool analysis(std::int32_t id, const engine::json::Json& jsonObject) {
        if (!jsonObject.is_object()) return false;
        mId = id;
        mGroupID = strategy_json::Int(jsonObject, "group_id").value_or(0);
        mPlanID = strategy_json::Int(jsonObject, "plan_id").value_or(0);
        mZoneCode = strategy_json::Text(jsonObject, "zc").value_or("");
        try {
            const auto configs = jsonObject.find("configs");
            if (configs == jsonObject.end()) throw std::runtime_error("no member \"configs\"");
            if (configs->is_null()) return true;
            if (!configs->is_array()) throw std::runtime_error("\"configs\" is not a list");
            std::vector<std::shared_ptr<T>> list;
            for (const engine::json::Json& element : *configs) {
                if (element.is_null()) continue;
                std::shared_ptr<T> config = makeConfig(element);
                config->mZoneCode = mZoneCode;
                list.push_back(std::move(config));
            }
            mConfigs = std::move(list);
            return true;
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("StrategyBean ") + engine::text::ToString(id) + ": " + error.what());
            mConfigs.reset();
            return false;
        }
    }

    std::shared_ptr<T> makeConfig(const engine::json::Json& jsonObject) const {
        auto config = std::make_shared<T>();
        config->analysis(jsonObject);
        return config;
    }

    std::int32_t getId() const { return mId; }
    std::int32_t getGroupID() const { return mGroupID; }
    std::int32_t getPlanID() const { return mPlanID; }
    const std::string& getZoneCode() const { return mZoneCode; }
    std::vector<std::shared_ptr<T>> getConfigs() const { return mConfigs.value_or(std::vector<std::shared_ptr<T>>{}); }
    std::shared_ptr<T> getFirstConfig() const {
        return mConfigs && !mConfigs->empty() ? mConfigs->front() : nullptr;
    }
    bool hasConfigs() const { return mConfigs && !mConfigs->empty(); }
    std::string toString() const {
        using engine::text::ToString;
        return "id:" + ToString(mId) + ",groupID:" + ToString(mGroupID) + ",planId\xEF\xBC\x9A" + ToString(mPlanID) +
               ",zoneCode: " + mZoneCode;
    }
};
