// The reward side of the configuration controller: the redeem threshold, the reward curve, the popup multiplier,
// the reward-scene triggers and the reminder tips.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "framework/random/Num.h"
#include "gameplay/GameConfigController.h"
#include "state/GameData.h"
#include "state/Global.h"

namespace {

using engine::Decimal;

// These fallbacks are returned when no row of the wanted kind lies above the balance, which
// includes a balance that has already passed the last target.
constexpr std::int32_t kCashThresholdFallback = 300;
constexpr std::int32_t kRobuxThresholdFallback = 30000;
// Reminder text n + this is the localised form of tip n.
constexpr std::int32_t kTipTextOffset = 166;

double Number(const Decimal& d) { return d.ToDouble(); }

// Sorts the table's own list in place, so the id order stays for later readers, then takes the
// first matching row in that order. Ids decide, not amounts: if a larger target has a lower id, it
// is returned before a smaller one. A null list skips the sort.
template <class Row>
std::int32_t FirstTargetAbove(TableInUse<Row>& targets, const Decimal& balance, std::string_view resType,
                              std::int32_t fallback) {
    if (targets.list) {
        std::stable_sort(targets.list->begin(), targets.list->end(),
                         [](const std::shared_ptr<Row>& a, const std::shared_ptr<Row>& b) {
                             if (!a || !b) return a != nullptr && b == nullptr;  // rows first, holes last
                             return a->id < b->id;
                         });
    }
    for (const auto& row : targets.Rows()) {
        // Strictly above: with targets 300 and 500, a balance of exactly 300 already moves on to
        // 500.
        if (row && row->resType == resType && Decimal(row->withdrawUSD) > balance) return row->withdrawUSD;
    }
    return fallback;
}

}  // namespace

// The user type picks table, balance and fallback together. Other types get 0, which
// CurrencyResult turns into a zero reward. The result can lie below the balance: 450 in cash with
// no higher target gives 300.
std::int32_t GameConfigController::GetMinimumThreshold() {
    const std::string user = GameData::getUserType();
    if (user == "robux") return FirstTargetAbove(robux_target, GameData::Diamond(), "Diamond", kRobuxThresholdFallback);
    if (user == "dollar") return FirstTargetAbove(cash_target, GameData::Cash(), "Cash", kCashThresholdFallback);
    return 0;
}

