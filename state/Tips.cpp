/*
 * Fills and shows tip messages: numbered notices in the m_tips panel, a popup, and broadcast lines
 * in open views. ShowCountNotHave switches widgets and fixed texts; its toasts wait in TimeSys and
 * then fade through DoFade. PushTips instead queues a ShowTips call, and PopTipsStack runs the
 * newest and drops the rest. ShowTips passes its text through TipsHelp, which replaces backslash
 * placeholders with balances, levels and random draws. Delayed steps hold engine::Ref handles and
 * check them again before use.
 */
#include "state/Tips.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/text/Decimal.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/FadeTweens.h"
#include "framework/random/Num.h"
#include "gameplay/GameConfigController.h"
#include "state/GameData.h"
#include "state/GiftCrtl.h"
#include "state/Global.h"
#include "state/TimeSys.h"
#include "ui/main/UIManager.h"
#include "ui/meta/UIGetSomethingsPop.h"

namespace {

// Length of the fade itself, shared by DoFade and GameObjectDoFade; the waiting time before it is
// counted separately.
constexpr float kFadeSeconds = 1.5f;
constexpr float kToastSeconds = 0.5f;
constexpr std::string_view kClose = "</b></color>";

// An unset or destroyed reference is skipped, so a missing widget does not stop the rest of a tip
// from being set up.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    SetShown(text, true);
    SetText(text, value);
}

// Every occurrence, as the runtime's Replace does.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // is not replaced again. The placeholder must not be empty, since an empty one matches at
    // every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The text in after stays outside the tags, so a trailing space is not part of the highlight.
std::string Tagged(std::string_view value, std::string_view after = {}) {
    return std::string(Tips::kHighlight) + std::string(value) + std::string(kClose) + std::string(after);
}

// The balance tips compare with the user type's balance: game currency for "robux", cash for "dollar".
engine::Decimal Balance(const std::string& userType) {
    return userType == "robux" ? GameData::Diamond() : GameData::Cash();
}

engine::Decimal Clamp(const engine::Decimal& value, const engine::Decimal& low, const engine::Decimal& high) {
    return std::min(std::max(value, low), high);
}

// B / T x 100 rounded to NumberPoint decimals, ties to even, within 0 to 100; 0 without a threshold.
engine::Decimal Percent(const engine::Decimal& balance, std::int32_t threshold) {
    // Also keeps the division below from meeting a zero divisor.
    if (threshold <= 0) return engine::Decimal(0);
    // A balance of 37 against 300 is 12.333..., or 12.33 with two decimals. 450 against 300 would
    // be 150 and is held at 100.
    const engine::Decimal share = balance / engine::Decimal(threshold) * engine::Decimal(100);
    return Clamp(engine::Decimal::Round(share, GameData::NumberPoint()), engine::Decimal(0), engine::Decimal(100));
}

}  // namespace

// CG stays unset when the panel is missing or has no CanvasGroup; DoFade then stops before fading.
void Tips::Awake() {
    ins = engine::Ref<Tips>(this);
    if (engine::GameObject* panel = m_tips.Get()) CG = panel->GetComponent<engine::CanvasGroup>();
}

void Tips::VisitRefs(engine::RefVisitor& visitor) {
    visitor(m_tips, tips_dom, tips_video, tips_coin, tips_firstTime, HandTips, tips_bar, bar_hand, OutMask,
            bar_hand_interior, InteriorMask, interiorTips_bar, tip_ad, hint, broadcastTxt_gift, broadcastTxt_exchange,
            broadcastTxt_game, broadcast_gift, broadcast_exchange, broadcast_game, CG, GameCg);
}

// Leaves m_tips and tip_ad as they are, so callers switch those two themselves.
void Tips::EveryTipOff() {
    for (const auto* text : {&tips_dom, &tips_video, &tips_coin, &tips_firstTime, &tips_bar, &interiorTips_bar})
        SetShown(*text, false);
    for (const auto* object : {&HandTips, &bar_hand, &OutMask, &bar_hand_interior, &InteriorMask})
        SetShown(*object, false);
}

