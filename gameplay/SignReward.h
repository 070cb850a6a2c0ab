#pragma once
// The currency a reward pays in.
#include <cstdint>

enum class SignReward : std::int32_t {
    CashReWard = 2,      // cash, the balance of "dollar" users
    CurrencyReWard = 3,  // game currency, the balance `Diamond` of "robux" users
};
