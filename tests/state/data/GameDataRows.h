/*
 * Builds the table that lets one test body run over properties of different types. A row wraps the
 * static getter and setter in lambdas and turns values into text, so int, float, string and
 * decimal properties compare alike. A test calls writeSample, checks the raw store against
 * sampleStored, then checks read() against sampleText; on a fresh store read() is checked against
 * defaultText instead. Building the table does not touch the store, because GameData is reached
 * only when a lambda is called, so the rows can be made before a fixture has set the store up.
 */
#pragma once
// One row per GameData property: its key, stored kind, default and a sample value distinct from every other row's,
// shared by the key table tests and the restart test.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/KeyValueStore.h"
#include "engine/text/NumberFormat.h"
#include "state/GameData.h"

namespace state_test {

// The numbers must equal PrefValue::index() for an int, a float and a string, since the key test
// compares the two directly. Reordering either side breaks that check.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// The property and its key are separate because they can differ: Level is stored under
// "CurrentLevel_Quorvel" and Choose under "SkinData.choose".
struct KeyRow {
    // Also serves as the test name suffix, so it must hold only letters, digits and underscores; a
    // key with a dot in it would not do.
    std::string property;
    std::string key;
    Kind kind;
    std::string defaultText;            // the getter on a fresh store, as text
    std::function<std::string()> read;  // the getter, as text
    std::function<void()> writeSample;
    // Compared as the raw value, so it pins the encoding as well as the amount: a Diamond of 12.34
    // must lie in the store as the int 1234.
    engine::PrefValue sampleStored;     // what the sample leaves in the store
    std::string sampleText;             // what the getter gives after it
};

// Names the row in test listings instead of dumping its bytes.
inline void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.property << " (\"" << row.key << "\")"; }

// The getter's return type selects the overload, so a row needs no mention of its C++ type. A
// property of a new type needs an overload here first.
inline std::string AsText(std::int32_t v) { return engine::text::ToString(v); }
inline std::string AsText(float v) { return engine::text::RoundTrip(v); }
inline std::string AsText(const std::string& v) { return v; }
inline std::string AsText(const engine::Decimal& v) { return v.ToString(); }