// Common end of notices 1 to 3. It leaves tips_dom, tips_video and tips_coin alone because the
// caller has just set them. The toast stands for 0.5 seconds and then fades for 1.5.
void Tips::ToastEnding() {
    SetShown(tips_firstTime, false);
    SetShown(bar_hand, false);
    SetShown(tips_bar, false);
    SetShown(bar_hand_interior, false);
    SetShown(InteriorMask, false);
    SetShown(interiorTips_bar, false);
    // An earlier fade may have left the group partly transparent, so the new toast starts at full
    // opacity.
    if (engine::CanvasGroup* group = CG.Get()) group->alpha = 1.0f;
    const engine::Ref<Tips> self(this);
    // TimeSys tasks survive scene loads, so this object may be gone when the task runs; the Ref is
    // resolved then and a lost one does nothing.
    TimeSys::Instance()->AddTimerTask(kToastSeconds, [self] {
        if (Tips* tips = self.Get()) tips->DoFade();
    });
    SetShown(tip_ad, false);
}

// Numbers 1 to 3 and 7 are toasts that fade out by themselves. 4 to 6 are guides that start no
// timer here and stay until something else hides them. -1 clears the panel at once, and other
// numbers just show the panel.
void Tips::ShowCountNotHave(std::int32_t tmp) {
    SetShown(m_tips, true);
    const std::string userType = GameData::getUserType();
    switch (tmp) {
        case 1:
            SetShown(tips_dom, false);
            SetShown(tips_video, false);
            Show(tips_coin, Global::GetText(68));
            ToastEnding();
            break;
        case 2:
            SetShown(tips_dom, true);
            // For a user type other than these two, tips_dom appears with the text it already had.
            if (userType == "dollar") SetText(tips_dom, Global::GetText(94));
            if (userType == "robux") SetText(tips_dom, Global::GetText(95));
            SetShown(tips_video, false);
            SetShown(tips_coin, false);
            ToastEnding();
            break;
        case 3:
            SetShown(tips_dom, false);
            Show(tips_video, Global::GetText(69));
            SetShown(tips_coin, false);
            ToastEnding();
            break;
        case 4:
            for (const auto* text : {&tips_dom, &tips_video, &tips_coin, &tips_bar, &interiorTips_bar})
                SetShown(*text, false);
            for (const auto* object : {&bar_hand, &bar_hand_interior, &InteriorMask}) SetShown(*object, false);
            Show(tips_firstTime, Global::GetText(75));
            SetShown(HandTips, true);
            SetShown(tip_ad, false);
            // Stays set until DoFade hides the hand.
            handGuide_ = true;
            // Called last, when the guide's widgets are already in place.
            if (onFirstPlayGuide) onFirstPlayGuide();
            break;
        case 5:
            for (const auto* text : {&tips_dom, &tips_video, &tips_coin, &tips_firstTime, &interiorTips_bar})
                SetShown(*text, false);
            for (const auto* object : {&HandTips, &bar_hand_interior, &InteriorMask}) SetShown(*object, false);
            SetShown(bar_hand, true);
            Show(tips_bar, Global::GetText(70));
            SetShown(OutMask, true);
            SetShown(tip_ad, false);
            break;
        case 6:
            for (const auto* text : {&tips_dom, &tips_video, &tips_coin, &tips_firstTime, &tips_bar})
                SetShown(*text, false);
            for (const auto* object : {&HandTips, &bar_hand, &OutMask}) SetShown(*object, false);
            SetShown(bar_hand_interior, true);
            SetShown(InteriorMask, true);
            Show(interiorTips_bar, Global::GetText(71));
            SetShown(tip_ad, false);
            break;
        case 7: {
            // ToastEnding cannot be used for this notice because it hides tip_ad, so the opacity
            // reset and the timer are repeated here.
            EveryTipOff();
            Show(tip_ad, Global::GetText(67));
            if (engine::CanvasGroup* group = CG.Get()) group->alpha = 1.0f;
            const engine::Ref<Tips> self(this);
            TimeSys::Instance()->AddTimerTask(kToastSeconds, [self] {
                if (Tips* tips = self.Get()) tips->DoFade();
            });
            break;
        }
        case -1:
            EveryTipOff();
            SetShown(m_tips, false);
            SetShown(tip_ad, false);
            break;
        default:
            break;
    }
}

