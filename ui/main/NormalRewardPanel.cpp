/*
 * Runs the popup that pays a level's reward, either as it stands or multiplied by a factor shown
 * on three reels. SetUp resets the state and fixes the base amount, then FirstFrame wires the
 * buttons. A click sets locked_ and opens an ad, whose callback leads to TakeBase or
 * OnVideoClosed; paid_ lets only one payment through per showing. After a watched video the reels
 * spin on timers until Stop is set, and MultipliedCredit follows. Delayed callbacks that use the
 * panel hold a Ref and test it, because the panel may be gone by then.
 */
#include "ui/main/NormalRewardPanel.h"

#include <string>

#include "ads/AdProviderManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "gameplay/GameConfigController.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/PropData.h"
#include "ui/main/LevelStatistics.h"
#include "ui/main/UIManager.h"
#include "ui/main/UIManager_Wendrake.h"
#include "ui/meta/ButtonEvent.h"

namespace {

using reward_flight::Currency;

// This and the next delay both count from the close of the video: the reels are told to stop at 3
// s and the amount is credited at 4 s, which leaves a second for the final moves.
constexpr float kStopSeconds = 3.0f;
constexpr float kCreditSeconds = 4.0f;
constexpr float kCashCountSeconds = 1.83f;
constexpr float kDiamondCountSeconds = 1.3f;
constexpr float kHideSeconds = 1.3f;
constexpr float kFlagSeconds = 0.6f;
// Local heights of the three places an item can take in its reel.
constexpr float kTop = 230.0f, kCentre = 4.0f, kBottom = -220.0f;

// Splits at either separator, so "1;2,3" gives three parts. Running i up to the size itself emits
// the last part; empty text gives one empty part. The parts are views into `text`, which must
// outlive them.
std::vector<std::string_view> SplitNumbers(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ';' || text[i] == ',') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// A reference that resolves to nothing is skipped, here and in the helpers below, so callers need
// no check of their own.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
void Show(const engine::Ref<engine::Text>& t, bool shown) {
    if (engine::Text* text = t.Get()) text->gameObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& t, std::string value) {
    if (engine::Text* text = t.Get()) text->text = std::move(value);
}

void PlaySource(const engine::Ref<engine::AudioSource>& s, bool loop = false) {
    if (engine::AudioSource* source = s.Get()) {
        // Set on every call, so a source that looped earlier plays just once when asked to.
        source->SetLoop(loop);
        source->Play();
    }
}

void HidPopup() {
    if (UIManager* views = UIManager::Instance()) views->Hid(UIManager::Views::NormalRewardPanel);
}

// A reel's final move ended: the spinning sound gives way to the reward sound.
void ReelLanded() {
    if (GameData::Sound() != 1) return;
    if (UIManager_Wendrake* page = UIManager_Wendrake::instance.Get()) {
        if (auto* s = page->SlotingClip.Get()) s->Stop();
        PlaySource(page->slotrewardClip);
    }
}

}  // namespace

std::int32_t NormalRewardPanel::SymbolIndex(float m) {
    if (m < 1.0f || m >= 10.0f) return 14;
    static constexpr float kBounds[] = {1.1f, 1.2f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};
    std::int32_t index = 1;
    for (float bound : kBounds) {
        if (m < bound) return index;
        ++index;
    }
    return 14;
}

