#pragma once
// The level-end popup of tower levels (view NormalRewardPanel): the base reward after an interstitial, or a rewarded
// video that spins three reels onto a multiple drawn from the level-slot table and pays the multiplied reward. Either
// way the reward is credited once, flies to the currency bar, and the popup hides itself, which runs the level's
// continuation. The first accepted tap locks both buttons (a failed video unlocks them), so one popup pays once.
// Every deactivation sends "level_start" "slot"; a second showing in one level sets the popup up afresh.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/text/Decimal.h"
#include "engine/ui/Text.h"
#include "tables/LevelSlot.h"
#include "ui/main/RewardFlight.h"

class NormalRewardPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePath = "UIView/NormalRewardPanel";

    // --- set by the template ---
    engine::Ref<engine::GameObject> NoButton, VideoButton, m_doemObj, DiamondEffect, CashEffect;
    engine::Ref<engine::GameObject> MoreMoney, MoreDia;
    engine::Ref<engine::GameObject> Slider, Value, MaxValue, SliderText, SliderIcon, MaxIcon, GetIcon, Icon;
    engine::Ref<engine::Text> GetValue_Text, NorMalText, FreeTex, NoBtnText;
    engine::Ref<engine::GameObject> AdIcon;
    std::vector<engine::Ref<engine::GameObject>> ReelItems1, ReelItems2, ReelItems3;
    std::vector<std::shared_ptr<engine::Sprite>> sprites_Cash, sprites_Diom;  // 0 resting, 1 to 14 symbols

    // --- set in code ---
    std::array<std::vector<engine::Ref<engine::GameObject>>*, 3> items{};
    std::array<std::array<std::int32_t, 3>, 3> Stall{};
    float TigerTime = 0.13f;
    std::array<std::int32_t, 3> tmp{};
    engine::Decimal GetValue;
    engine::Decimal Multiple = 1;
    bool Stop = false;
    bool IsRanom = true;

    // The reel symbol of a multiple: 1 to 13 by range, 14 below 1 or from 10 on.
    static std::int32_t SymbolIndex(float multiple);
    // The multiple for `reward`: the last level-slot row whose range [lower, upper) holds it, then the element of
    // its Multiple_list whose running weight total first exceeds `drawn` (0 to 100; the last at or past the total).
    // No row, a malformed row or an unparsable element: 1.
    static engine::Decimal DrawMultiple(std::span<const std::shared_ptr<LevelSlot>> rows,
                                        reward_flight::Currency currency, const engine::Decimal& reward,
                                        std::int32_t drawn);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnNoButton(engine::GameObject* go);
    void OnVideoButton(engine::GameObject* go);

    void VisitRefs(engine::RefVisitor& visitor) override;

private:
    void SetUp();
    void FirstFrame();
    void TakeBase();
    void OnVideoClosed(std::int32_t code);
    void Round();
    void ReelStep(std::int32_t reel, bool final);
    void MultipliedCredit();
    void Flight();
    const std::vector<std::shared_ptr<engine::Sprite>>& Symbols() const;
    void SetSymbol(engine::GameObject& item, std::int32_t index) const;

    reward_flight::Currency currency_ = reward_flight::Currency::None;
    bool locked_ = false;
    bool paid_ = false;
    bool shownOnce_ = false;
};
