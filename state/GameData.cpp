/*
 * Maps each property to one preference key, with the getter supplying the fallback and the setter
 * passing its value on. Most ints, floats and strings go straight through the small wrappers to
 * Prefs, while Diamond and Cash pass through ToScaled on writing and FromScaled on reading, and
 * MoneyGet is parsed from text. Setters do not check ranges or wording; only the two scaled
 * balances are clamped. Getter and setter spell the key separately, so a changed key has to change
 * in both.
 */
#include "state/GameData.h"

#include <limits>
#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/NumberFormat.h"
#include "state/TimeUtils.h"

using engine::Decimal;
using engine::Prefs;

namespace {

// The largest cash that fits is 2147483647 / 100000 = 21474.83647. Stored ints do not record their
// factor, so changing this constant rescales saved balances: 150000 reads as 1.5 now and would
// read as 15 with a factor of 10000.
constexpr std::int32_t kCashFactor = 100000;
constexpr std::int32_t kDiamondFactor = 100;

// These wrappers hand over the fallback on each read and write nothing themselves, so a default
// changed in a getter also reaches existing players whose key was never set.
std::int32_t GetI(std::string_view key, std::int32_t fallback) { return Prefs::GetInt(key, fallback); }
void SetI(std::string_view key, std::int32_t v) { Prefs::SetInt(key, v); }
float GetF(std::string_view key, float fallback) { return Prefs::GetFloat(key, fallback); }
void SetF(std::string_view key, float v) { Prefs::SetFloat(key, v); }
std::string GetS(std::string_view key, std::string_view fallback) { return Prefs::GetString(key, fallback); }
void SetS(std::string_view key, std::string_view v) { Prefs::SetString(key, v); }

}  // namespace

std::int32_t GameData::ToScaled(std::string_view key, const Decimal& value, std::int32_t factor) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int32_t stored = 0;
    bool saturated = false;
    try {
        // The range is tested on the rounded decimal, before ToInt32, so the conversion only gets
        // whole numbers an int can hold. With factor 100, 21474836.474 rounds to 2147483647 and
        // fits, but 21474836.475 is a tie that goes to the even 2147483648 and saturates.
        const Decimal scaled = Decimal::Round(value * Decimal(factor), 0, engine::MidpointRounding::ToEven);
        if (scaled > Decimal(kMax)) {
            stored = kMax;
            saturated = true;
        } else if (scaled < Decimal(kMin)) {
            stored = kMin;
            saturated = true;
        } else {
            stored = scaled.ToInt32();
        }
    } catch (const engine::DecimalOverflow&) {
        // The product itself left the decimal's range, so there is no scaled number to compare;
        // the sign of the value tells which bound is nearer.
        stored = value.IsNegative() ? kMin : kMax;
        saturated = true;
    }
    // Both ways of saturating share this message, which converts the bound back into the caller's
    // unit: a Diamond of 30000000 is reported as kept at 21474836.47.
    if (saturated) {
        // The stored int is 32-bit; wrapping would turn a large balance negative.
        engine::Debug::LogError(std::string("GameData: ") + std::string(key) + " " + value.ToString() +
                                " is beyond the stored range; kept " + FromScaled(stored, factor).ToString());
    }
    return stored;
}

// Divides as decimals, so no binary fraction creeps in: 12345 with factor 100 gives 123.45. The
// factor must not be 0 and must be the one used for storing.
Decimal GameData::FromScaled(std::int32_t stored, std::int32_t factor) { return Decimal(stored) / Decimal(factor); }

