#pragma once
// The player's persisted state: one static property per stored key, nothing kept in memory. Every getter reads the
// key-value store with the property's default (a missing key or one of another kind reads as the default) and every
// setter writes it at once. Main thread only.
//
// Encodings: flags are ints 0/1; Cash is stored as an int of the value x 100000 and Diamond x 100, rounded half to
// even (a value beyond the int's range saturates at the nearer bound, with an error line); MoneyGet is en-US decimal
// text; 64-bit values are decimal text that the callers convert; OpenGameTime is "yyyy-MM-dd HH:mm:ss" UTC; lists
// are JSON text (GameDataJson reads them).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Decimal.h"

class GameData {
public:
    static std::int32_t Coin();
    static void SetCoin(std::int32_t v);
    // Game currency of "robux" users, two decimals.
    static engine::Decimal Diamond();
    static void SetDiamond(const engine::Decimal& v);
    // Cash of "dollar" users, five decimals.
    static engine::Decimal Cash();
    static void SetCash(const engine::Decimal& v);
    static std::int32_t Sound();
    static void SetSound(std::int32_t v);
    static std::int32_t Vibration();
    static void SetVibration(std::int32_t v);
    // "organic", "dollar" or "robux".
    static std::string getUserType();
    static void SetgetUserType(std::string_view v);
    // UTC "yyyy-MM-dd HH:mm:ss"; empty before the first launch.
    static std::string OpenGameTime();
    static void SetOpenGameTime(std::string_view v);
    static std::string strategyStartDistinction();
    static void SetstrategyStartDistinction(std::string_view v);
    static std::string strategyLevelDistinction();
    static void SetstrategyLevelDistinction(std::string_view v);
    static std::string strategyStart();  // JSON list of ints
    static void SetstrategyStart(std::string_view v);
    static std::string strategyLevel();  // JSON list of ints
    static void SetstrategyLevel(std::string_view v);
    static std::int32_t IsFirstGuide();
    static void SetIsFirstGuide(std::int32_t v);
    static std::int32_t IsFirstRobuxGuide();
    static void SetIsFirstRobuxGuide(std::int32_t v);
    static std::int32_t IsFirstDollarGuide();
    static void SetIsFirstDollarGuide(std::int32_t v);
    static std::int32_t IsFirstPlayGame();
    static void SetIsFirstPlayGame(std::int32_t v);
    static std::int32_t IsToDayGetLoginAward();
    static void SetIsToDayGetLoginAward(std::int32_t v);
    static float InfiniteHpTime();  // seconds
    static void SetInfiniteHpTime(float v);
    static std::int32_t HpNum();
    static void SetHpNum(std::int32_t v);
    static float HpTime();  // seconds to the next life
    static void SetHpTime(float v);
    static std::int32_t Level();  // key "CurrentLevel_Quorvel"
    static void SetLevel(std::int32_t v);
    static std::int32_t CompleteLevel();
    static void SetCompleteLevel(std::int32_t v);
    static std::int32_t LevelChest();
    static void SetLevelChest(std::int32_t v);
    static std::int32_t Star();
    static void SetStar(std::int32_t v);
    static float BubbleTime();  // seconds; written every frame
    static void SetBubbleTime(float v);
    // Network ms since 1970 UTC as text; the default is the current network time, asked at every read.
    static std::string OffLine();
    static void SetOffLine(std::string_view v);
    static std::string OrderData();  // JSON list of orders ("dollar")
    static void SetOrderData(std::string_view v);
    static std::string ExchangeList();  // JSON list of ints
    static void SetExchangeList(std::string_view v);
    static std::int32_t Choose();  // key "SkinData.choose"
    static void SetChoose(std::int32_t v);
    static std::string GameCurrencyOrderData();  // JSON list of orders ("robux")
    static void SetGameCurrencyOrderData(std::string_view v);
    static std::string GameCurrencyExchangeList();  // JSON list of ints
    static void SetGameCurrencyExchangeList(std::string_view v);
    static std::string SkinLevel();
    static void SetSkinLevel(std::string_view v);
    static std::string LastPhoneRunTime();  // uptime ms as text
    static void SetLastPhoneRunTime(std::string_view v);
    static std::string Offline();  // never written by the game
    static void SetOffline(std::string_view v);
    static std::string FireUnlock();  // JSON list of ints
    static void SetFireUnlock(std::string_view v);
    static std::int32_t VideoCount();
    static void SetVideoCount(std::int32_t v);
    static std::string EmitterName();
    static void SetEmitterName(std::string_view v);
    static std::int32_t RedeemSuccessTime();
    static void SetRedeemSuccessTime(std::int32_t v);
    static std::int32_t GameDay();
    static void SetGameDay(std::int32_t v);
    static std::int32_t failCount();
    static void SetfailCount(std::int32_t v);
    static std::int32_t TankNumber();
    static void SetTankNumber(std::int32_t v);
    static std::int32_t TotalScore();  // key "totalScore"
    static void SetTotalScore(std::int32_t v);
    static std::int32_t RecordHigh();
    static void SetRecordHigh(std::int32_t v);
    static std::int32_t FlyGiftLevel();
    static void SetFlyGiftLevel(std::int32_t v);
    static std::int32_t CurrentMinimumThreshold();
    static void SetCurrentMinimumThreshold(std::int32_t v);
    static std::int32_t LevelRedeem();
    static void SetLevelRedeem(std::int32_t v);
    static std::int32_t IsNextDay();
    static void SetIsNextDay(std::int32_t v);
    static std::int32_t DailyMission();
    static void SetDailyMission(std::int32_t v);
    static std::int32_t JumpNumber();
    static void SetJumpNumber(std::int32_t v);
    // en-US decimal text, unscaled. Text that is no decimal reads as 0, with an error line.
    static engine::Decimal MoneyGet();
    static void SetMoneyGet(const engine::Decimal& v);
    static std::int32_t IsFifstGift();
    static void SetIsFifstGift(std::int32_t v);
    static std::int32_t Template_ID();
    static void SetTemplate_ID(std::int32_t v);
    static std::int32_t InitialValue();
    static void SetInitialValue(std::int32_t v);
    static std::int32_t StallValue();
    static void SetStallValue(std::int32_t v);
    static std::int32_t IsFristOpenEnvelope();
    static void SetIsFristOpenEnvelope(std::int32_t v);
    static std::int32_t LevlCount();
    static void SetLevlCount(std::int32_t v);
    static std::int32_t CanPlayer();
    static void SetCanPlayer(std::int32_t v);
    static std::int32_t NumberPoint();  // decimals shown for cash amounts
    static void SetNumberPoint(std::int32_t v);

