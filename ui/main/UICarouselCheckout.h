#pragma once
// The level-end popup of carousel levels (view CarouselCheckout): a cursor sweeps a bar of zones "X2" to "X5",
// slowing in the higher ones; the player takes the base reward after an interstitial, or stops the cursor with the
// video button and, after a watched video, takes the reward times the zone's multiple. The first accepted tap locks
// both buttons (a video not watched unlocks them; the cursor stays stopped), so one popup pays once; the popup hides
// itself 1.3 s after the flight starts, which runs the level's continuation.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/Decimal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/main/RewardFlight.h"

class UICarouselCheckout : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePath = "UIView/CarouselCheckout";

    // --- set by the template ---
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> NextButton, WatcVideoButton, DiamondEffect, CashEffect, GetValueIcon;
    engine::Ref<engine::Text> Score, LuckyNumberText, ValueText, NextBtnTxt, Titel, ScoreTxt;
    engine::Ref<engine::Slider> LuckyTimeSlider;

    // --- set in code ---
    float SLIDERSPEED = 1.0f;
    bool Isback = false;
    bool SliderRun = false;
    engine::Decimal value;

    struct Zone {
        const char* label;
        float speed;
    };
    // The zone of cursor value v on a bar of maximum `max`; none in the gap above 0.31 up to 0.32.
    static const Zone* ZoneOf(float v, float max);
    // The multiple a label names ("X3" -> 3); 1 when it names none.
    static int MultipleOf(std::string_view label);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnNextButton(engine::GameObject* go);
    void OnVideoButton(engine::GameObject* go);

    void VisitRefs(engine::RefVisitor& visitor) override {
        visitor(Icon, NextButton, WatcVideoButton, DiamondEffect, CashEffect, GetValueIcon, Score, LuckyNumberText,
                ValueText, NextBtnTxt, Titel, ScoreTxt, LuckyTimeSlider);
    }

private:
    void SetUp();
    void FirstFrame();
    void TakeBase();
    void OnVideoClosed(std::int32_t code);
    void Punch();
    void Flight();

    reward_flight::Currency currency_ = reward_flight::Currency::None;
    std::string label_ = "X2";
    bool locked_ = false;
    bool paid_ = false;
    bool shownOnce_ = false;
};