std::int32_t GameData::Coin() { return GetI("Coin", 0); }
// Coins are a plain int with no clamp, so a caller that adds to the balance has to keep the sum
// within 32 bits before calling.
void GameData::SetCoin(std::int32_t v) { SetI("Coin", v); }
Decimal GameData::Diamond() { return FromScaled(GetI("Diamond", 0), kDiamondFactor); }
// Each write rounds, so additions below half a hundredth never build up: 1.00 plus 0.004 is stored
// as 100 and reads back as 1.00, however often it is repeated.
void GameData::SetDiamond(const Decimal& v) { SetI("Diamond", ToScaled("Diamond", v, kDiamondFactor)); }
Decimal GameData::Cash() { return FromScaled(GetI("Cash", 0), kCashFactor); }
void GameData::SetCash(const Decimal& v) { SetI("Cash", ToScaled("Cash", v, kCashFactor)); }
std::int32_t GameData::Sound() { return GetI("Sound", 1); }
void GameData::SetSound(std::int32_t v) { SetI("Sound", v); }
std::int32_t GameData::Vibration() { return GetI("Vibration", 1); }
void GameData::SetVibration(std::int32_t v) { SetI("Vibration", v); }
// A player without a stored type counts as "organic". The setter accepts any text, so code that
// compares types has to cope with an unexpected word.
std::string GameData::getUserType() { return GetS("getUserType", "organic"); }
void GameData::SetgetUserType(std::string_view v) { SetS("getUserType", v); }
std::string GameData::OpenGameTime() { return GetS("OpenGameTime", ""); }
void GameData::SetOpenGameTime(std::string_view v) { SetS("OpenGameTime", v); }
std::string GameData::strategyStartDistinction() { return GetS("strategyStartDistinction", ""); }
void GameData::SetstrategyStartDistinction(std::string_view v) { SetS("strategyStartDistinction", v); }
std::string GameData::strategyLevelDistinction() { return GetS("strategyLevelDistinction", ""); }
void GameData::SetstrategyLevelDistinction(std::string_view v) { SetS("strategyLevelDistinction", v); }
// The fallback is empty text, not "[]"; GameDataJson takes blank text as an empty list without
// logging an error.
std::string GameData::strategyStart() { return GetS("strategyStart", ""); }
void GameData::SetstrategyStart(std::string_view v) { SetS("strategyStart", v); }
std::string GameData::strategyLevel() { return GetS("strategyLevel", ""); }
void GameData::SetstrategyLevel(std::string_view v) { SetS("strategyLevel", v); }
std::int32_t GameData::IsFirstGuide() { return GetI("IsFirstGuide", 0); }
void GameData::SetIsFirstGuide(std::int32_t v) { SetI("IsFirstGuide", v); }
std::int32_t GameData::IsFirstRobuxGuide() { return GetI("IsFirstRobuxGuide", 0); }
void GameData::SetIsFirstRobuxGuide(std::int32_t v) { SetI("IsFirstRobuxGuide", v); }
std::int32_t GameData::IsFirstDollarGuide() { return GetI("IsFirstDollarGuide", 0); }
void GameData::SetIsFirstDollarGuide(std::int32_t v) { SetI("IsFirstDollarGuide", v); }
std::int32_t GameData::IsFirstPlayGame() { return GetI("IsFirstPlayGame", 0); }
void GameData::SetIsFirstPlayGame(std::int32_t v) { SetI("IsFirstPlayGame", v); }
std::int32_t GameData::IsToDayGetLoginAward() { return GetI("IsToDayGetLoginAward", 0); }
void GameData::SetIsToDayGetLoginAward(std::int32_t v) { SetI("IsToDayGetLoginAward", v); }
float GameData::InfiniteHpTime() { return GetF("InfiniteHpTime", 0.0f); }
void GameData::SetInfiniteHpTime(float v) { SetF("InfiniteHpTime", v); }
// Before any write this reads 5 and HpTime below reads 1800 seconds, half an hour. The setter has
// no upper or lower limit, so a caller that adds or takes lives must apply its own.
std::int32_t GameData::HpNum() { return GetI("HpNum", 5); }
void GameData::SetHpNum(std::int32_t v) { SetI("HpNum", v); }
float GameData::HpTime() { return GetF("HpTime", 1800.0f); }
void GameData::SetHpTime(float v) { SetF("HpTime", v); }
// The key differs from the property's name. Renaming the property is harmless to saved data, but
// under another key a saved level would be passed over and read as 1.
std::int32_t GameData::Level() { return GetI("CurrentLevel_Quorvel", 1); }
void GameData::SetLevel(std::int32_t v) { SetI("CurrentLevel_Quorvel", v); }
std::int32_t GameData::CompleteLevel() { return GetI("CompleteLevel", 0); }
void GameData::SetCompleteLevel(std::int32_t v) { SetI("CompleteLevel", v); }
std::int32_t GameData::LevelChest() { return GetI("LevelChest", 0); }
void GameData::SetLevelChest(std::int32_t v) { SetI("LevelChest", v); }
std::int32_t GameData::Star() { return GetI("Star", 0); }
void GameData::SetStar(std::int32_t v) { SetI("Star", v); }
float GameData::BubbleTime() { return GetF("BubbleTime", 0.0f); }
void GameData::SetBubbleTime(float v) { SetF("BubbleTime", v); }
// The network clock is asked on every read, whether the key exists or not.
std::string GameData::OffLine() { return GetS("OffLine", engine::text::ToString(TimeUtils::getNetNowTime())); }
// Until this has run, two reads of OffLine can give different times, because the fallback is the
// network time and is not stored. That time is formatted as an argument before GetS looks up the
// key, which is why a stored value does not spare the call.
void GameData::SetOffLine(std::string_view v) { SetS("OffLine", v); }
std::string GameData::OrderData() { return GetS("OrderData", ""); }
void GameData::SetOrderData(std::string_view v) { SetS("OrderData", v); }
std::string GameData::ExchangeList() { return GetS("ExchangeList", ""); }
void GameData::SetExchangeList(std::string_view v) { SetS("ExchangeList", v); }
std::int32_t GameData::Choose() { return GetI("SkinData.choose", 0); }
void GameData::SetChoose(std::int32_t v) { SetI("SkinData.choose", v); }
std::string GameData::GameCurrencyOrderData() { return GetS("GameCurrencyOrderData", ""); }
void GameData::SetGameCurrencyOrderData(std::string_view v) { SetS("GameCurrencyOrderData", v); }
std::string GameData::GameCurrencyExchangeList() { return GetS("GameCurrencyExchangeList", ""); }
void GameData::SetGameCurrencyExchangeList(std::string_view v) { SetS("GameCurrencyExchangeList", v); }
std::string GameData::SkinLevel() { return GetS("SkinLevel", ""); }
void GameData::SetSkinLevel(std::string_view v) { SetS("SkinLevel", v); }
// Falls back to "0" rather than empty text, so a caller converting it to a number gets one even
// before the first write.
std::string GameData::LastPhoneRunTime() { return GetS("LastPhoneRunTime", "0"); }
void GameData::SetLastPhoneRunTime(std::string_view v) { SetS("LastPhoneRunTime", v); }
// Not the same property as OffLine above: the key has a small l and the fallback is "0", not the
// network time. Both return strings, so the compiler does not notice a mix-up.
std::string GameData::Offline() { return GetS("Offline", "0"); }
void GameData::SetOffline(std::string_view v) { SetS("Offline", v); }
std::string GameData::FireUnlock() { return GetS("FireUnlock", ""); }
void GameData::SetFireUnlock(std::string_view v) { SetS("FireUnlock", v); }
std::int32_t GameData::VideoCount() { return GetI("VideoCount", 0); }
void GameData::SetVideoCount(std::int32_t v) { SetI("VideoCount", v); }
std::string GameData::EmitterName() { return GetS("EmitterName", "Little Devil"); }
void GameData::SetEmitterName(std::string_view v) { SetS("EmitterName", v); }
std::int32_t GameData::RedeemSuccessTime() { return GetI("RedeemSuccessTime", 0); }
void GameData::SetRedeemSuccessTime(std::int32_t v) { SetI("RedeemSuccessTime", v); }
std::int32_t GameData::GameDay() { return GetI("GameDay", 1); }
void GameData::SetGameDay(std::int32_t v) { SetI("GameDay", v); }
std::int32_t GameData::failCount() { return GetI("failCount", 0); }
void GameData::SetfailCount(std::int32_t v) { SetI("failCount", v); }
std::int32_t GameData::TankNumber() { return GetI("TankNumber", 0); }
void GameData::SetTankNumber(std::int32_t v) { SetI("TankNumber", v); }
std::int32_t GameData::TotalScore() { return GetI("totalScore", 0); }
void GameData::SetTotalScore(std::int32_t v) { SetI("totalScore", v); }
std::int32_t GameData::RecordHigh() { return GetI("RecordHigh", 0); }
void GameData::SetRecordHigh(std::int32_t v) { SetI("RecordHigh", v); }
std::int32_t GameData::FlyGiftLevel() { return GetI("FlyGiftLevel", 0); }
void GameData::SetFlyGiftLevel(std::int32_t v) { SetI("FlyGiftLevel", v); }
std::int32_t GameData::CurrentMinimumThreshold() { return GetI("CurrentMinimumThreshold", 0); }
void GameData::SetCurrentMinimumThreshold(std::int32_t v) { SetI("CurrentMinimumThreshold", v); }
std::int32_t GameData::LevelRedeem() { return GetI("LevelRedeem", 1); }
void GameData::SetLevelRedeem(std::int32_t v) { SetI("LevelRedeem", v); }
std::int32_t GameData::IsNextDay() { return GetI("IsNextDay", 0); }
void GameData::SetIsNextDay(std::int32_t v) { SetI("IsNextDay", v); }
std::int32_t GameData::DailyMission() { return GetI("DailyMission", 0); }
void GameData::SetDailyMission(std::int32_t v) { SetI("DailyMission", v); }
std::int32_t GameData::JumpNumber() { return GetI("JumpNumber", 0); }
void GameData::SetJumpNumber(std::int32_t v) { SetI("JumpNumber", v); }
// A missing key reads as "0", which parses, so it gives 0 without an error line. A failed parse
// leaves the stored text as it is, so each read logs again until SetMoneyGet replaces it.
Decimal GameData::MoneyGet() {
    const std::string text = GetS("MoneyGet", "0");
    if (auto value = engine::text::ParseDecimal(text)) return *value;
    engine::Debug::LogError("GameData: MoneyGet holds \"" + text + "\", which is no decimal; reading 0");
    return Decimal{};
}
// Text has no scale or 32-bit bound, so 0.0000001 is kept here where Cash would store 0.
void GameData::SetMoneyGet(const Decimal& v) { SetS("MoneyGet", v.ToString()); }
std::int32_t GameData::IsFifstGift() { return GetI("IsFifstGift", 0); }
void GameData::SetIsFifstGift(std::int32_t v) { SetI("IsFifstGift", v); }
std::int32_t GameData::Template_ID() { return GetI("Template_ID", 0); }
void GameData::SetTemplate_ID(std::int32_t v) { SetI("Template_ID", v); }
std::int32_t GameData::InitialValue() { return GetI("InitialValue", 4); }
void GameData::SetInitialValue(std::int32_t v) { SetI("InitialValue", v); }
std::int32_t GameData::StallValue() { return GetI("StallValue", 0); }
void GameData::SetStallValue(std::int32_t v) { SetI("StallValue", v); }
std::int32_t GameData::IsFristOpenEnvelope() { return GetI("IsFristOpenEnvelope", 0); }
void GameData::SetIsFristOpenEnvelope(std::int32_t v) { SetI("IsFristOpenEnvelope", v); }
// Saved data is found by this exact spelling; under another one a stored count would be passed
// over and read as 16.
std::int32_t GameData::LevlCount() { return GetI("LevlCount", 16); }
void GameData::SetLevlCount(std::int32_t v) { SetI("LevlCount", v); }
std::int32_t GameData::CanPlayer() { return GetI("CanPlayer", 0); }
void GameData::SetCanPlayer(std::int32_t v) { SetI("CanPlayer", v); }
std::int32_t GameData::NumberPoint() { return GetI("NumberPoint", 0); }
void GameData::SetNumberPoint(std::int32_t v) { SetI("NumberPoint", v); }