// Finds the row whose range holds the reward, then picks one of its multiples by weight. Without a
// matching row or with unusable lists the result is 1, so the player still gets the base reward.
engine::Decimal NormalRewardPanel::DrawMultiple(std::span<const std::shared_ptr<LevelSlot>> rows, Currency currency,
                                                const engine::Decimal& reward, std::int32_t drawn) {
    if (currency == Currency::None) return 1;
    const LevelSlot* matched = nullptr;
    for (const auto& row : rows) {
        if (row == nullptr) continue;
        const auto& text = currency == Currency::Cash ? row->Reward_value_cash : row->Reward_value_robux;
        if (!text) continue;
        const auto parts = SplitNumbers(*text);
        if (parts.size() < 2) {
            engine::Debug::LogError("table error--LevelSlot value " + *text);
            continue;
        }
        // The range is the last two numbers of the text; numbers before them are ignored.
        const auto upper = engine::Decimal::Parse(parts[parts.size() - 1]);
        const auto lower = engine::Decimal::Parse(parts[parts.size() - 2]);
        if (!upper || !lower) {
            engine::Debug::LogError("table error--LevelSlot value " + *text);
            continue;
        }
        // The upper bound is excluded: with ranges 10;20 and 20;30 a reward of 20 takes the
        // second. The loop does not stop at a match, so of overlapping rows the last one wins.
        if (*upper > reward && *lower <= reward) matched = row.get();
    }
    if (matched == nullptr || !matched->Multiple_list || !matched->Mul_weight_list) return 1;
    const auto multiples = SplitNumbers(*matched->Multiple_list);
    const auto weights = SplitNumbers(*matched->Mul_weight_list);
    // Every index into the weights must also exist among the multiples; extra multiples are never
    // drawn.
    if (weights.empty() || multiples.size() < weights.size()) {
        engine::Debug::LogError("table error--LevelSlot lists " + *matched->Multiple_list);
        return 1;
    }
    // The last entry stands when the running total never passes `drawn`, as with weights adding up
    // to 100 and a draw of 100.
    std::size_t chosen = weights.size() - 1;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const auto w = engine::Decimal::Parse(weights[i]);
        // A weight that does not parse, is not positive or reaches a million adds nothing.
        if (w && w->Sign() > 0 && *w < engine::Decimal(1000000)) total += w->ToInt64();
        // With weights 50, 30, 20 a draw of 49 takes the first entry; draws of 50 and 79 take the
        // second, whose total is 80.
        if (total > drawn) {
            chosen = i;
            break;
        }
    }
    const auto multiple = engine::Decimal::Parse(multiples[chosen]);
    if (!multiple) {
        engine::Debug::LogError("table error--LevelSlot multiple " + std::string(multiples[chosen]));
        return 1;
    }
    return *multiple;
}

void NormalRewardPanel::Awake() { SetUp(); }

void NormalRewardPanel::Start() {
    FirstFrame();
    shownOnce_ = true;
}

// Until Start has run, the first showing is left to Awake and Start, so its setup is not done
// twice. A panel enabled again before payment keeps its amount and state.
void NormalRewardPanel::OnEnable() {
    // A second showing in the same level: as on creation.
    if (!shownOnce_ || !paid_) return;
    SetUp();
    FirstFrame();
}

// Hiding the popup counts as the start of the next level, whichever way the popup was closed.
void NormalRewardPanel::OnDisable() { LevelStatistics::Start(GameData::CompleteLevel() + 1, "slot"); }

// Must run before FirstFrame, which shows GetValue and picks the symbols by currency_.
void NormalRewardPanel::SetUp() {
    Show(GetIcon, false);
    currency_ = reward_flight::UserCurrency();
    GetValue = 0;
    Multiple = 1;
    Stop = false;
    IsRanom = true;
    tmp = {0, 0, 0};
    locked_ = false;
    paid_ = false;
    if (currency_ != Currency::None) {
        const SignReward sign = currency_ == Currency::Cash ? SignReward::CashReWard : SignReward::CurrencyReWard;
        GetValue = GameConfigController::Instance().CurrencyOutput(sign, reward_flight::ProduceRatio(0));
        const auto& display = currency_ == Currency::Cash ? MoreMoney : MoreDia;
        if (engine::GameObject* d = display.Get()) {
            // The count animation is stopped here; MultipliedCredit plays it once the multiplied
            // amount is known.
            if (auto* anim = d->GetComponent<engine::Animation>()) anim->Stop();
            d->SetActive(true);
        }
    }
    SetText(FreeTex, Global::GetText(20));
    SetText(NorMalText, Global::GetText(20));
    SetText(NoBtnText, Global::GetText(21));
    for (const auto* o : {&SliderIcon, &Slider, &MaxIcon, &SliderText, &MaxValue, &Value, &Icon, &CashEffect,
                          &DiamondEffect}) {
        Show(*o, false);
    }
    // Changes only the label and the icon: the button goes through the ad layer in both cases.
    const bool video = AdProviderManager::getInstance().needShowAd(AdStrategyConfig::SCENE_reward_levelmulti);
    Show(FreeTex, !video);
    Show(NorMalText, video);
    Show(AdIcon, video);
    Show(NoButton, true);
    Show(VideoButton, true);
    // Reels at rest: item 0 centre, 1 top, 2 bottom.
    for (auto& reel : Stall) reel = {0, 1, 2};
    // A local list, because `items` is not filled until FirstFrame and the first SetUp runs before
    // that. The heights in kRest must match the states set above, as ReelStep goes by the states
    // alone.
    const std::array<std::vector<engine::Ref<engine::GameObject>>*, 3> reels = {&ReelItems1, &ReelItems2, &ReelItems3};
    for (auto* reel : reels) {
        static constexpr float kRest[] = {kCentre, kTop, kBottom};
        for (std::size_t k = 0; k < reel->size() && k < 3; ++k) {
            if (engine::GameObject* item = (*reel)[k].Get()) {
                engine::Vector3 p = item->transform()->localPosition();
                p.y = kRest[k];
                item->transform()->SetLocalPosition(p);
            }
        }
    }
}