void Tips::PushTips(std::int32_t tip_type, const std::string& Tip_English, std::int32_t percent_show,
                    std::int32_t Tip_timing, float Tip_value, const std::optional<std::string>& tip_icon) {
    const engine::Ref<Tips> self(this);
    // The arguments are copied into the action because it runs later. Placeholders are filled when
    // the tip is popped, so the amounts are those of the moment it is shown.
    PushTipsStack([self, tip_type, Tip_English, percent_show, Tip_timing, Tip_value, tip_icon] {
        if (Tips* tips = self.Get())
            tips->ShowTips(tip_type, Tip_English, percent_show, Tip_timing, Tip_value, tip_icon);
    });
}

void Tips::PushTipsStack(Tsrn::Action<> actio) {
    if (!Stack) Stack.emplace();
    Stack->push(std::move(actio));
}

void Tips::PopTipsStack() {
    if (!Stack || Stack->empty()) return;
    // Copied out before the stack is replaced, which destroys its elements. After pushes A, B and
    // C, C runs and A and B are dropped; a tip that C itself pushes lands in the new stack and is
    // kept.
    Tsrn::Action<> newest = Stack->top();
    Stack.emplace();  // every older pending tip is dropped
    if (newest) newest();
}

// Type 2 is a timed panel, type 1 the popup, and type 3 a broadcast line; other types show
// nothing.
void Tips::ShowTips(std::int32_t tip_type, const std::string& Tip_English, std::int32_t percent_show,
                    std::int32_t Tip_timing, float /*Tip_value*/, const std::optional<std::string>& tip_icon) {
    const std::string userType = GameData::getUserType();
    if (tip_type == 2) {
        SetShown(m_tips, true);
        Show(hint, TipsHelp(Tip_English));
        GameObjectDoFade(m_tips.Get(), 2);
    } else if (tip_type == 1) {
        if (userType == "robux" || userType == "dollar") {
            const std::int32_t threshold = GameData::CurrentMinimumThreshold();
            const float balance = Balance(userType).ToFloat();
            // The values are handed over before the popup is shown below.
            UIGetSomethingsPop::GetValue(static_cast<float>(threshold), balance, PercentText(threshold),
                                         TipsHelp(Tip_English), percent_show, tip_icon);
        }
        if (UIManager* views = UIManager::Instance()) views->Show(UIManager::Views::GetSomethingsPop);
    } else if (tip_type == 3) {
        if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
        UIManager* views = UIManager::Instance();
        if (views == nullptr) return;
        // Timing 13 belongs to the gift view and 12 to the exchange view of the user type. When
        // that view is not open the line is dropped, since PopTipsStack has already taken it from
        // the stack.
        if (Tip_timing == 13 && views->View_ActiveSelf(UIManager::Views::UIGiftView)) {
            SetShown(broadcast_gift, true);
            Show(broadcastTxt_gift, TipsHelp(Tip_English));
        } else if (Tip_timing == 12 && userType == "robux" &&
                   views->View_ActiveSelf(UIManager::Views::UIGameCurrencyExchangeView)) {
            SetShown(broadcast_game, true);
            Show(broadcastTxt_game, TipsHelp(Tip_English));
        } else if (Tip_timing == 12 && userType == "dollar" &&
                   views->View_ActiveSelf(UIManager::Views::UIExchangeView)) {
            SetShown(broadcast_exchange, true);
            Show(broadcastTxt_exchange, TipsHelp(Tip_English));
        }
    }
}

// Needs HandTips as well as the group: without the hand object it returns at once and the panel
// stays visible.
void Tips::DoFade() {
    engine::GameObject* hand = HandTips.Get();
    if (hand == nullptr) return;
    hand->SetActive(false);
    handGuide_ = false;
    engine::CanvasGroup* group = CG.Get();
    if (group == nullptr) return;
    const engine::Ref<Tips> self(this);
    // The opacity goes back to 1 after hiding, or the panel would be invisible the next time it is
    // switched on.
    engine::DOFade(*group, 0.0f, kFadeSeconds).OnComplete([self] {
        Tips* tips = self.Get();
        if (tips == nullptr) return;
        SetShown(tips->m_tips, false);
        if (engine::CanvasGroup* g = tips->CG.Get()) g->alpha = 1.0f;
    });
}

