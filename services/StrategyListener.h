#pragma once
// The outcome side of one strategy fetch; implemented by StrategyManager.
#include <cstdint>
#include <vector>

#include "engine/json/Json.h"
#include "services/StrategyError.h"

class StrategyListener {
public:
    virtual ~StrategyListener() = default;
    virtual void onStrategySuccess(engine::json::Json jsonObject, const std::vector<std::int32_t>& mFunids) = 0;
    virtual void onStrategyError(const StrategyError& error, const std::vector<std::int32_t>& mFunids) = 0;
};

// The settings of one request.
struct StrategyCfg {
    StrategyListener* mListener = nullptr;  // the manager, which lives on the host object for the process
    std::string mAppkey;
    std::vector<std::int32_t> mFunIds;
    std::int32_t mEntranceId = 1;
    bool mIsOpenedStats = false;
    std::string utmSource;
    bool mbForced = false;
};