// NOLINTBEGIN(cppcoreguidelines-macro-usage): one line per key keeps the table readable
#define WK_INT(P, KEY, DEF, SAMPLE)                                                                        \
    KeyRow{#P, KEY, kInt, #DEF, [] { return AsText(GameData::P()); }, [] { GameData::Set##P(SAMPLE); }, \
           engine::PrefValue(std::int32_t{SAMPLE}), #SAMPLE}
// The sample's text is a separate argument because # would keep the suffix and give "12.5f".
// WK_INT can use # for both default and sample, but only while they are plain literals: 11 becomes
// "11", whereas an expression would be compared by its spelling.
#define WK_FLOAT(P, KEY, DEF, SAMPLE, SAMPLE_TEXT)                                                           \
    KeyRow{#P, KEY, kFloat, DEF, [] { return AsText(GameData::P()); }, [] { GameData::Set##P(SAMPLE); }, \
           engine::PrefValue(float{SAMPLE}), SAMPLE_TEXT}
// The sample is made from the property name, so distinct names give distinct samples: FireUnlock
// stores "s-FireUnlock".
#define WK_TEXT(P, KEY, DEF)                                                                                  \
    KeyRow{#P, KEY, kText, DEF, [] { return AsText(GameData::P()); }, [] { GameData::Set##P("s-" #P); }, \
           engine::PrefValue(std::string("s-" #P)), "s-" #P}
// NOLINTEND(cppcoreguidelines-macro-usage)

inline engine::Decimal Dec(const char* text) { return *engine::text::ParseDecimal(text); }

// All 74 properties, in declaration order. OffLine's default is the network clock's, checked on its own.
inline std::vector<KeyRow> AllKeyRows() {
    // The money rows are written out because their stored form differs from their amount: Diamond
    // is scaled by 100, Cash by 100000 (1.5 becomes 150000), and MoneyGet is kept as text. OffLine
    // and Offline are two keys that differ only in letter case. An int sample must differ from its
    // row's default, or a lost write would go unnoticed; that is why Sound, with default 1, writes
    // 0. Adding a row also means raising the counts in the key table test.
    return {
        WK_INT(Coin, "Coin", 0, 11),
        KeyRow{"Diamond", "Diamond", kInt, "0", [] { return AsText(GameData::Diamond()); },
               [] { GameData::SetDiamond(Dec("12.34")); }, engine::PrefValue(std::int32_t{1234}), "12.34"},
        KeyRow{"Cash", "Cash", kInt, "0", [] { return AsText(GameData::Cash()); },
               [] { GameData::SetCash(Dec("1.5")); }, engine::PrefValue(std::int32_t{150000}), "1.5"},
        WK_INT(Sound, "Sound", 1, 0),
        WK_INT(Vibration, "Vibration", 1, 12),
        WK_TEXT(getUserType, "getUserType", "organic"),
        WK_TEXT(OpenGameTime, "OpenGameTime", ""),
        WK_TEXT(strategyStartDistinction, "strategyStartDistinction", ""),
        WK_TEXT(strategyLevelDistinction, "strategyLevelDistinction", ""),
        WK_TEXT(strategyStart, "strategyStart", ""),
        WK_TEXT(strategyLevel, "strategyLevel", ""),
        WK_INT(IsFirstGuide, "IsFirstGuide", 0, 13),
        WK_INT(IsFirstRobuxGuide, "IsFirstRobuxGuide", 0, 14),
        WK_INT(IsFirstDollarGuide, "IsFirstDollarGuide", 0, 15),
        WK_INT(IsFirstPlayGame, "IsFirstPlayGame", 0, 16),
        WK_INT(IsToDayGetLoginAward, "IsToDayGetLoginAward", 0, 17),
        WK_FLOAT(InfiniteHpTime, "InfiniteHpTime", "0", 12.5f, "12.5"),
        WK_INT(HpNum, "HpNum", 5, 18),
        WK_FLOAT(HpTime, "HpTime", "1800", 900.25f, "900.25"),
        WK_INT(Level, "CurrentLevel_Quorvel", 1, 19),
        WK_INT(CompleteLevel, "CompleteLevel", 0, 20),
        WK_INT(LevelChest, "LevelChest", 0, 21),
        WK_INT(Star, "Star", 0, 22),
        WK_FLOAT(BubbleTime, "BubbleTime", "0", 33.75f, "33.75"),
        WK_TEXT(OffLine, "OffLine", "(network time)"),
        WK_TEXT(OrderData, "OrderData", ""),
        WK_TEXT(ExchangeList, "ExchangeList", ""),
        WK_INT(Choose, "SkinData.choose", 0, 23),
        WK_TEXT(GameCurrencyOrderData, "GameCurrencyOrderData", ""),
        WK_TEXT(GameCurrencyExchangeList, "GameCurrencyExchangeList", ""),
        WK_TEXT(SkinLevel, "SkinLevel", ""),
        WK_TEXT(LastPhoneRunTime, "LastPhoneRunTime", "0"),
        WK_TEXT(Offline, "Offline", "0"),
        WK_TEXT(FireUnlock, "FireUnlock", ""),
        WK_INT(VideoCount, "VideoCount", 0, 24),
        WK_TEXT(EmitterName, "EmitterName", "Little Devil"),
        WK_INT(RedeemSuccessTime, "RedeemSuccessTime", 0, 25),
        WK_INT(GameDay, "GameDay", 1, 26),
        WK_INT(failCount, "failCount", 0, 27),
        WK_INT(TankNumber, "TankNumber", 0, 28),
        WK_INT(TotalScore, "totalScore", 0, 29),
        WK_INT(RecordHigh, "RecordHigh", 0, 30),
        WK_INT(FlyGiftLevel, "FlyGiftLevel", 0, 31),
        WK_INT(CurrentMinimumThreshold, "CurrentMinimumThreshold", 0, 32),
        WK_INT(LevelRedeem, "LevelRedeem", 1, 33),
        WK_INT(IsNextDay, "IsNextDay", 0, 34),
        WK_INT(DailyMission, "DailyMission", 0, 35),
        WK_INT(JumpNumber, "JumpNumber", 0, 36),
        KeyRow{"MoneyGet", "MoneyGet", kText, "0", [] { return AsText(GameData::MoneyGet()); },
               [] { GameData::SetMoneyGet(Dec("12.5")); }, engine::PrefValue(std::string("12.5")), "12.5"},
        WK_INT(IsFifstGift, "IsFifstGift", 0, 37),
        WK_INT(Template_ID, "Template_ID", 0, 38),
        WK_INT(InitialValue, "InitialValue", 4, 39),
        WK_INT(StallValue, "StallValue", 0, 40),
        WK_INT(IsFristOpenEnvelope, "IsFristOpenEnvelope", 0, 41),
        WK_INT(LevlCount, "LevlCount", 16, 42),
        WK_INT(CanPlayer, "CanPlayer", 0, 43),
        WK_INT(NumberPoint, "NumberPoint", 0, 44),
        WK_INT(Debug, "Debug", 0, 45),
        WK_INT(NewGame, "NewGame", 1, 46),
        WK_INT(OnLineSecond, "OnLineSecond", 0, 47),
        WK_INT(Lv, "Lv", 1, 48),
        WK_INT(Exp, "Exp", 0, 49),
        WK_INT(Checkpoint, "Checkpoint", 0, 50),
        WK_INT(MaxCheckpoint, "MaxCheckpoint", 0, 51),
        WK_TEXT(StartTime, "StartTime", ""),
        WK_INT(IsPlayGuide, "IsPlayGuide", 0, 52),
        WK_INT(Cleaner, "Cleaner", 3, 53),
        WK_INT(Bulb, "Bulb", 1, 54),
        WK_INT(Recall, "Recall", 1, 55),
        WK_INT(Freeze, "Freeze", 1, 56),
        WK_INT(Reset, "Reset", 1, 57),
        WK_INT(PropNum, "PropNum", 1, 58),
        WK_INT(CleanerFlag, "CleanerFlag", 0, 59),
        WK_INT(AdvertisingCount, "AdvertisingCount", 10, 60),
    };
}

#undef WK_INT
#undef WK_FLOAT
#undef WK_TEXT

}  // namespace state_test