void NormalRewardPanel::FirstFrame() {
    StatisticsUtils::statisics("levelmulti_popup_show", engine::json::Json::object());
    const engine::Ref<NormalRewardPanel> self(this);
    ButtonEvent::OnClick(NoButton.Get(), [self](engine::GameObject* go) {
        if (auto* p = self.Get()) p->OnNoButton(go);
    });
    ButtonEvent::OnClick(VideoButton.Get(), [self](engine::GameObject* go) {
        if (auto* p = self.Get()) p->OnVideoButton(go);
    }, 1.0f, true);
    items = {&ReelItems1, &ReelItems2, &ReelItems3};
    for (auto* reel : items) {
        for (const auto& item : *reel) {
            // Symbol 0 is the resting picture: the spin and SymbolIndex use 1 to 14.
            if (engine::GameObject* g = item.Get()) SetSymbol(*g, 0);
        }
    }
    SetText(GetValue_Text, GetValue.ToString("0.###########"));
}

const std::vector<std::shared_ptr<engine::Sprite>>& NormalRewardPanel::Symbols() const {
    return currency_ == Currency::Diamond ? sprites_Diom : sprites_Cash;
}

void NormalRewardPanel::SetSymbol(engine::GameObject& item, std::int32_t index) const {
    const auto& symbols = Symbols();
    auto* image = item.GetComponent<engine::Image>();
    if (image == nullptr) return;
    // The item keeps its old picture when the symbol is missing. A full set has 15 sprites, 0 to
    // 14.
    if (index < 0 || static_cast<std::size_t>(index) >= symbols.size() || symbols[index] == nullptr) {
        engine::Debug::LogWarning("NormalRewardPanel: no symbol " + std::to_string(index));
        return;
    }
    image->sprite = symbols[index];
}

void NormalRewardPanel::OnNoButton(engine::GameObject* /*go*/) {
    // One flag serves both buttons, so neither a second click nor the other button can open
    // another ad meanwhile.
    if (locked_) return;
    locked_ = true;
    const engine::Ref<NormalRewardPanel> self(this);
    AdProviderManager::getInstance().showInterstitialAd(AdStrategyConfig::SCENE_inter_slotUI, true,
                                                        [self](std::int32_t /*code*/) {
                                                            if (auto* p = self.Get()) p->TakeBase();
                                                        });
}

void NormalRewardPanel::TakeBase() {
    // Whatever the interstitial did, the base reward is paid, once.
    if (paid_) return;
    paid_ = true;
    Show(NoButton, false);
    Show(VideoButton, false);
    engine::GameObject& popup = *gameObject();
    const engine::Ref<engine::GameObject> doem = m_doemObj;
    // The callback captures the corner object, not the panel, so it can still hide it after the
    // panel has gone.
    reward_flight::PunchCurrencyBar(popup, [doem] { Show(doem, false); });
    if (currency_ != Currency::None) {
        reward_flight::ReportGetCash(currency_, GetValue, "level_reward");
        Flight();
    }
    engine::json::Json choice = engine::json::Json::object();
    choice["user_choice"] = "no_double";
    StatisticsUtils::statisics("levelmulti_popup_Btn", choice);
    if (currency_ == Currency::Cash) PropData::isMoneyChange = true;
    if (currency_ == Currency::Diamond) PropData::isDiamoandChange = true;
    // With a currency Flight schedules the hiding, so this timer is needed only when there is
    // nothing to fly.
    if (currency_ == Currency::None) reward_flight::After(popup, kHideSeconds, &HidPopup);
}