// Returns the reward and its number of decimals. The threshold follows the user type, while the
// balance follows the sign. The reward is a percentage of what is still missing: balance 150 and
// threshold 300 give p = 0.5, and a factor of 2 yields 0.5 * 300 * 2 / 100 = 3.
std::pair<Decimal, std::int32_t> GameConfigController::CurrencyResult(SignReward sign) {
    const std::int32_t threshold = GetMinimumThreshold();
    // Stored before the sign is examined, so the shared threshold is refreshed even when the call
    // returns zero.
    GameData::SetCurrentMinimumThreshold(threshold);
    Decimal balance;
    if (sign == SignReward::CashReWard) {
        balance = GameData::Cash();
    } else if (sign == SignReward::CurrencyReWard) {
        balance = GameData::Diamond();
    } else {
        return {Decimal(), 0};
    }
    // No threshold, no progress to measure: such users get no currency reward.
    if (threshold <= 0) {
        // The flag limits this message to one per controller, since the condition can hold on
        // every call.
        if (!reportedNoThreshold_) {
            reportedNoThreshold_ = true;
            engine::Debug::LogError("table error--CurrencyResult: no redeem threshold (" +
                                    engine::text::ToString(threshold) + ") for user type \"" +
                                    GameData::getUserType() + "\", reward 0");
        }
        return {Decimal(), 0};
    }
    const bool cash = sign == SignReward::CashReWard;
    try {
        const Decimal t(threshold);
        // The cap keeps the missing part at zero, not negative, once the balance has passed the
        // threshold.
        const Decimal p = std::min(balance / t, Decimal::One());
        for (const auto& row : curve_control.Rows()) {
            if (!row) continue;
            const Decimal rmin = Decimal::FromFloat(row->Target_rate_min);
            const Decimal rmax = Decimal::FromFloat(row->Target_rate_max);
            const Decimal minimum = Decimal::FromFloat(cash ? row->Cash_minimum : row->Robux_minimum);
            // Drawn before the range test, so rows that are passed over use up a draw too. Moving
            // it below the test would change the sequence of later draws.
            const float f = Tsrn::Num::RF(row->Augment_factor_min, row->Augment_factor_max);
            Decimal m = (Decimal::One() - p) * t * (Decimal::FromFloat(f) / Decimal(100));
            // The range is half open, so a p on the border of two adjoining rows belongs to the
            // upper one. A p of exactly 1 needs a row whose maximum is above 1.
            if (!(rmin <= p && p < rmax)) continue;
            // Cash carries two more decimals: an Extra_decimal_place of 1 means 3 for cash and 1
            // for diamonds.
            const std::int32_t d = row->Extra_decimal_place + (cash ? 2 : 0);
            const Decimal diff = m;
            // The floor applies only after a successful redeem, and before rounding, so the floor
            // is rounded as well. The statistics keep the earlier amount as diff.
            if (redeem_success) m = std::max(m, minimum);
            const Decimal value = Decimal::Round(m, d);
            if (cash) {
                engine::json::Json props = engine::json::Json::object();
                props["GameData.Cash"] = Number(balance);
                props["CurrentMinimumThreshold"] = threshold;
                props["Target_rate_min"] = static_cast<double>(row->Target_rate_min);
                props["Target_rate_max"] = static_cast<double>(row->Target_rate_max);
                props["minimum"] = Number(minimum);
                props["diff"] = Number(diff);
                props["RadixPoint"] = d;
                props["result"] = Number(value);
                seams_.statistics("CurrencyResult", props);
            }
            return {value, d};
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("table error--CurrencyResult: ") + e.what());
    }
    // Reached after an exception, and also, without a log line, when no row covers p.
    return {Decimal(), 0};
}

// Scales the CurrencyResult reward by a multiplier text holding either one number or a range: "2"
// doubles it, "1;2" draws a factor between the two.
Decimal GameConfigController::CurrencyOutput(SignReward sign, std::string_view multiple) {
    auto [value, d] = CurrencyResult(sign);
    GameData::SetNumberPoint(d);

    float r = 1.0f;
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running up to and including size() pushes the last part as well, so there is at least one
    // part and parts[0] exists even for an empty text. Parts after the second are ignored.
    for (std::size_t i = 0; i <= multiple.size(); ++i) {
        if (i == multiple.size() || multiple[i] == ';' || multiple[i] == ',') {
            parts.push_back(multiple.substr(start, i - start));
            start = i + 1;
        }
    }
    const auto a = engine::text::ParseFloat(parts[0]);
    // A single part stands in for both bounds, so one test below covers both forms.
    const auto b = parts.size() >= 2 ? engine::text::ParseFloat(parts[1]) : a;
    if (a && b) {
        r = parts.size() >= 2 ? Tsrn::Num::RF(*a, *b) : *a;
    } else {
        engine::Debug::LogError("table error--CurrencyOutput: multiple(" + std::string(multiple) + "), 1 is used");
    }

    Decimal result;
    try {
        result = Decimal::Round(value * Decimal::FromFloat(r), d);
    } catch (const std::exception& e) {
        engine::Debug::LogError("table error--CurrencyOutput: multiple(" + std::string(multiple) + ") " + e.what());
        result = value;
    }
    engine::json::Json props = engine::json::Json::object();
    props["GameData.multiple"] = std::string(multiple);
    props["GameData.random"] = static_cast<double>(r);
    seams_.statistics("CurrencyOutput", props);
    return result;
}

