/*
 * Runs a popup whose sweeping cursor picks a multiple, then pays either the base reward or the
 * multiplied one. Awake resets the widgets and flags, and Start wires the buttons and works out
 * the reward; a later showing repeats both steps from OnEnable. Update moves the cursor and keeps
 * the current zone in label_, which the video path reads once the cursor has stopped. Both ad
 * callbacks end in Flight, which credits the reward and schedules the hide. Two flags guard the
 * payment: locked_ rejects taps while an ad is pending, and paid_ rejects a repeated callback.
 */
#include "ui/main/UICarouselCheckout.h"

#include <charconv>

#include "ads/AdProviderManager.h"
#include "engine/log/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "gameplay/GameConfigController.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "ui/main/LevelStatistics.h"
#include "ui/main/UIManager.h"
#include "ui/meta/ButtonEvent.h"

namespace {

using reward_flight::Currency;

constexpr std::size_t kCarouselRow = 4;
constexpr float kFlagSeconds = 0.4f;
// Longer than the 0.88 s the last flying copy needs to land and the 1 s punch during which the
// bar's icon sits under this popup. Hiding sooner would cut both short.
constexpr float kHideSeconds = 1.3f;

void SetText(const engine::Ref<engine::Text>& t, std::string value) {
    if (engine::Text* text = t.Get()) text->text = std::move(value);
}
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}

// A free function that uses no popup state. Hid also runs the level's continuation, so
// deactivating the object directly would leave the level waiting.
void HidPopup() {
    if (UIManager* views = UIManager::Instance()) views->Hid(UIManager::Views::CarouselCheckout);
}

}  // namespace

const UICarouselCheckout::Zone* UICarouselCheckout::ZoneOf(float v, float max) {
    // The zones mirror each other around the middle, with X5 at the centre and X2 at both ends.
    // Only the right-hand X2 zone depends on max; the other limits are absolute cursor values. For
    // example, 0.5 gives X5 and 0.7 gives X3. The zones are static, so the returned pointer stays
    // valid after the call.
    static constexpr Zone kX2{"X2", 1.0f}, kX3{"X3", 0.8f}, kX4{"X4", 0.6f}, kX5{"X5", 0.4f};
    if (v <= 0.13f || (v > 0.875f && v <= max)) return &kX2;
    if ((v > 0.13f && v <= 0.31f) || (v > 0.69f && v <= 0.875f)) return &kX3;
    if ((v > 0.32f && v <= 0.44f) || (v > 0.56f && v <= 0.69f)) return &kX4;
    if (v > 0.44f && v <= 0.56f) return &kX5;
    return nullptr;
}

int UICarouselCheckout::MultipleOf(std::string_view label) {
    if (!label.empty() && label.front() == 'X') label.remove_prefix(1);
    int n = 0;
    const auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), n);
    // The whole remainder has to be a number: "X4" gives 4, while "X", "X4a" and a number too
    // large for int give 1, which leaves the reward unmultiplied.
    if (ec != std::errc() || end != label.data() + label.size()) return 1;
    return n;
}

void UICarouselCheckout::Awake() { SetUp(); }

void UICarouselCheckout::Start() {
    FirstFrame();
    // Set only after the first FirstFrame, so an OnEnable that comes before Start does nothing and
    // the set-up is not done twice.
    shownOnce_ = true;
}

void UICarouselCheckout::OnEnable() {
    // A second showing in the same level: as on creation.
    if (!shownOnce_ || !paid_) return;
    SetUp();
    FirstFrame();
}

void UICarouselCheckout::SetUp() {
    SetText(ScoreTxt, Global::GetText(28));
    SetText(Titel, Global::GetText(29));
    SetText(NextBtnTxt, Global::GetText(27));
    Show(CashEffect, false);
    Show(DiamondEffect, false);
    Show(NextButton, true);
    Show(WatcVideoButton, true);
    Show(GetValueIcon, true);
    if (engine::Image* icon = Icon.Get()) icon->gameObject()->SetActive(true);
    if (engine::Slider* bar = LuckyTimeSlider.Get()) bar->SetValueWithoutNotify(0.0f);
    SLIDERSPEED = 1.0f;
    Isback = false;
    // Matches the cursor's place at 0, so a video tap before the first Update still has a valid
    // multiple.
    label_ = "X2";
    locked_ = false;
    paid_ = false;
}