void NormalRewardPanel::OnVideoButton(engine::GameObject* /*go*/) {
    if (locked_) return;
    locked_ = true;
    const engine::Ref<NormalRewardPanel> self(this);
    AdProviderManager::getInstance().showInterstitialAd(AdStrategyConfig::SCENE_reward_levelmulti, true,
                                                        [self](std::int32_t code) {
                                                            if (auto* p = self.Get()) p->OnVideoClosed(code);
                                                        });
}

void NormalRewardPanel::OnVideoClosed(std::int32_t code) {
    if (paid_) return;
    if (code != 1) {
        // 2 (skipped) and 0 (nothing shown; also any code the ad layer does not define) leave the choice open.
        if (code != 0 && code != 2) engine::Debug::LogError("NormalRewardPanel: close code " + std::to_string(code));
        locked_ = false;
        return;
    }
    // Only code 1 gets here. Set before any timer starts, so another close callback finds the
    // choice settled.
    paid_ = true;
    Show(NoButton, false);
    Show(VideoButton, false);
    Stop = false;
    if (GameData::Sound() == 1) {
        if (UIManager_Wendrake* page = UIManager_Wendrake::instance.Get()) {
            PlaySource(page->slotstart);
            PlaySource(page->SlotingClip, true);
        }
    }
    Round();
    // The draw can follow the start of the spin because Multiple is first read in the final step,
    // after Stop is set.
    Multiple = DrawMultiple(GameConfigController::Instance().level_slot.Rows(), currency_, GetValue,
                            engine::Random::Range(0, 101));
    const engine::Ref<NormalRewardPanel> self(this);
    reward_flight::After(*gameObject(), kStopSeconds, [self] {
        if (auto* p = self.Get()) p->Stop = true;
    });
    reward_flight::After(*gameObject(), kCreditSeconds, [self] {
        if (auto* p = self.Get()) p->MultipliedCredit();
    });
    GameData::SetVideoCount(GameData::VideoCount() + 1);
}

// One beat of the spin: schedules a step for each reel, then after TigerTime either repeats itself
// or, once Stop is set, schedules the final steps. Stop is tested only there, so a beat that has
// begun is completed.
void NormalRewardPanel::Round() {
    for (std::int32_t r = 0; r < 3; ++r) {
        if (tmp[r] == 0) IsRanom = true;
        ReelStep(r, false);
    }
    const engine::Ref<NormalRewardPanel> self(this);
    reward_flight::After(*gameObject(), TigerTime, [self] {
        auto* p = self.Get();
        if (p == nullptr) return;
        if (!p->Stop) {
            p->Round();
            return;
        }
        for (std::int32_t r = 0; r < 3; ++r) p->ReelStep(r, true);
    });
}

void NormalRewardPanel::ReelStep(std::int32_t reel, bool final) {
    // Staggers the reels from left to right by index. With a TigerTime of 0.2 they wait 0, 0.15
    // and 0.3 s while spinning, and 0, 0.12 and 0.24 s on the final step.
    const float wait = final ? static_cast<float>(reel) * 1.2f * TigerTime * 0.5f
                             : static_cast<float>(reel) * (TigerTime - 0.05f);
    const engine::Ref<NormalRewardPanel> self(this);
    reward_flight::After(*gameObject(), wait, [self, reel, final] {
        auto* p = self.Get();
        if (p == nullptr || p->items[reel] == nullptr) return;
        auto& reelItems = *p->items[reel];
        const float move = final ? 0.5f : p->TigerTime;
        for (std::size_t k = 0; k < 3 && k < reelItems.size(); ++k) {
            engine::GameObject* item = reelItems[k].Get();
            if (p->IsRanom) {
                p->tmp[reel] = engine::Random::Range(1, 15);
                p->IsRanom = false;
            }
            p->tmp[reel] += 1;
            // Keeps the symbol within 1 to 14: after 14 comes 15, which wraps to 1.
            if (p->tmp[reel] > 14) p->tmp[reel] -= 14;
            std::int32_t& state = p->Stall[reel][k];
            if (item == nullptr) continue;
            engine::Transform& t = *item->transform();
            // The states run 2, 1, 0 and back to 2. An item at the bottom jumps to the top without
            // a tween and takes its new symbol there; one at the top slides to the centre; one at
            // the centre slides to the bottom. So each place is taken again after every step.
            if (state == 2) {
                state = 1;
                p->SetSymbol(*item, p->tmp[reel]);
                engine::Vector3 at = t.localPosition();
                at.y = kTop;
                t.SetLocalPosition(at);
            } else if (state == 1) {
                state = 0;
                // The item about to reach the centre gets the drawn result, the same on all three
                // reels: a multiple of 2 shows symbol 5.
                if (final) p->SetSymbol(*item, SymbolIndex(p->Multiple.ToFloat()));
                auto tween = engine::DOLocalMoveY(t, kCentre, move);
                if (final) tween.OnComplete(&ReelLanded);
            } else {
                state = 2;
                engine::DOLocalMoveY(t, kBottom, move);
            }
        }
    });
}

