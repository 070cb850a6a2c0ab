#pragma once
// One parsed strategy item (function id, group id, plan id, zone code) with its records of type T (a Config).
#include <array>
#include <cstdint>
#include <map>
#include <regex>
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

    // Parsing routines of the design that nothing in the game calls.
    // "a-b" items joined by "," (blanks around "," and "-" allowed); a pair with b below a is logged and skipped; a
    // failure logs and keeps what was read.
    static std::vector<std::array<std::int32_t, 2>> analysisTimeInterval(const std::string& timeInterval) {
        std::vector<std::array<std::int32_t, 2>> pairs;
        for (const std::string& item : split(timeInterval).value_or(std::vector<std::string>{})) {
            const auto parts = splitRegex(item, "\\s*-\\s*");
            const auto a = parts && parts->size() == 2 ? string2int((*parts)[0], INT32_MIN) : INT32_MIN;
            const auto b = parts && parts->size() == 2 ? string2int((*parts)[1], INT32_MIN) : INT32_MIN;
            if (a == INT32_MIN || b == INT32_MIN) {
                Tsrn::LogUtils::e("analysisTimeInterval: cannot read \"" + item + "\"");
                break;
            }
            if (b < a) {
                Tsrn::LogUtils::e("analysisTimeInterval: " + item + " ends before it starts");
                continue;
            }
            pairs.push_back({a, b});
        }
        return pairs;
    }
    static std::int32_t analysisMaskType(const std::string& banuser) {
        std::int32_t mask = MASK_TYPE_NO;
        for (const std::string& word : split(banuser).value_or(std::vector<std::string>{})) {
            if (word == "ad_vpn") mask |= MASK_TYPE_VPN;
            else if (word == "ad_nosimpad") mask |= MASK_TYPE_NOSIM_TABLET;
            else if (word == "ad_nosimphone") mask |= MASK_TYPE_NOSIM_PHONE;
            else if (word == "ad_review") mask |= MASK_TYPE_REVIEW;
            else if (word == "ad_timechange") mask |= MASK_TYPE_TIME;
            else if (word == "ad_option1") mask |= MASK_TYPE_ROOT;
            else if (word == "ad_option2") mask |= MASK_TYPE_REVIEW_IP;
            else if (word == "ad_option3") mask |= MASK_TYPE_USB;
            else if (word == "foreground") mask |= MASK_TYPE_FOREGROUND;
        }
        return mask;
    }
    // [by source, by "x:" + source]: items joined by ";", each "name,limit".
    using ClickLimits = std::array<std::map<std::string, std::int32_t>, 2>;
    static std::optional<ClickLimits> analysisClickLimit(const std::string& adSourceLimit) {
        if (adSourceLimit.empty()) return std::nullopt;
        ClickLimits limits;
        for (const std::string& item : strategy_json::Split(adSourceLimit, ';')) {
            const std::vector<std::string> parts = strategy_json::Split(item, ',');
            if (parts.size() != 2) continue;
            const std::vector<std::string> named = strategy_json::Split(parts[0], ':');
            if (named.size() == 2) {
                limits[1][named[1]] = string2int(parts[1], 0);
            } else {
                limits[0][parts[0]] = string2int(parts[1], 0);
            }
        }
        return limits;
    }
    static std::int32_t string2int(const std::string& valueStr, std::int32_t defaultValue) {
        return strategy_json::ParseInt(Trim(valueStr)).value_or(defaultValue);
    }
    static std::optional<std::vector<std::string>> split(const std::string& valueStr) { return splitRegex(valueStr, ",\\s*"); }
    static std::optional<std::vector<std::string>> split(const std::string& valueStr, const std::string& separator) {
        return splitRegex(valueStr, separator);
    }
    static std::optional<std::vector<std::string>> splitRegex(const std::string& valueStr, const std::string& pattern) {
        const std::string text = Trim(valueStr);
        if (text.empty()) return std::nullopt;
        try {
            const std::regex re(pattern);
            std::vector<std::string> pieces(std::sregex_token_iterator(text.begin(), text.end(), re, -1),
                                            std::sregex_token_iterator());
            return pieces;
        } catch (const std::regex_error&) {
            return std::nullopt;
        }
    }
    static std::string Trim(const std::string& text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return {};
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }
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