// Returns whether the scene fires, and the row's success_account. The account is filled in even
// when the conditions or the roll fail, so callers must look at the flag first.
std::pair<bool, std::int32_t> GameConfigController::GetFrequencyAccount(EProduceSceneType scene, std::int32_t level) {
    const float x = Tsrn::Num::RF(0.0f, 100.0f);
    // Scene values count from 1, rows from 0: scene 1 reads row 0.
    const std::int32_t index = static_cast<std::int32_t>(scene) - 1;
    if (index < 0 || index >= produce_scene_control.DataCount() || !(*produce_scene_control.list)[index]) {
        engine::Debug::LogError("table error--GetFrequencyAccount: produce_scene_control has no row (" +
                                engine::text::ToString(index) + ")");
        return {false, 0};
    }
    const ProduceSceneControl& row = *(*produce_scene_control.list)[static_cast<std::size_t>(index)];
    const std::int64_t frequency = row.Occur_frequency;
    // With unlock_LV 5 and Occur_frequency 3, levels 6, 9 and 12 qualify, and the roll then has to
    // fall below Occur_rate. The zero test must stay ahead of the remainder, which would otherwise
    // divide by zero.
    const bool triggered = level >= row.unlock_LV && level != 0 && row.produce_scen_enable != 0 && frequency != 0 &&
                           static_cast<std::int64_t>(level) % frequency == 0 && x < row.Occur_rate;
    if (scene == EProduceSceneType::FlyGift && triggered) {
        auto& fired = ctlData.accountCompleteFlyGift;
        // A fly gift fires once per level. Only a hit is recorded and saved, so a level whose roll
        // failed can roll again.
        if (std::find(fired.begin(), fired.end(), level) != fired.end()) return {false, 0};
        fired.push_back(level);
        SaveCtlData();
    }
    return {triggered, row.success_account};
}

// True for every language outside the list, not just English: "ko" counts, and so does "pt-br",
// because the match is exact.
bool GameConfigController::IsEn() {
    static constexpr std::array<std::string_view, 8> kLocalised = {"id", "de", "pt", "fr", "it", "th", "ja", "es"};
    std::string language = seams_.language();
    for (char& c : language)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return std::find(kLocalised.begin(), kLocalised.end(), language) == kLocalised.end();
}

namespace {

// The id is used as a position in the list, not compared with a column of the row. The count is
// tested before the list is indexed.
std::shared_ptr<ReminderSet> ReminderRow(const TableInUse<ReminderSet>& table, std::int32_t id) {
    if (id >= 0 && id < table.DataCount() && (*table.list)[static_cast<std::size_t>(id)])
        return (*table.list)[static_cast<std::size_t>(id)];
    engine::Debug::LogError("table error--PushTips: reminder_set has no row (" + engine::text::ToString(id) + ")");
    return nullptr;
}

}  // namespace

// Shows a tip without value or icon. The localised text is found by offset: tip 4 reads text 170.
void GameConfigController::PushTips(std::int32_t id) {
    const auto row = ReminderRow(reminder_set, id);
    if (!row) return;
    const std::string text = IsEn() ? row->Tip_English.value_or("") : Global::GetText(id + kTipTextOffset);
    seams_.tips(row->tip_type, text, row->percent_show, row->Tip_timing, 0.0f, std::nullopt);
}

// Adds the row's value and the icon for the user type. Other types leave before the lookup, so
// they cause no log entry.
void GameConfigController::PushTips(std::int32_t id, std::string_view user) {
    if (user != "robux" && user != "dollar") return;
    const auto row = ReminderRow(reminder_set, id);
    if (!row) return;
    const std::string text = IsEn() ? row->Tip_English.value_or("") : Global::GetText(id + kTipTextOffset);
    seams_.tips(row->tip_type, text, row->percent_show, row->Tip_timing, row->Tip_value,
                user == "robux" ? row->tip_icon_robux : row->tip_icon_cash);
}