void Tips::GameObjectDoFade(engine::GameObject* go, std::int32_t time) {
    if (go == nullptr) return;
    GameCg = go->GetComponent<engine::CanvasGroup>();
    const engine::Ref<engine::GameObject> target(go);
    // A local copy, so a later call that changes GameCg does not redirect this fade to another
    // group.
    const engine::Ref<engine::CanvasGroup> group = GameCg;
    // ShowTips passes 2, so the panel stands for 2 seconds, fades for 1.5 and is gone after about
    // 3.5.
    TimeSys::Instance()->AddTimerTask(static_cast<float>(time), [target, group] {
        engine::CanvasGroup* g = group.Get();
        if (g == nullptr || target.Get() == nullptr) return;
        engine::DOFade(*g, 0.0f, kFadeSeconds).OnComplete([target, group] {
            engine::GameObject* object = target.Get();
            if (object == nullptr) return;
            // The children are switched off too, so the next tip that shows this panel does not
            // bring back the texts of this one.
            for (const auto& child : object->children()) child->SetActive(false);
            object->SetActive(false);
            if (engine::CanvasGroup* fading = group.Get()) fading->alpha = 1.0f;
        });
    });
}

std::string Tips::PercentText(std::int32_t threshold) {
    return engine::text::ToString(Percent(Balance(GameData::getUserType()), threshold)) + "%";
}

// Works on its own copy of the text, one placeholder after another. The leading backslash is part
// of each search text and keeps similar names apart: "\money_redeem" does not match inside
// "\lackmoney_redeem".
std::string Tips::TipsHelp(std::string help) {
    const std::string userType = GameData::getUserType();
    const std::int32_t threshold = GameData::CurrentMinimumThreshold();
    // 1.
    ReplaceAll(help, "\\money_redeem", Tagged(engine::text::ToString(threshold)));
    // 2. Worked out for every text, whether it holds the placeholders or not.
    if (userType == "robux" || userType == "dollar") {
        const engine::Decimal balance = Balance(userType);
        // A threshold of 300 and a balance of 37 leave 263; a balance above the threshold leaves
        // 0, not a negative amount.
        const engine::Decimal lack = std::max(engine::Decimal(threshold) - balance, engine::Decimal(0));
        const engine::Decimal complete = Percent(balance, threshold);
        // Taken from the rounded share, so the two percentages shown add up to 100: 12.33 and
        // 87.67.
        const engine::Decimal uncomplete = engine::Decimal(100) - complete;
        // Drawn once per text, so repeated \admoney_redeem placeholders show the same amount.
        const std::string redeem = Redeem();
        ReplaceAll(help, "\\lackmoney_redeem", Tagged(engine::text::ToString(lack), userType == "dollar" ? " " : ""));
        ReplaceAll(help, "\\target_complete%", Tagged(engine::text::ToString(complete) + "%", " "));
        ReplaceAll(help, "\\target_uncomplete%", Tagged(engine::text::ToString(uncomplete) + "%", " "));
        if (userType == "robux") {
            const std::int32_t level = GameData::CompleteLevel();
            // Subtracted in 64 bits, so extreme 32-bit values cannot overflow. With 20 levels
            // needed and 12 complete, 8 are left.
            const std::int64_t levelLack =
                std::max<std::int64_t>(static_cast<std::int64_t>(GameData::LevelRedeem()) - level, 0);
            ReplaceAll(help, "\\level_complete", Tagged(engine::text::ToString(level)));
            ReplaceAll(help, "\\level_lack", Tagged(engine::text::ToString(levelLack)));
            // The game currency's own word, as the shop and the currency bar name it.
            const std::int32_t game = std::clamp(GameData::Choose(), 0, 5);
            // The clamped choice 0 to 5 picks one of the texts 81 to 86.
            ReplaceAll(help, "\\admoney_redeem", Tagged(redeem + " " + Global::GetText(81 + game)));
        } else {
            ReplaceAll(help, "\\admoney_redeem", Tagged(redeem + "$"));
        }
    }
    // 3. to 6.
    ReplaceAll(help, "\\money_get", " " + Tagged(engine::text::ToString(GameData::MoneyGet())));
    ReplaceAll(help, "\\ranking", " " + Tagged(engine::text::ToString(GameData::JumpNumber())));
    // The space belongs to the placeholder: it is removed with it, and a placeholder without a
    // following space stays in the text.
    ReplaceAll(help, "\\player_ad ", Tagged(RandomName()));
    ReplaceAll(help, "\\payment_ad", Tagged(Payment()));
    // 7. Drawn for every text.
    GiftCrtl::EnsureStarted();
    // EnsureStarted comes first because this draw reads PublicGiftList. The front row supplies the
    // name, and a row without one gives an empty name.
    const GiftCrtl::Rows prize =
        GiftCrtl::GetFragmentsAsWeights(GiftCrtl::PublicGiftList, WeightsType::PuzzleBubble, 1, false);
    std::string prizeName;
    if (!prize.empty()) {
        prizeName = prize.front().Name.value_or("");
    } else {
        engine::Debug::LogWarning("Tips.TipsHelp: no prize name to draw; \\real_prize is left empty");
    }
    ReplaceAll(help, "\\real_prize", Tagged(prizeName, " "));
    return help;
}

