#pragma once
// The main page's currency bar: the coin balance and, by user type, the cash ("dollar") or game-currency ("robux")
// balance with its icon, the level and a bonus caption. Any Part that changes a balance sets its change flag; the bar
// rewrites that text in its next frame and clears the flag. When created it also advances the redeem target as far
// as the balance covers it (tip 11 per step). One per game scene; main thread only.
//   created:      the texts (short coin form, cash rounded to NumberPoint), then the target advance;
//   first frame:  ins, the tween sequence, the layout by user type, the level and the caption;
//   every frame:  the flagged texts.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PropData : public engine::MonoBehaviour {
public:
    // The live bar of the game scene (set on its first frame; empty between scenes).
    inline static engine::Ref<PropData> ins;
    // Class-wide, so a Part may flag a change while no bar is live; the next bar's frame rewrites the text.
    inline static bool isCoinChange = false;
    inline static bool isDiamoandChange = false;
    inline static bool isMoneyChange = false;

    // --- set by the scene ---
    engine::Ref<engine::GameObject> RateUsButton;  // with a child "Image"
    engine::Ref<engine::GameObject> FSkinButton;
    engine::Ref<engine::GameObject> ShareButton;
    engine::Ref<engine::GameObject> ButtonBlank;
    engine::Ref<engine::GameObject> CashFinger;
    engine::Ref<engine::Text> m_gold;
    engine::Ref<engine::Text> m_gold1;
    engine::Ref<engine::Text> m_diamonds;
    engine::Ref<engine::Text> m_diamonds1;
    engine::Ref<engine::Image> DiamondImageH;
    engine::Ref<engine::Image> DiamondImageS;
    engine::Ref<engine::GameObject> DiamondBar;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Text> m_BounsText;

    // Values animated toward the stored balances; they start at the balances shown at creation.
    std::int32_t coin = 0;
    float diamond = 0.0f;
    float money = 0.0f;
    engine::Sequence mScoreSequence;  // made on the first frame and kept

    void Awake() override;
    void Start() override;
    void Update() override;

    // Below 100000 the number; below a million "123.4K"; from a million "2.5M" (the tenth cut, not rounded).
    static std::string NumToString(std::int32_t coins);
    void Userfunction();
    void GetUserType();
    void DiamondUser(const std::string& userType);
    void MoneyUser();
    // 0.6 s, linear; the text follows the value and ends at the stored balance.
    void CoinAnimation();
    void DiamondAnimation();
    void MoneyAnimation();
    void GMrefresh();

    void VisitRefs(engine::RefVisitor& visitor) override;
};