    // Kept for the stored format; nothing in the game reads or writes these.
    static std::int32_t Debug();
    static void SetDebug(std::int32_t v);
    static std::int32_t NewGame();
    static void SetNewGame(std::int32_t v);
    static std::int32_t OnLineSecond();
    static void SetOnLineSecond(std::int32_t v);
    static std::int32_t Lv();
    static void SetLv(std::int32_t v);
    static std::int32_t Exp();
    static void SetExp(std::int32_t v);
    static std::int32_t Checkpoint();
    static void SetCheckpoint(std::int32_t v);
    static std::int32_t MaxCheckpoint();
    static void SetMaxCheckpoint(std::int32_t v);
    static std::string StartTime();
    static void SetStartTime(std::string_view v);
    static std::int32_t IsPlayGuide();
    static void SetIsPlayGuide(std::int32_t v);
    static std::int32_t Cleaner();
    static void SetCleaner(std::int32_t v);
    static std::int32_t Bulb();
    static void SetBulb(std::int32_t v);
    static std::int32_t Recall();
    static void SetRecall(std::int32_t v);
    static std::int32_t Freeze();
    static void SetFreeze(std::int32_t v);
    static std::int32_t Reset();
    static void SetReset(std::int32_t v);
    static std::int32_t PropNum();
    static void SetPropNum(std::int32_t v);
    static std::int32_t CleanerFlag();
    static void SetCleanerFlag(std::int32_t v);
    static std::int32_t AdvertisingCount();
    static void SetAdvertisingCount(std::int32_t v);

    // The scaled-integer encoding of Cash (factor 100000) and Diamond (100): value x factor rounded half to even,
    // saturated into the int's range with an error line naming the key.
    static std::int32_t ToScaled(std::string_view key, const engine::Decimal& value, std::int32_t factor);
    static engine::Decimal FromScaled(std::int32_t stored, std::int32_t factor);
};
