#pragma once
// Process-lifetime play record (nothing here is saved) and the balance checks that the launcher shop buys with.
// Main thread only.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/Decimal.h"

class PlayerData {
public:
    // Local time at which the current level started; level events report the seconds since then.
    inline static engine::DateTime GameStartDur{};
    inline static std::int32_t OpenChestCount = 0;
    inline static std::int32_t bonusLevel = 0;
    inline static std::int32_t ChestBoxScore = 0;
    inline static std::int32_t OpenScoreChestCount = 0;
    inline static std::vector<bool> m_chestBox{};
    inline static std::int32_t m_currID = 0;
    // Launcher ids known to the shop and their open flags, same index. Nothing fills them in a run.
    inline static std::vector<std::int32_t> IDFlgList{};
    inline static std::vector<bool> OpenFlgList{};
    inline static std::int32_t coins = 0;
    inline static std::int32_t diamonds = 0;
    inline static std::int32_t videoCount = 0;
    inline static float money = 0.0f;
    inline static std::int32_t totalScore = 0;
    inline static std::int32_t bestScore = 0;
    inline static std::int32_t bonusID = 1;
    // Snapshot for IsDity.
    inline static std::int32_t old_coins = 990;
    inline static std::int32_t old_videoCount = 990;
    inline static float old_diamonds = 990.0f;
    inline static std::int32_t OpenedChestCount = 0;
    inline static std::int32_t old_bonusLevel = 0;
    inline static std::int32_t OpenedScoreChestCount = 0;
    inline static std::int32_t old_Score = 0;
    inline static std::vector<std::int32_t> old_IDFlgList{};
    inline static std::vector<bool> old_OpenFlgList{};
    inline static bool m_readly = false;

    // The open flag at the index of the first `id` in IDFlgList; false when it is not there.
    static bool CheckOpenFlg(std::int32_t id);
    // value > 0 adds coins (true); 0 is false; value < 0 is a price, paid when the coins cover it.
    static bool CheckAddCoin(std::int32_t value);
    // value: whole game currency, val: cash. A positive amount is credited (game currency to Diamond, cash to
    // Cash) and gives true; both 0 gives false; otherwise the negative one is a price in the user's own currency.
    static bool CheckAddDiamonds(std::int32_t value, const engine::Decimal& val);
    // value > 0 adds videos watched (true); 0 is false; value < 0 is a threshold test that changes nothing.
    static bool CheckAddVideoCount(std::int32_t value);

    static void Init();
    // True when a field differs from the snapshot; takes a new snapshot.
    static bool IsDity();
    static void SetCurrID(std::int32_t id) { m_currID = id; }
    // The integer in the text, 0 when it is none.
    static std::int32_t ToNumberic(std::string_view text);
};