void UICarouselCheckout::FirstFrame() {
    StatisticsUtils::statisics("targetlevel_popup_show", engine::json::Json::object());
    SetText(Score, engine::text::ToString(GameData::TotalScore()));
    SliderRun = true;
    // The handlers hold a reference that they check, not a bare this, so a click or ad callback
    // arriving after the popup is destroyed does nothing.
    const engine::Ref<UICarouselCheckout> self(this);
    ButtonEvent::OnClick(NextButton.Get(), [self](engine::GameObject* go) {
        if (auto* p = self.Get()) p->OnNextButton(go);
    });
    ButtonEvent::OnClick(WatcVideoButton.Get(), [self](engine::GameObject* go) {
        if (auto* p = self.Get()) p->OnVideoButton(go);
    }, 1.0f, true);
    currency_ = reward_flight::UserCurrency();
    // Users without a currency still get working buttons and a moving cursor, but no picture or
    // amount is set here.
    if (currency_ == Currency::None) return;
    const bool diamond = currency_ == Currency::Diamond;
    if (engine::Image* icon = Icon.Get()) {
        const std::string name = Global::GetSp() + (diamond ? "icon_zuanshidui" : "icon_lvchaodui");
        if (auto sprite = engine::Resources::Load<engine::Sprite>(name)) {
            icon->sprite = sprite;
        } else {
            engine::Debug::LogWarning("UICarouselCheckout: no sprite " + name);
        }
    }
    // This base amount stays in value until payment. It needs currency_ to be set first, and the
    // video path later overwrites it with the product.
    value = GameConfigController::Instance().CurrencyOutput(diamond ? SignReward::CurrencyReWard : SignReward::CashReWard,
                                                            reward_flight::ProduceRatio(kCarouselRow));
    SetText(ValueText, reward_flight::AmountText(currency_, value));
}

void UICarouselCheckout::Update() {
    if (!SliderRun) return;
    engine::Slider* bar = LuckyTimeSlider.Get();
    if (bar == nullptr) return;
    const float max = bar->maxValue();
    // The speed comes from the zone found on the previous frame. At 1.0 the 0.13 wide X2 zone
    // takes 0.13 s to cross, while the 0.12 wide X5 zone at 0.4 takes 0.3 s.
    float v = bar->value() + (Isback ? -1.0f : 1.0f) * engine::Time::deltaTime() * SLIDERSPEED;
    // Clamping before turning keeps a long frame from carrying the cursor past the end, where
    // ZoneOf would find no zone.
    if (v >= max) {
        v = max;
        Isback = true;
    } else if (v <= 0.0f) {
        v = 0.0f;
        Isback = false;
    }
    bar->SetValueWithoutNotify(v);
    // When no zone matches, the last label and speed carry on, so the cursor keeps moving and the
    // text never goes blank.
    if (const Zone* zone = ZoneOf(v, max)) {
        label_ = zone->label;
        SLIDERSPEED = zone->speed;
    }
    SetText(LuckyNumberText, label_);
}

void UICarouselCheckout::OnNextButton(engine::GameObject* /*go*/) {
    if (locked_) return;
    locked_ = true;
    const engine::Ref<UICarouselCheckout> self(this);
    AdProviderManager::getInstance().showInterstitialAd(AdStrategyConfig::SCENE_inter_targetrewardUI, true,
                                                        [self](std::int32_t /*code*/) {
                                                            if (auto* p = self.Get()) p->TakeBase();
                                                        });
}

