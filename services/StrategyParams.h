#pragma once
// The query of one strategy request, in wire order: bid, a, stgid, stgkey, vsc, country, channel, b, insd, c, uid,
// d, e.
#include <cstdint>
#include <string>
#include <vector>

#include "services/HttpUtil.h"
#include "services/StrategyListener.h"

class StrategyParams : public IReqParam {
public:
    static constexpr std::int32_t PVERSION = 1;

    explicit StrategyParams(StrategyCfg cfg) : mCfg(std::move(cfg)) {}
    ReqParams getParams() override;

    // "insd": 1 when no install time is stored (now is stored then), else local days since the install plus 1.
    static std::int64_t InstallDay();

private:
    StrategyCfg mCfg;
};
