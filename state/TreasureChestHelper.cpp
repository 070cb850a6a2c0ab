#include "state/TreasureChestHelper.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "framework/random/Num.h"
#include "framework/runtime/Singleton.h"
#include "state/GameData.h"
#include "state/SkinData.h"
#include "tables/CashTargetList.h"
#include "tables/RobuxTargetList.h"
#include "tables/TabelSkinList.h"
#include "ui/meta/DebugLog.h"

namespace {

constexpr const char* kNoTicketLine =
    "Strategy TreasureChestHelper 场景[TabelExchangeList] TabelExchange/GameCurrency表格不存在或者？";

// The smallest total of the rows that qualify, each one written to the debug log; nullopt without rows.
template <class Rows, class Qualifies>
std::optional<std::int32_t> SmallestTotal(const Rows& list, Qualifies qualifies) {
    std::optional<std::int32_t> smallest;
    if (!list) return smallest;
    for (const auto& row : *list) {
        if (!row || !qualifies(*row)) continue;
        DebugLog::Yellow("TreasureChestHelper ticket candidate " + engine::text::ToString(row->totalAmount));
        smallest = smallest ? std::min(*smallest, row->totalAmount) : row->totalAmount;
    }
    return smallest;
}

}  // namespace

TreasureChestHelper& TreasureChestHelper::getInstance() { return Tsrn::Singleton<TreasureChestHelper>::Instance(); }

std::int32_t TreasureChestHelper::GetTicketNumber() {
    const std::string userType = GameData::getUserType();
    std::optional<std::int32_t> candidate;
    if (userType == "dollar") {
        candidate = SmallestTotal(CashTargetList::inst().list, [](const CashTarget&) { return true; });
    } else if (userType == "robux") {
        candidate = SmallestTotal(RobuxTargetList::inst().list,
                                  [](const RobuxTarget& row) { return row.resType == "Diamond"; });
    } else {
        candidate = 300;
    }
    if (candidate) DebugLog::Yellow("TreasureChestHelper ticket minimum " + engine::text::ToString(*candidate));
    if (candidate && *candidate > 0) {
        ticketNumber = *candidate;
        return ticketNumber;
    }
    DebugLog::Red(kNoTicketLine);
    return ticketNumber;
}

void TreasureChestHelper::SetTicketNumber(std::int32_t value) {
    if (value <= 0) {
        engine::Debug::LogError("TreasureChestHelper.SetTicketNumber: a ticket of " + engine::text::ToString(value) +
                                " is refused; it stays " + engine::text::ToString(ticketNumber));
        return;
    }
    ticketNumber = value;
}

bool TreasureChestHelper::GetRedeemSuccess() {
    DebugLog::Yellow(redeemSuccess ? "True" : "False");
    return redeemSuccess;
}

std::vector<TreasureChestBean> TreasureChestHelper::SkinExtracting(bool noLimit) {
    std::vector<TreasureChestBean> beans;
    const auto& skins = TabelSkinList::inst().list;
    if (!skins) return beans;
    std::vector<std::int32_t> candidates;
    for (const auto& row : *skins) {
        if (!row) continue;
        if (noLimit) {
            candidates.push_back(row->id);
            continue;
        }
        const std::int32_t held = SkinData::GetSkinCount(row->id - 1);
        if (held == 0) {
            candidates.push_back(row->id);
            continue;
        }
        if (row->totalAmount <= 0) continue;  // no share to compare
        const float total = static_cast<float>(row->totalAmount);
        const float share = static_cast<float>(held) / total;
        const float after = (static_cast<float>(held) + 10.0f) / total;
        if (share <= SkinAstrict && after <= SkinAstrict) candidates.push_back(row->id);
    }
    if (candidates.empty()) return beans;
    const std::int32_t draws = Tsrn::Num::RD(1, 3);
    std::vector<std::int32_t> kept;
    for (std::int32_t n = 0; n < draws; ++n) {
        const std::int32_t pick = Tsrn::Num::RD(0, static_cast<std::int32_t>(candidates.size()) - 1);
        // A repeated pick is dropped, not drawn again.
        if (std::find(kept.begin(), kept.end(), pick) != kept.end()) continue;
        kept.push_back(pick);
        const std::int32_t id = candidates[static_cast<std::size_t>(pick)];
        const std::int64_t row = static_cast<std::int64_t>(id) - 1;
        if (row < 0 || row >= static_cast<std::int64_t>(skins->size()) || !(*skins)[static_cast<std::size_t>(row)]) {
            engine::Debug::LogError("table error--SkinExtracting: skin " + engine::text::ToString(id) +
                                    " has no row " + engine::text::ToString(row) + "; it is skipped");
            continue;
        }
        TreasureChestBean bean;
        bean.SetId(id);
        bean.SetLevel((*skins)[static_cast<std::size_t>(row)]->Level);
        bean.SetAwardNumber(Tsrn::Num::RD(1, 10));
        beans.push_back(std::move(bean));
    }
    return beans;
}