// Upper bounds belong to their range: 95 gives row 1, while 97 gives row 2. Values up to 85, and
// those above 100, give row 0.
std::int32_t Tips::RedeemRow(float r) {
    if (r > 85.0f && r <= 95.0f) return 1;
    if (r > 95.0f && r <= 98.0f) return 2;
    if (r > 98.0f && r <= 99.5f) return 3;
    if (r > 99.5f && r <= 100.0f) return 4;
    return 0;
}

std::string Tips::Redeem() {
    const std::int32_t wanted = RedeemRow(Tsrn::Num::RF(1.0f, 100.0f));
    const std::string userType = GameData::getUserType();
    if (userType != "dollar" && userType != "robux") return "300";
    GameConfigController& config = GameConfigController::Instance();
    const std::int32_t rows = userType == "dollar" ? config.cash_target.DataCount() : config.robux_target.DataCount();
    // Must come before the index is worked out: with no rows, rows - 1 would be -1 and turn into a
    // huge unsigned index. With 3 rows and row 4 wanted, the index becomes 2.
    if (rows <= 0) {
        engine::Debug::LogError("table error--Tips.Redeem: no " + std::string(userType == "dollar" ? "cash" : "robux") +
                                "_target rows; 300 is shown");
        return "300";
    }
    // A remote table may hold fewer than five rows: the last one stands in.
    const auto index = static_cast<std::size_t>(std::min(wanted, rows - 1));
    // Both tables supply the amount from withdrawUSD; the user type decides just which list is
    // read.
    const std::int32_t amount = userType == "dollar" ? (*config.cash_target.list)[index]->withdrawUSD
                                                     : (*config.robux_target.list)[index]->withdrawUSD;
    return engine::text::ToString(amount);
}

std::string Tips::RandomName() {
    std::string name;
    // The first character is drawn from position 11 on, the second from the whole range starting
    // at 0. The limits are positions in chars, so a change to that table's length has to be
    // matched here.
    name += chars[static_cast<std::size_t>(Tsrn::Num::RD(11, 61))];
    name += chars[static_cast<std::size_t>(Tsrn::Num::RD(0, 61))];
    // A new bound before every further star: always 3 stars, at most 9.
    std::size_t stars = 0;
    while (stars < static_cast<std::size_t>(Tsrn::Num::RD(3, 9))) ++stars;
    name.append(stars, '*');
    // The result is two characters, the stars and one suffix. The limits here must stay within
    // kMailSuffixes.
    name += kMailSuffixes[static_cast<std::size_t>(Tsrn::Num::RD(0, 9))];
    return name;
}

// One position serves either table, so kChannels and kGameTitles must both cover the drawn range.
// Another user type gives empty text, which TipsHelp still wraps in highlight tags.
std::string Tips::Payment() {
    const std::string userType = GameData::getUserType();
    const auto index = static_cast<std::size_t>(Tsrn::Num::RD(0, 5));
    if (userType == "dollar") return std::string(kChannels[index]);
    if (userType == "robux") return std::string(kGameTitles[index]);
    return {};
}