std::int32_t GameData::Debug() { return GetI("Debug", 0); }
void GameData::SetDebug(std::int32_t v) { SetI("Debug", v); }
std::int32_t GameData::NewGame() { return GetI("NewGame", 1); }
void GameData::SetNewGame(std::int32_t v) { SetI("NewGame", v); }
std::int32_t GameData::OnLineSecond() { return GetI("OnLineSecond", 0); }
void GameData::SetOnLineSecond(std::int32_t v) { SetI("OnLineSecond", v); }
std::int32_t GameData::Lv() { return GetI("Lv", 1); }
void GameData::SetLv(std::int32_t v) { SetI("Lv", v); }
std::int32_t GameData::Exp() { return GetI("Exp", 0); }
void GameData::SetExp(std::int32_t v) { SetI("Exp", v); }
std::int32_t GameData::Checkpoint() { return GetI("Checkpoint", 0); }
void GameData::SetCheckpoint(std::int32_t v) { SetI("Checkpoint", v); }
std::int32_t GameData::MaxCheckpoint() { return GetI("MaxCheckpoint", 0); }
void GameData::SetMaxCheckpoint(std::int32_t v) { SetI("MaxCheckpoint", v); }
std::string GameData::StartTime() { return GetS("StartTime", ""); }
void GameData::SetStartTime(std::string_view v) { SetS("StartTime", v); }
std::int32_t GameData::IsPlayGuide() { return GetI("IsPlayGuide", 0); }
void GameData::SetIsPlayGuide(std::int32_t v) { SetI("IsPlayGuide", v); }
// Reads 3 before any write, where Bulb, Recall, Freeze and Reset read 1. A stored 0 comes back as
// 0, so a used-up count does not jump back to its default.
std::int32_t GameData::Cleaner() { return GetI("Cleaner", 3); }
void GameData::SetCleaner(std::int32_t v) { SetI("Cleaner", v); }
std::int32_t GameData::Bulb() { return GetI("Bulb", 1); }
void GameData::SetBulb(std::int32_t v) { SetI("Bulb", v); }
std::int32_t GameData::Recall() { return GetI("Recall", 1); }
void GameData::SetRecall(std::int32_t v) { SetI("Recall", v); }
std::int32_t GameData::Freeze() { return GetI("Freeze", 1); }
void GameData::SetFreeze(std::int32_t v) { SetI("Freeze", v); }
std::int32_t GameData::Reset() { return GetI("Reset", 1); }
void GameData::SetReset(std::int32_t v) { SetI("Reset", v); }
std::int32_t GameData::PropNum() { return GetI("PropNum", 1); }
void GameData::SetPropNum(std::int32_t v) { SetI("PropNum", v); }
std::int32_t GameData::CleanerFlag() { return GetI("CleanerFlag", 0); }
void GameData::SetCleanerFlag(std::int32_t v) { SetI("CleanerFlag", v); }
// Reads 10 until first written, so code that counts on from this value begins there and not at 0.
std::int32_t GameData::AdvertisingCount() { return GetI("AdvertisingCount", 10); }
void GameData::SetAdvertisingCount(std::int32_t v) { SetI("AdvertisingCount", v); }