// Replaces GetValue by the multiplied amount, which the text, the report and the later Flight then
// share. It must run once per showing, or the multiple would be applied again. With one decimal
// place, 1.24 times 1.5 is 1.86 and becomes 1.9.
void NormalRewardPanel::MultipliedCredit() {
    GetValue = engine::Decimal::Round(GetValue * Multiple, GameData::NumberPoint());
    SetText(GetValue_Text, reward_flight::AmountText(currency_, GetValue));
    const engine::Ref<NormalRewardPanel> self(this);
    const auto flyLater = [self] {
        auto* p = self.Get();
        if (p == nullptr) return;
        if (p->currency_ == Currency::Cash) Show(p->MoreMoney, false);
        const engine::Ref<engine::GameObject> doem = p->m_doemObj;
        reward_flight::PunchCurrencyBar(*p->gameObject(), [doem] { Show(doem, false); });
        p->Flight();
    };
    if (currency_ != Currency::None) {
        reward_flight::ReportGetCash(currency_, GetValue, "level_reward_M");
        const auto& display = currency_ == Currency::Cash ? MoreMoney : MoreDia;
        if (engine::GameObject* d = display.Get()) {
            if (auto* anim = d->GetComponent<engine::Animation>()) {
                if (currency_ == Currency::Cash) {
                    anim->Play("CashIncreamAnima");
                } else {
                    anim->Play();
                }
            }
        }
        // The flight waits for the count animation, which is given a different time for each
        // currency.
        reward_flight::After(*gameObject(), currency_ == Currency::Cash ? kCashCountSeconds : kDiamondCountSeconds,
                             flyLater);
    } else {
        reward_flight::After(*gameObject(), kHideSeconds, &HidPopup);
    }
    engine::json::Json choice = engine::json::Json::object();
    choice["user_choice"] = "double_get";
    StatisticsUtils::statisics("levelmulti_popup_Btn", choice);
}

// Shared end of both choices: plays the flying copies, credits GetValue and schedules the hiding.
// GetValue must be final by now.
void NormalRewardPanel::Flight() {
    const bool cash = currency_ == Currency::Cash;
    engine::GameObject* effect = (cash ? CashEffect : DiamondEffect).Get();
    engine::GameObject* from = (cash ? MoreMoney : MoreDia).Get();
    engine::GameObject* corner = m_doemObj.Get();
    engine::GameObject& popup = *gameObject();
    // Only the animation depends on these objects; if one is missing, the credit and the hiding
    // below still happen.
    if (effect != nullptr && from != nullptr && corner != nullptr) {
        const engine::Vector3 a = from->transform()->localPosition();
        const engine::Vector3 b = corner->transform()->localPosition();
        const engine::Ref<engine::GameObject> shown(from);
        reward_flight::FlyCopies(popup, *effect, {a.x - 100.0f, a.y - 50.0f}, {b.x + 100.0f, b.y + 50.0f},
                                 [shown] { Show(shown, false); });
    }
    reward_flight::Credit(popup, currency_, GetValue, kFlagSeconds);
    reward_flight::After(popup, kHideSeconds, &HidPopup);
}

// `items` is left out because it only points to the three ReelItems lists, which are visited here
// themselves.
void NormalRewardPanel::VisitRefs(engine::RefVisitor& visitor) {
    visitor(NoButton, VideoButton, m_doemObj, DiamondEffect, CashEffect, MoreMoney, MoreDia, Slider, Value, MaxValue,
            SliderText, SliderIcon, MaxIcon, GetIcon, Icon, GetValue_Text, NorMalText, FreeTex, NoBtnText, AdIcon,
            ReelItems1, ReelItems2, ReelItems3);
}
