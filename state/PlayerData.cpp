/*
 * The CheckAdd methods share one contract: a positive amount is credited, a negative one is a
 * price to be covered by the balance, and the result tells whether that held. Balances live in
 * GameData, and spending also raises a change flag in PropData. IsDity is separate from this: it
 * compares the object's own fields with their old_ and Opened copies and then renews those copies.
 */
#include "state/PlayerData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "state/GameData.h"
#include "state/PropData.h"

namespace {

// Counters are 32-bit; a sum beyond that saturates instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // One operand is widened so that the sum is made in 64 bits: 2147483647 + 1 is clamped back to
    // 2147483647, where a 32-bit sum would be undefined behaviour.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool PlayerData::CheckOpenFlg(std::int32_t id) {
    const auto found = std::find(IDFlgList.begin(), IDFlgList.end(), id);
    if (found == IDFlgList.end()) return false;
    const auto index = static_cast<std::size_t>(found - IDFlgList.begin());
    // The two lists are matched by position; an id without a flag at its position counts as not
    // open.
    return index < OpenFlgList.size() && OpenFlgList[index];
}

bool PlayerData::CheckAddCoin(std::int32_t value) {
    if (value > 0) {
        GameData::SetCoin(SaturatingAdd(GameData::Coin(), value));
        return true;
    }
    if (value == 0) return false;
    // Widened before the sign changes, because the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    const std::int64_t price = -std::int64_t{value};
    const std::int32_t coins = GameData::Coin();
    // A price equal to the balance passes and leaves 0; with 50 coins, -30 leaves 20 and -51
    // changes nothing.
    if (coins < price) return false;
    GameData::SetCoin(static_cast<std::int32_t>(coins - price));
    PropData::isCoinChange = true;
    return true;
}

bool PlayerData::CheckAddDiamonds(std::int32_t value, const engine::Decimal& val) {
    using engine::Decimal;
    try {
        // One positive amount makes the call a credit, whatever the user type; a negative partner
        // is then ignored.
        if (value > 0 || val > Decimal{}) {
            // Each positive amount goes to its own balance, so a cash credit is never reported without being made.
            if (value > 0) GameData::SetDiamond(GameData::Diamond() + Decimal(value));
            if (val > Decimal{}) GameData::SetCash(GameData::Cash() + val);
            return true;
        }
        if (value == 0 && val.IsZero()) return false;
        const std::string userType = GameData::getUserType();
        // From here neither amount is positive, and the user type picks the balance that pays:
        // cash through `val` for "dollar", diamonds through `value` for "robux". Other types
        // cannot spend.
        if (userType == "dollar") {
            const Decimal cash = GameData::Cash();
            if (cash < Decimal::Abs(val)) return false;
            // `val` is not positive here, so adding it takes the price: 10 with -2.5 leaves 7.5.
            GameData::SetCash(cash + val);
            PropData::isMoneyChange = true;
            return true;
        }
        if (userType == "robux") {
            const Decimal diamond = GameData::Diamond();
            if (diamond < Decimal::Abs(Decimal(value))) return false;
            GameData::SetDiamond(diamond + Decimal(value));
            PropData::isDiamoandChange = true;
            return true;
        }
        return false;
    } catch (const engine::DecimalOverflow&) {
        engine::Debug::LogError("PlayerData.CheckAddDiamonds: the amount " + val.ToString() + " is out of range");
        return false;
    }
}

bool PlayerData::CheckAddVideoCount(std::int32_t value) {
    if (value > 0) {
        GameData::SetVideoCount(SaturatingAdd(GameData::VideoCount(), value));
        return true;
    }
    if (value == 0) return false;
    // A negative value just asks whether the count covers it; nothing is deducted here.
    return GameData::VideoCount() >= -std::int64_t{value};
}

void PlayerData::Init() {
    coins = 0;
    videoCount = 0;
    diamonds = 0;
}

// Asking clears the answer: a second call without a change in between returns false, so two
// independent callers would hide changes from each other.
bool PlayerData::IsDity() {
    const bool dirty = coins != old_coins || videoCount != old_videoCount ||
                       static_cast<float>(diamonds) != old_diamonds || OpenChestCount != OpenedChestCount ||
                       bonusLevel != old_bonusLevel || OpenScoreChestCount != OpenedScoreChestCount ||
                       ChestBoxScore != old_Score || IDFlgList != old_IDFlgList || OpenFlgList != old_OpenFlgList;
    old_coins = coins;
    old_videoCount = videoCount;
    // The same cast as in the comparison, so a value that float cannot hold exactly does not look
    // changed at the next call.
    old_diamonds = static_cast<float>(diamonds);
    OpenedChestCount = OpenChestCount;
    old_bonusLevel = bonusLevel;
    OpenedScoreChestCount = OpenScoreChestCount;
    old_Score = ChestBoxScore;
    old_IDFlgList = IDFlgList;
    old_OpenFlgList = OpenFlgList;
    return dirty;
}

// Unreadable text gives 0, which callers cannot tell from a real "0".
std::int32_t PlayerData::ToNumberic(std::string_view text) { return engine::text::ParseInt32(text).value_or(0); }
