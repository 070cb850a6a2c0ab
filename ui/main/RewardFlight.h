#pragma once
// What the level-end reward popups share: the reward's currency by user type, the "get_cash" report, the
// currency-bar punch and the flight of seven pictures from the popup to the bar. Delayed steps are bound to the
// popup object and do nothing once it is gone. Main thread only.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/text/Decimal.h"
#include "framework/Delegates.h"

namespace reward_flight {

enum class Currency { None, Cash, Diamond };

// "dollar" users are paid cash, "robux" users game currency, others nothing.
Currency UserCurrency();
engine::Decimal Balance(Currency currency);

// "get_cash" with the balance before, the amount and their sum.
void ReportGetCash(Currency currency, const engine::Decimal& amount, std::string_view reason);

// Puts the currency bar's icon above `popup`, punches its scale for 1 s of real time with its "activityFX" shown,
// then puts it back under the bar and runs `atEnd`.
void PunchCurrencyBar(engine::GameObject& popup, Tsrn::Action<> atEnd);

// Seven copies of `effect` under `popup` 0.03 s apart, each from a random point of [min, max] (local) flying in
// 0.7 s to the bar's icon; `eachCopy` runs after each one starts (the popups hide their reward picture there).
void FlyCopies(engine::GameObject& popup, engine::GameObject& effect, engine::Vector2 min, engine::Vector2 max,
               Tsrn::Action<> eachCopy);

// Credits `amount` to `currency` at once, raises the bar's change flag after `flagSeconds`.
void Credit(engine::GameObject& popup, Currency currency, const engine::Decimal& amount, float flagSeconds);

// Runs `step` after `seconds` of the timer service while `owner` lives.
void After(engine::GameObject& owner, float seconds, Tsrn::Action<> step);

// produce_ratio of a produce-scene row ("1" with a table error line when missing).
std::string ProduceRatio(std::size_t row);

// A decimal in the popups' two text forms: "0.###########" for cash, the default form for game currency.
std::string AmountText(Currency currency, const engine::Decimal& amount);

}  // namespace reward_flight
