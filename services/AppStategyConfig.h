#pragma once
// The app strategy record of function 124 read by the level and reward configuration. A missing or unreadable member
// leaves its field at the default; in a list, the elements before an unreadable one stay.
#include <cstdint>
#include <vector>

#include "services/BaseAppStrategyConfig.h"

class AppStategyConfig : public BaseAppStrategyConfig {
public:
    static const NameMap& sAppUserTypeMap() { return sUserTypeMap(); }

    std::vector<std::int32_t> chest_gold;
    std::vector<float> chest_cash;
    std::vector<float> chest_robux;
    std::vector<std::int32_t> level_chest;

    void analysis(const engine::json::Json& jsonObject) override;
    const NameMap& getUserTypeMap() const override { return sAppUserTypeMap(); }

    bool redeem_success() const { return redeem_success_; }
    std::int32_t output_multiple() const { return output_multiple_; }
    std::int32_t barrier_speed_multiple() const { return barrier_speed_multiple_; }

private:
    bool redeem_success_ = false;
    std::int32_t output_multiple_ = 0;
    std::int32_t barrier_speed_multiple_ = 0;
};