void UICarouselCheckout::TakeBase() {
    // Whatever the interstitial did, the base reward is paid, once.
    if (paid_) return;
    paid_ = true;
    Punch();
    // Compared before Flight credits the reward, so the tip depends on what the player already
    // held, not on this payment.
    if (currency_ != Currency::None &&
        reward_flight::Balance(currency_) >= engine::Decimal(GameData::CurrentMinimumThreshold())) {
        GameConfigController::Instance().PushTips(13);
    }
    if (currency_ != Currency::None) {
        reward_flight::ReportGetCash(currency_, value, "target_reward");
    }
    Flight();
    engine::json::Json choice = engine::json::Json::object();
    choice["user_choice"] = "no_double";
    StatisticsUtils::statisics("targetlevel_popup_Btn", choice);
    GameData::SetMoneyGet(0);
    SliderRun = false;
}

void UICarouselCheckout::OnVideoButton(engine::GameObject* /*go*/) {
    if (locked_) return;
    locked_ = true;
    // Stopping here freezes label_, so the multiple paid after the video is the one shown at the
    // tap.
    SliderRun = false;
    const engine::Ref<UICarouselCheckout> self(this);
    AdProviderManager::getInstance().showInterstitialAd(AdStrategyConfig::SCENE_reward_targetlevelmulti, true,
                                                        [self](std::int32_t code) {
                                                            if (auto* p = self.Get()) p->OnVideoClosed(code);
                                                        });
}

void UICarouselCheckout::OnVideoClosed(std::int32_t code) {
    if (paid_) return;
    // Only code 1 pays. Codes 0 and 2 unlock quietly, and any other code is logged as well.
    // Because label_ stays frozen, a second try at the video plays for the same multiple.
    if (code != 1) {
        // Not watched: the cursor stays where it stopped and either button works again.
        if (code != 0 && code != 2) engine::Debug::LogError("UICarouselCheckout: close code " + std::to_string(code));
        locked_ = false;
        return;
    }
    paid_ = true;
    Punch();
    // The product replaces value before the text, the report and the credit use it, so all three
    // agree: 2.5 at "X4" becomes 10. The paid_ check above keeps a repeated callback from
    // multiplying again.
    value = value * engine::Decimal(MultipleOf(label_));
    SetText(ValueText, reward_flight::AmountText(currency_, value));
    if (currency_ != Currency::None) reward_flight::ReportGetCash(currency_, value, "target_reward_M");
    Flight();
    engine::json::Json choice = engine::json::Json::object();
    choice["user_choice"] = "double_get";
    StatisticsUtils::statisics("targetlevel_popup_Btn", choice);
    GameData::SetMoneyGet(0);
    GameData::SetVideoCount(GameData::VideoCount() + 1);
}

void UICarouselCheckout::Punch() {
    // This is the popup's own picture, not the bar's icon. It is hidden when the punch ends, and
    // SetUp shows it again.
    const engine::Ref<engine::Image> icon = Icon;
    reward_flight::PunchCurrencyBar(*gameObject(), [icon] {
        if (engine::Image* i = icon.Get()) i->gameObject()->SetActive(false);
    });
}

void UICarouselCheckout::Flight() {
    engine::GameObject& popup = *gameObject();
    if (currency_ != Currency::None) {
        const bool cash = currency_ == Currency::Cash;
        engine::GameObject* effect = (cash ? CashEffect : DiamondEffect).Get();
        engine::Image* icon = Icon.Get();
        if (effect != nullptr && icon != nullptr) {
            const engine::Vector3 c = icon->transform()->localPosition();
            const engine::Ref<engine::GameObject> shown = GetValueIcon;
            // The start points fill a box 200 wide and 100 high centred on the reward picture.
            reward_flight::FlyCopies(popup, *effect, {c.x - 100.0f, c.y - 50.0f}, {c.x + 100.0f, c.y + 50.0f},
                                     [shown] { Show(shown, false); });
        }
        // Sent for both currencies, so every level's next start is reported.
        LevelStatistics::Start(GameData::CompleteLevel() + 1, "target_multi");
        // Outside the effect check, so a missing effect or picture costs the animation but not the
        // reward.
        reward_flight::Credit(popup, currency_, value, kFlagSeconds);
    }
    // Scheduled for None as well; otherwise a user without a currency would be stuck on this
    // popup.
    reward_flight::After(popup, kHideSeconds, &HidPopup);
}
