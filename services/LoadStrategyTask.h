#pragma once
// One strategy fetch: 1 the cache key; 2 (not forced) a cached reply younger than PERIOD_TIME is used without a
// request; 3 (not forced) "freq" within 30 min of an HTTP failure; 4 "network faild" without a network; 5 the GET
// (HttpUtil), whose reply text is cached (stamped, double Base64) before its envelope is read; 6 the envelope.
// A stamp or failure time later than the device clock counts as expired and as no back-off.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "services/HttpUtil.h"
#include "services/StrategyListener.h"

class LoadStrategyTask : public HttpUtil::RespCallback, public std::enable_shared_from_this<LoadStrategyTask> {
public:
    inline static std::int64_t PERIOD_TIME = 14400000;
    inline static std::int64_t reqFailTs = 0;
    inline static std::unordered_map<std::string, std::string> sDataMap;
    static constexpr std::int64_t kFailBackOffMs = 1800000;

    StrategyCfg mCfg;
    std::string mKey;
    bool isOnMainThread = true;

    explicit LoadStrategyTask(StrategyCfg cfg) : mCfg(std::move(cfg)) {}
    static void Run(StrategyCfg cfg);
    // Md5Sum("strategy_" + app key + "_" + ids + "_" + entrance + "_False_" + utm source).
    static std::string CacheKey(const StrategyCfg& cfg);

    void execute();
    void onSuccess(std::int32_t sc, const std::string& data) override;
    void onError(std::int32_t sc, const std::string& e) override;
    void handleError(const std::string& description);
    void setPeriodTime(std::int64_t periodTime) { PERIOD_TIME = periodTime; }
    void handleFinally() {}

    // The envelope {success, status, zc, body} of a reply: the body with "zc" set, or the error it gives.
    static std::variant<engine::json::Json, StrategyError> ReadEnvelope(const std::string& reply);

private:
    void parse(const std::string& reply);
    void report(const StrategyError& error);
};
