#pragma once
// Which currency the daily login reward pays, and the reset of the daily sign-in values. One instance (Singleton);
// main thread only.
#include <cstdint>

class InfiniteHpHelper {
public:
    // Not the reward-currency enumeration of the level rewards.
    enum class SignReward : std::int32_t { CoinReWard = 1, CashReWard = 2 };

    static InfiniteHpHelper& getInstance();

    // Cash before the first play guide; coins once the cash balance is within 5 % of the redeem ticket (or past
    // it); otherwise either, with equal chance.
    std::int32_t GetSignRewardResult();
    // InfiniteHpTime and IsToDayGetLoginAward back to 0.
    void ResetNewDaySignInData();
};
