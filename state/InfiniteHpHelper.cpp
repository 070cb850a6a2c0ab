/*
 * Picks the login reward's currency from the stored cash balance and ticket, and clears the daily
 * values in GameData.
 */
#include "state/InfiniteHpHelper.h"

#include "engine/text/Decimal.h"
#include "engine/text/NumberFormat.h"
#include "framework/random/Num.h"
#include "framework/runtime/Singleton.h"
#include "state/GameData.h"
#include "state/TreasureChestHelper.h"
#include "ui/meta/DebugLog.h"

InfiniteHpHelper& InfiniteHpHelper::getInstance() { return Tsrn::Singleton<InfiniteHpHelper>::Instance(); }

std::int32_t InfiniteHpHelper::GetSignRewardResult() {
    if (GameData::IsFirstPlayGame() == 0) return static_cast<std::int32_t>(SignReward::CashReWard);
    // The ticket is above 0 (SetTicketNumber refuses less), so the gap never divides by 0.
    const engine::Decimal ticket(TreasureChestHelper::getInstance().GetTicketNumber());
    // The share of the ticket still missing: ticket 100 and cash 96 give 0.04, so coins; cash 95
    // gives exactly 0.05 and goes to the draw; cash 120 gives -0.2, so coins.
    const engine::Decimal gap = (ticket - GameData::Cash()) / ticket;
    DebugLog::Green("InfiniteHpHelper gap " + engine::text::ToString(gap));
    if (gap < engine::Decimal::Parse("0.05").value()) return static_cast<std::int32_t>(SignReward::CoinReWard);
    return Tsrn::Num::RD(1, 2);
}

void InfiniteHpHelper::ResetNewDaySignInData() {
    GameData::SetInfiniteHpTime(0.0f);
    GameData::SetIsToDayGetLoginAward(0);
}
