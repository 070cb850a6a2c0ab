/*
 * Runs the main page for one level: scene set-up, button wiring, the win and skip paths, and the
 * reload that brings the next level. Awake publishes the page and fills the play loop's link
 * table; Start then sets up pictures, ads, reminders and guides and schedules FirstStart, which
 * starts play. A win goes from LevelSuccess through a LevelResult record to RewardRouting, which
 * turns it into a RewardRoute and lets RunRoute walk its popups until NextLevelGame reloads the
 * scene. Delayed steps and callbacks hold an engine::Ref and resolve it when they run, so a step
 * drops out if its page is gone. Progress that has to outlast the reload is kept in GameData, not
 * in the page.
 */
#include "ui/main/UIManager_Wendrake.h"

#include <string>

#include "ads/AdProviderManager.h"
#include "ads/AppLuckManager.h"
#include "ads/OkSpinManager.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Decimal.h"
#include "engine/text/NumberFormat.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameConfigController.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayerScript.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/ProjectileScript.h"
#include "gameplay/SoundManager.h"
#include "gameplay/Vibration.h"
#include "state/BonusManager.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/TimeSys.h"
#include "state/TimeTool.h"
#include "ui/main/LevelStatistics.h"
#include "ui/main/UIManager.h"
#include "ui/meta/AnimatorEvent.h"
#include "ui/meta/ButtonEvent.h"

namespace {

// Both limits are inclusive row ids in the same reminder_set table: BalanceReminders walks from
// its saved cursor to 10, LevelReminders from a cursor of its own to 19.
constexpr std::int32_t kLastBalanceReminder = 10;
constexpr std::int32_t kLastLevelReminder = 19;
constexpr float kFlyGiftSeconds = 13.0f;

bool IsOrganic() { return GameData::getUserType() == "organic"; }

// An unset reference is passed over, so callers can hand in optional scene objects without a check
// of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Touches are switched through the image's raycastTarget, so a button that is off stays visible
// and keeps its bound handler. An object without an Image is left as it is.
void SetTakesTouches(const engine::Ref<engine::GameObject>& object, bool on) {
    engine::GameObject* o = object.Get();
    if (o == nullptr) return;
    if (auto* image = o->GetComponent<engine::Image>()) image->raycastTarget = on;
}

void PlayEffect(SoundClassify::NormalType type) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(type);
}

void Guide(std::string_view step) {
    engine::json::Json properties = engine::json::Json::object();
    properties["guide_step"] = std::string(step);
    StatisticsUtils::statisics("new_guide", properties);
}

// The rest of what the play loop reaches: the view manager by view name, sound and vibration, the ad entry, statistics,
// the tips and the chest progress.
void InstallNeighbourLinks(PlayLoopLinks& links) {
    // ViewByName gives an optional, so it is tested before it is dereferenced; an unknown name and
    // a missing view manager both answer false.
    links.IsViewShown = [](std::string_view name) {
        UIManager* views = UIManager::Instance();
        const auto view = UIManager::ViewByName(name);
        return views != nullptr && view && views->View_ActiveSelf(*view);
    };
    links.ShowView = [](std::string_view name) {
        UIManager* views = UIManager::Instance();
        const auto view = UIManager::ViewByName(name);
        if (views != nullptr && view) {
            views->Show(*view);
        } else {
            // A missing view manager and an unknown view name end in this same message, while
            // IsViewShown answers false for both without logging.
            engine::Debug::LogError("UIManager_Wendrake: no view " + std::string(name) + " to show");
        }
    };
    // The play loop passes sound ids as plain integers, so soundId must be a valid NormalType
    // value: the cast does not check it.
    links.PlaySound = [](std::int32_t soundId, float volume, std::int32_t n) {
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->PlaySound(static_cast<SoundClassify::NormalType>(soundId), volume, false, n);
    };
    links.Vibrate = [](std::int64_t milliseconds) { Vibration::Vibrate(milliseconds); };
    links.IsMrecMainShowing = [] { return AdProviderManager::getInstance().isShowingAd(AdStrategyConfig::SCENE_mrec_main); };
    links.HideMrecMain = [] { AdProviderManager::getInstance().hideViewAd(AdStrategyConfig::SCENE_mrec_main); };
    links.Statistics = [](std::string_view name, const engine::json::Json& properties) {
        StatisticsUtils::statisics(name, properties);
    };
    links.TipsDoFade = [] {
        if (Tips* tips = Tips::ins.Get()) tips->DoFade();
    };
    links.UpdateAfterFire = [](std::int32_t type) {
        if (BonusManager* bonus = BonusManager::ins.Get()) bonus->UpdateAfterFire(type);
    };
}

// The play loop reaches the main page through its links; each call does nothing once this page is gone.
void InstallPlayLoopLinks(engine::Ref<UIManager_Wendrake> page) {
    // Current() is one shared table. Each new page's Awake overwrites the same slots, so the links
    // follow the page that woke last.
    PlayLoopLinks& links = PlayLoopLinks::Current();
    links.LevelSuccess = [page] {
        if (auto* p = page.Get()) p->LevelSuccess();
    };
    links.DisableButton = [page] {
        if (auto* p = page.Get()) p->DisableButton();
    };
    links.EnableButton = [page] {
        if (auto* p = page.Get()) p->EnableButton();
    };
    links.ShowRevivePopUp = [page] {
        if (auto* p = page.Get()) p->ShowRevivePopUp();
    };
    links.SetStackText = [page](const std::string& text) {
        if (auto* p = page.Get(); p != nullptr && p->totalStackText.Get() != nullptr) p->totalStackText.Get()->text = text;
    };
    links.ShowStackText = [page](bool shown) {
        auto* p = page.Get();
        if (p == nullptr || p->totalStackText.Get() == nullptr) return;
        p->totalStackText.Get()->gameObject()->SetActive(shown);
    };
    // With no page the answer is false, the same as for a page whose first-play hint is not
    // holding the buttons.
    links.firstLogin = [page] {
        auto* p = page.Get();
        return p != nullptr && p->firstLogin;
    };
    links.SetFirstLogin = [page](bool value) {
        if (auto* p = page.Get()) p->firstLogin = value;
    };
    InstallNeighbourLinks(links);
}

}  // namespace

void UIManager_Wendrake::Awake() {
    instance = engine::Ref<UIManager_Wendrake>(this);
    // The links copy the reference they are given, so instance has to be set before this call;
    // otherwise they would hold the previous value.
    InstallPlayLoopLinks(instance);
    // The first-play hand guide holds this page's buttons until the first ball hits.
    const engine::Ref<UIManager_Wendrake> self = instance;
    Tips::onFirstPlayGuide = [self] {
        if (auto* page = self.Get()) {
            // FirstStart reads this flag and leaves the buttons off while it is set. Start also
            // holds back the mrec and banner ad views if the flag is already set when it gets to
            // them.
            page->firstLogin = true;
            page->DisableButton();
        }
    };
    StatisticsUtils::statisics("main_page_show", engine::json::Json::object());
}

void UIManager_Wendrake::OnEnable() {
    // The lookup uses the level about to be played, not the last one finished: with 4 levels
    // complete it asks for level 5. FlyGiftStep does the same, whereas LevelSuccess asks for the
    // level just won.
    const auto [fires, account] =
        GameConfigController::Instance().GetFrequencyAccount(EProduceSceneType::ChipBubble, GameData::CompleteLevel() + 1);
    (void)account;
    // ShowFloatingBubble is a static action that may still be unset, so it is tested before the
    // call along with the panel that supplies the parent transform.
    if (fires && !IsOrganic() && homePagePanel.Get() != nullptr && ShowFloatingBubble) {
        ShowFloatingBubble(homePagePanel.Get()->transform());
    }
}

void UIManager_Wendrake::OnDestroy() {
    // If another page has already taken over instance, it must be left alone. The second test
    // covers a reference that already resolves to null while this page is being destroyed.
    if (instance.Get() == this || instance.Get() == nullptr) instance = {};
}

void UIManager_Wendrake::Start() {
    // 1. The skip button's picture in the device language.
    if (engine::GameObject* skip = SkipBtn.Get()) {
        if (auto* image = skip->GetComponent<engine::Image>()) {
            if (auto sprite = engine::Resources::Load<engine::Sprite>(Global::GetSp() + "btn_skip")) image->sprite = sprite;
        }
    }
    // 2.
    if (!OkSpinManager::Instance().isSwitch && !AppLuckManager::Instance().isSwitch) SetActive(AppluckBtn, false);
    // 3.
    AdProviderManager& ads = AdProviderManager::getInstance();
    if (!firstLogin) ads.showViewAd(AdStrategyConfig::SCENE_mrec_main, IAdViewPosition::CenterRight);
    // 4. The side menu starts closed.
    if (engine::Button* tank = FirstTank.Get()) {
        // This button's enabled state doubles as the menu-open flag that Update and MaskTap read,
        // so it and the image's raycastTarget are changed together here, in OpenSideMenu and in
        // MenuClosed.
        tank->SetEnabled(false);
        if (auto* image = tank->GetComponent<engine::Image>()) image->raycastTarget = false;
    }
    // 5, 6.
    BalanceReminders();
    LevelReminders();
    // 7.
    FirstRunGuides();
    // 8.
    if (Tips* tips = m_tipsObj.Get()) tips->PopTipsStack();
    // 9.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundClassify::BGMType::BGM, 0.5f);
    // 10.
    if (engine::Image* role = RoleBtnImage.Get()) {
        // Launcher numbers count from 0 but the pictures are named from 1, so number 0 loads
        // "Shop/1". If the load fails, the picture set in the scene stays.
        const std::string path = "Shop/" + engine::text::ToString(GameData::TankNumber() + 1);
        if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) role->sprite = sprite;
    }
    // 11.
    engine::Application::SetTargetFrameRate(60);
    // 12.
    if (!firstLogin) ads.showViewAd(AdStrategyConfig::SCENE_Banner, IAdViewPosition::BottomCenter);
    // 13.
    if (GameData::failCount() > 1 && GameData::CompleteLevel() != 0) SetActive(SkipBtn, true);
    // 14.
    BindButtons();
    // 15. Wait to start.
    DisableButton();
    // The buttons were switched off just before this; FirstStart gives them back after the wait
    // unless firstLogin is set, and starts the level in both cases.
    After(FIRST_WAIT_TIME, &UIManager_Wendrake::FirstStart);
    // 16.
    NewDayCheck();
    // 17.
    FlyGiftStep();
}

namespace {
constexpr float kMenuCloseSeconds = 0.5f;
constexpr float kWakeSeconds = 0.5f;
constexpr std::int32_t kRedeemHint = 6;
constexpr std::int32_t kNewDayTip = 12;

// The wake-up interstitial has no continuation.
void IgnoreClose(std::int32_t /*code*/) {}

void MainPageButton(std::string_view position) {
    engine::json::Json properties = engine::json::Json::object();
    properties["click_position"] = std::string(position);
    StatisticsUtils::statisics("main_page_Btn", properties);
}

// The handler is a template argument, so the delegate needs to capture just the page reference.
// The pressed object it receives is ignored.
template <void (UIManager_Wendrake::*Handler)()>
EventTriggerListener::VoidDelegate Bound(UIManager_Wendrake* page) {
    const engine::Ref<UIManager_Wendrake> self(page);
    return [self](engine::GameObject*) {
        if (auto* p = self.Get()) (p->*Handler)();
    };
}
}  // namespace

// Binding once is enough: SetTouches changes which images take touches and leaves these handlers
// attached.
void UIManager_Wendrake::BindButtons() {
    ButtonEvent::OnClick(ButtonBlank.Get(), Bound<&UIManager_Wendrake::OpenSideMenu>(this));
    ButtonEvent::OnClick(FirstMask.Get(), Bound<&UIManager_Wendrake::OpenSideMenu>(this));
    ButtonEvent::OnClick(SkipBtn.Get(), Bound<&UIManager_Wendrake::VideoToSkipLevel>(this), 1.0f);
    ButtonEvent::OnClick(AppluckBtn.Get(), Bound<&UIManager_Wendrake::OffersEntry>(this));
    ButtonEvent::OnClick(Mask.Get(), Bound<&UIManager_Wendrake::MaskTap>(this));
    ButtonEvent::OnClick(RedeemIcon.Get(), Bound<&UIManager_Wendrake::RedeemEntry>(this));
}

void UIManager_Wendrake::OpenSideMenu() {
    if (engine::Animation* clips = anima.Get()) clips->Play("ButtonBlankOutAnima");
    MainPageButton("telescopic_btn");
    // The value 0 means the play hint has not been given yet; FirstRunGuides writes 1 when it
    // gives it. This branch therefore serves a player who opens the menu before that point.
    if (GameData::IsFirstPlayGame() == 0) {
        Guide("redeem_entrance_guide");
        if (Tips* tips = m_tipsObj.Get()) tips->ShowCountNotHave(kRedeemHint);
    }
    if (engine::Button* tank = FirstTank.Get()) {
        tank->SetEnabled(true);
        if (auto* image = tank->GetComponent<engine::Image>()) image->raycastTarget = true;
    }
}

void UIManager_Wendrake::CloseButtonBlank() {
    if (engine::Animation* clips = anima.Get()) clips->Play("ButtonBlankInnerAnima");
    // FirstTank stays enabled until MenuClosed runs, so Update and MaskTap still treat the menu as
    // open during this half second.
    After(kMenuCloseSeconds, &UIManager_Wendrake::MenuClosed);
}

void UIManager_Wendrake::MenuClosed() {
    if (engine::Button* tank = FirstTank.Get()) {
        tank->SetEnabled(false);
        if (auto* image = tank->GetComponent<engine::Image>()) image->raycastTarget = false;
    }
}

void UIManager_Wendrake::ActiveTank(std::int32_t currentTank) {
    CurrTank = currentTank;
    if (engine::Image* role = RoleBtnImage.Get()) {
        const std::string path = "Shop/" + engine::text::ToString(currentTank + 1);
        if (auto sprite = engine::Resources::Load<engine::Sprite>(path)) {
            role->sprite = sprite;
        } else {
            // A missing picture leaves the old one on the role button, and the launcher below is
            // switched all the same.
            engine::Debug::LogWarning("UIManager_Wendrake.ActiveTank: no picture " + path);
        }
    }
    if (PlayerScript* launcher = PlayerScript::instance.Get()) launcher->ActiveTank(currentTank);
}

void UIManager_Wendrake::MaskTap() {
    // The test is for exactly 1, the value FirstRunGuides stores with the play hint, so taps
    // before that do nothing.
    if (GameData::IsFirstPlayGame() != 1) return;
    // The side menu's redeem entry: only while the menu is open.
    engine::Button* tank = FirstTank.Get();
    if (tank == nullptr || !tank->enabled()) return;
    MainPageButton("Redeem");
    GameData::SetCanPlayer(1);
    RedeemEntry();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PausePlaySound();
}

// The user type picks the exchange view. Any type other than "dollar" and "robux", such as
// "organic", opens nothing.
void UIManager_Wendrake::RedeemEntry() {
    UIManager* views = UIManager::Instance();
    if (views == nullptr) return;
    const std::string user = GameData::getUserType();
    if (user == "dollar") views->Show(UIManager::Views::UIExchangeView);
    if (user == "robux") views->Show(UIManager::Views::UIGameCurrencyExchangeView);
}

void UIManager_Wendrake::OffersEntry() {
    // With both providers switched on, OkSpin is opened and AppLuck is not reached.
    if (OkSpinManager::Instance().IsSwitch()) {
        OkSpinManager::Instance().OpenSpace();
    } else if (AppLuckManager::Instance().IsSwitch()) {
        AppLuckManager::Instance().ShowWeb();
    }
}

void UIManager_Wendrake::VideoToSkipLevel() {
    const engine::Ref<UIManager_Wendrake> self(this);
    // Nothing is granted at this point; the counters and the reload wait for the close code that
    // OnSkipClosed receives.
    AdProviderManager::getInstance().showInterstitialAd(AdStrategyConfig::SCENE_reward_skip, true,
                                                        [self](std::int32_t code) {
                                                            if (auto* page = self.Get()) page->OnSkipClosed(code);
                                                        });
}

void UIManager_Wendrake::OnSkipClosed(std::int32_t code) {
    // Code 1 alone grants the skip. Code 2 ends quietly and leaves the level and its counters as
    // they were.
    if (code == 2) return;
    if (code != 1) {
        // 0, and any code the ad layer does not define, means nothing was shown.
        if (code != 0) engine::Debug::LogError("UIManager_Wendrake.VideoToSkipLevel: close code " + std::to_string(code));
        engine::Debug::LogError("广告加载失败");
        return;
    }
    // The counter moves first, and the two statistics calls below rely on that: with 4 levels
    // complete the skip makes it 5, Result reports level 5 and Start announces level 6.
    GameData::SetCompleteLevel(GameData::CompleteLevel() + 1);
    GameData::SetDailyMission(GameData::DailyMission() + 1);
    GameData::SetFlyGiftLevel(GameData::FlyGiftLevel() + 1);
    LevelStatistics::Result(GameData::CompleteLevel(), true);
    LevelStatistics::Start(GameData::CompleteLevel() + 1, "skip_level");
    GLOBALS_Wendrake::isGameLevelPassed = true;
    NextLevelGame();
    // The reload lands after this handler returns, so these writes are made.
    GameData::SetfailCount(0);
    SetActive(SkipBtn, false);
    GameData::SetVideoCount(GameData::VideoCount() + 1);
}

void UIManager_Wendrake::NewDayCheck() {
    // The shared day rule; the tip is this page's own, for a date that changed while the game ran.
    const std::int32_t dayBefore = GameData::GameDay();
    if (TimeTool::Instance().CountNewDay() && dayBefore != 0) {
        GameConfigController::Instance().PushTips(kNewDayTip);
    }
}

void UIManager_Wendrake::Update() {
    // The back key is ignored until the play hint has been given, because IsFirstPlayGame is still
    // 0 up to then.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && GameData::IsFirstPlayGame() != 0) {
        engine::Time::SetTimeScale(0.0f);
        if (UIManager* views = UIManager::Instance()) views->Show(UIManager::Views::UIExitPanel);
    }
    engine::Button* tank = FirstTank.Get();
    if (tank == nullptr || !tank->enabled() || !engine::Input::GetMouseButton(0)) return;
    Tips* tips = Tips::ins.Get();
    engine::GameObject* inner = tips != nullptr ? tips->InteriorMask.Get() : nullptr;
    // While the tips' InteriorMask is showing, a held pointer does not close the menu, so a touch
    // on that mask leaves the menu open.
    if (inner != nullptr && inner->activeInHierarchy()) return;
    CloseButtonBlank();
}

void UIManager_Wendrake::OnApplicationFocus(bool focused) {
    if (!focused) {
        isInBackground = true;
        return;
    }
    if (UIManager* views = UIManager::Instance()) {
        using V = UIManager::Views;
        for (V view : {V::UIExchangeView, V::UIGameCurrencyExchangeView, V::UIGiftView, V::UISkinChangeView,
                       V::ShopPanel, V::UISettingsView}) {
            // With one of these views open no wake-up step is scheduled and isInBackground stays
            // true, so the next focus gain that finds them closed still counts as a return from
            // the background.
            if (views->View_ActiveSelf(view)) return;
        }
    }
    After(kWakeSeconds, &UIManager_Wendrake::WakeUp);
}

void UIManager_Wendrake::WakeUp() {
    AdProviderManager& ads = AdProviderManager::getInstance();
    // The flag keeps a focus gain without an earlier loss from bringing up an ad. When
    // isShowAdIn5s holds the ad back, the flag is still cleared below, so that return is not made
    // up for later.
    if (isInBackground && !ads.isShowAdIn5s()) ads.showInterstitialAd(AdStrategyConfig::SCENE_inter_wake, true, &IgnoreClose);
    isInBackground = false;
}

void UIManager_Wendrake::FirstStart() {
    // While firstLogin is set the buttons stay off, although the level starts; they come back when
    // EnableButton is called, which the play loop can do through its link.
    if (!firstLogin) EnableButton();
    PlayButton();
}

void UIManager_Wendrake::BalanceReminders() {
    const std::string userType = GameData::getUserType();
    if (userType != "robux" && userType != "dollar") return;
    const engine::Decimal threshold(GameData::CurrentMinimumThreshold());
    // The threshold is the divisor below, so a zero one ends the step before the division.
    if (threshold.IsZero()) return;
    const engine::Decimal balance = userType == "robux" ? GameData::Diamond() : GameData::Cash();
    // The share is a ratio, not a percentage: a balance of 40 against a threshold of 50 gives 0.8,
    // and Tip_value is compared on that scale.
    const engine::Decimal share = balance / threshold;
    GameConfigController& config = GameConfigController::Instance();
    const auto rows = config.reminder_set.Rows();
    // InitialValue is a saved cursor, so a reminder already pushed is not repeated. From cursor 3
    // with share 0.8 and tip values 0.5, 0.7 and 0.9 in rows 3 to 5, rows 3 and 4 are pushed and 5
    // is saved. An unmet row does not end the loop, so the values need to rise with the id;
    // otherwise a later match moves the cursor past it.
    for (std::int32_t id = GameData::InitialValue(); id <= kLastBalanceReminder; ++id) {
        // The range test has to come before the indexing, as the cursor is a saved number and the
        // table may be shorter than the limit. Empty rows are skipped without moving the cursor.
        if (id < 0 || id >= static_cast<std::int32_t>(rows.size()) || !rows[static_cast<std::size_t>(id)]) continue;
        const auto value = engine::Decimal::TryFromFloat(rows[static_cast<std::size_t>(id)]->Tip_value);
        if (value && share >= *value) {
            config.PushTips(id, userType);
            GameData::SetInitialValue(id + 1);
        }
    }
}

void UIManager_Wendrake::LevelReminders() {
    if (GameData::getUserType() != "robux") return;
    const std::int32_t redeem = GameData::LevelRedeem();
    // Integer division counts whole steps of levels: 12 levels complete with LevelRedeem 5 gives
    // 2, and it becomes 3 at level 15. A LevelRedeem of 0 counts as no steps instead of dividing
    // by zero.
    const std::int32_t reached = redeem == 0 ? 0 : GameData::CompleteLevel() / redeem;
    GameConfigController& config = GameConfigController::Instance();
    const auto rows = config.reminder_set.Rows();
    // This works like the balance loop but with LevlCount as its cursor, so the two kinds of
    // reminder advance independently.
    for (std::int32_t id = GameData::LevlCount(); id <= kLastLevelReminder; ++id) {
        if (id < 0 || id >= static_cast<std::int32_t>(rows.size()) || !rows[static_cast<std::size_t>(id)]) continue;
        if (rows[static_cast<std::size_t>(id)]->Tip_value <= static_cast<float>(reached)) {
            config.PushTips(id);
            GameData::SetLevlCount(id + 1);
        }
    }
}

void UIManager_Wendrake::FirstRunGuides() {
    // The early return leaves IsFirstPlayGame at 0, so a second run can still reach the play hint,
    // provided IsFristOpenEnvelope is non-zero by then. An organic player passes straight to the
    // hint on the first run.
    if (GameData::IsFristOpenEnvelope() == 0 && !IsOrganic()) {
        Guide("guide_gift");
        if (UIManager* views = UIManager::Instance()) views->Show(UIManager::Views::UILoginCoverView);
        return;
    }
    if (GameData::IsFirstPlayGame() != 0) return;
    Guide("play_guide");
    if (Tips* tips = m_tipsObj.Get()) tips->ShowCountNotHave(4);
    // Storing 1 makes the hint a one-time step, and it also unlocks the back key in Update and the
    // redeem tap in MaskTap.
    GameData::SetIsFirstPlayGame(1);
    GameData::SetCanPlayer(1);
}

void UIManager_Wendrake::FlyGiftStep() {
    const auto [fires, account] =
        GameConfigController::Instance().GetFrequencyAccount(EProduceSceneType::FlyGift, GameData::CompleteLevel() + 1);
    (void)account;
    if (!fires || IsOrganic() || FlyGift.Get() == nullptr) return;
    FlyGift.Get()->SetActive(true);
    PlayEffect(SoundClassify::NormalType::ballonoccur);
    After(kFlyGiftSeconds, &UIManager_Wendrake::HideFlyGift);
}

void UIManager_Wendrake::HideFlyGift() { SetActive(FlyGift, false); }

void UIManager_Wendrake::PlayButton() {
    // These are static values that a new page does not reset by itself, so they are cleared before
    // StartPlay.
    GLOBALS_Wendrake::currentStackNo = 0;
    GLOBALS_Wendrake::_isGameContinue = false;
    // Just the very first level is announced here; NoPopup and OnSkipClosed announce the following
    // level before they reload the scene.
    if (GameData::CompleteLevel() == 0) LevelStatistics::Start(1, "new_user");
    if (GameManager_Wendrake* game = GameManager_Wendrake::instance.Get()) game->StartPlay();
}

void UIManager_Wendrake::LevelSuccess() {
    auto record = std::make_shared<LevelResult>();
    GameManager_Wendrake* game = GameManager_Wendrake::instance.Get();
    // The game manager is told before the counters move, so during this call CompleteLevel() + 1
    // is still the level being won.
    if (game != nullptr) game->LevelSuccess();
    GameData::SetfailCount(0);
    GameData::SetCompleteLevel(GameData::CompleteLevel() + 1);
    GameData::SetDailyMission(GameData::DailyMission() + 1);
    GameData::SetFlyGiftLevel(GameData::FlyGiftLevel() + 1);
    // RewardRouting sets this back to false when it runs, NEXT_WAIT_TIME later.
    if (AnimatorEvent* relay = AnimatorEvent::ins.Get()) relay->isAllow = true;
    GLOBALS_Wendrake::isGameLevelPassed = true;
    GLOBALS_Wendrake::_isGameStarted = false;
    PlayEffect(SoundClassify::NormalType::sucess);
    PlayEffect(SoundClassify::NormalType::role_sound);
    // Without a game manager the record keeps its default scene, DiamondTower, which then decides
    // the panels in the routing.
    if (game != nullptr) record->gameScene = game->GetGameScene();
    // Read after the increment, this is the level just won: 6 complete before the win gives 7. The
    // result statistic and both reward lookups use it.
    const std::int32_t level = GameData::CompleteLevel();
    LevelStatistics::Result(level, true);
    GameConfigController& config = GameConfigController::Instance();
    std::tie(record->isTriggerLevelSuccess, record->accountLevelSuccess) =
        config.GetFrequencyAccount(EProduceSceneType::LevelSuccess, level);
    std::tie(record->isTriggerLevelProgressAward, record->accountProgressAward) =
        config.GetFrequencyAccount(EProduceSceneType::ProgressAward, level);
    const engine::Ref<UIManager_Wendrake> self(this);
    // The action is stored inside the record itself, so capturing the shared pointer would make
    // the record own itself and it would not be freed.
    std::weak_ptr<LevelResult> weak = record;
    record->progressAwardView = [self, weak] {
        auto* page = self.Get();
        auto r = weak.lock();
        if (page != nullptr && r != nullptr) page->RunRoute(std::make_shared<RewardRoute>(ProgressRoute(*r)), 0);
    };
    levelResult = record;
    if (TimeSys* timers = TimeSys::Instance()) {
        // The timer step holds the record by shared pointer, so it routes this win's data even if
        // levelResult is replaced in the meantime.
        timers->AddTimerTask(NEXT_WAIT_TIME, [self, record] {
            if (auto* page = self.Get()) page->RewardRouting(record);
        });
    }
}

// The caller must have checked isTriggerLevelProgressAward, as the account alone is looked at
// here. An account other than 1 or 2 gives no popup and an automatic next level.
UIManager_Wendrake::RewardRoute UIManager_Wendrake::ProgressRoute(const LevelResult& record) {
    switch (record.accountProgressAward) {
        case 2:
            return {{UIManager::Views::ChestBoxPanel}, false};
        case 1:
            return {{record.gameScene == EGameScene::DiamondTower ? UIManager::Views::NormalRewardPanel
                                                                  : UIManager::Views::CarouselCheckout},
                    false};
        default:
            return {{}, true};
    }
}

UIManager_Wendrake::RewardRoute UIManager_Wendrake::Route(bool organic, const LevelResult& record) {
    if (organic) {
        // The progress-award row opens the chest whatever its account says.
        if (record.isTriggerLevelProgressAward) return {{UIManager::Views::ChestBoxPanel}, false};
        return {{}, true};
    }
    if (record.isTriggerLevelSuccess) {
        RewardRoute route;
        switch (record.accountLevelSuccess) {
            case 2:
                route.popups.push_back(UIManager::Views::ChestBoxPanel);
                break;
            case 1:
                // Here Carousel is the special case and other scenes get NormalRewardPanel,
                // whereas ProgressRoute singles out DiamondTower and sends other scenes to
                // CarouselCheckout. A new EGameScene value would therefore fall on different sides
                // in the two places.
                route.popups.push_back(record.gameScene == EGameScene::Carousel ? UIManager::Views::CarouselCheckout
                                                                                : UIManager::Views::NormalRewardPanel);
                break;
            default:
                // This return also leaves out the progress award, even when its row fired.
                return {{}, true};
        }
        // The progress popups follow the success popup. In a Carousel level with success account 1
        // and progress account 2 the route is CarouselCheckout, then ChestBoxPanel, with
        // autoNextLevel false. With progress account 0 just the first popup remains, but
        // autoNextLevel turns true.
        if (record.isTriggerLevelProgressAward) {
            const RewardRoute progress = ProgressRoute(record);
            route.popups.insert(route.popups.end(), progress.popups.begin(), progress.popups.end());
            route.autoNextLevel = progress.autoNextLevel;
        }
        return route;
    }
    if (record.isTriggerLevelProgressAward) return ProgressRoute(record);
    return {{}, true};
}

void UIManager_Wendrake::RewardRouting(const std::shared_ptr<LevelResult>& record) {
    if (AnimatorEvent* relay = AnimatorEvent::ins.Get()) relay->isAllow = false;
    RunRoute(std::make_shared<RewardRoute>(Route(IsOrganic(), *record)), 0);
}

void UIManager_Wendrake::RunRoute(const std::shared_ptr<RewardRoute>& route, std::size_t index) {
    // An empty route ends here at once with index 0; a route of two popups arrives with index 2,
    // after the second one's continuation has run.
    if (index >= route->popups.size()) {
        if (route->autoNextLevel) {
            NoPopup();
        } else {
            NextLevelGame();
        }
        return;
    }
    const engine::Ref<UIManager_Wendrake> self(this);
    // The continuation shares ownership of the route, which keeps the list alive while a popup is
    // open and RunRoute has already returned.
    Tsrn::Action<> next = [self, route, index] {
        if (auto* page = self.Get()) page->RunRoute(route, index + 1);
    };
    const UIManager::Views view = route->popups[index];
    if (UIManager* views = UIManager::Instance()) {
        // The action is moved away here, so the return after it must stay: the call at the end
        // would otherwise use a moved-from action.
        views->ShowWithNext(view, std::move(next));
        return;
    }
    // No view manager in the scene: nothing can show the popup, so the level goes straight on.
    engine::Debug::LogError("UIManager_Wendrake: no view manager for " + std::string(UIManager::ViewName(view)));
    next();
}

void UIManager_Wendrake::NoPopup() {
    LevelStatistics::Start(GameData::CompleteLevel() + 1, "auto_nextlevel");
    NextLevelGame();
}

void UIManager_Wendrake::ShowRevivePopUp() { ProjectileScript::GameOverScreen(); }

void UIManager_Wendrake::SetTouches(bool on) {
    // AppluckBtn, Mask and FirstMask are not in this list, so their touches are left unchanged.
    for (const auto* button : {&RoleBtn, &SettingBtn, &ButtonBlank, &SkipBtn, &RedeemIcon}) SetTakesTouches(*button, on);
    // The masks are the inverse of the touches and show while the buttons are off. For organic
    // users ButtonBlankMak and RateUsButtonMask are not changed at all.
    SetActive(SettingMask, !on);
    if (!IsOrganic()) {
        SetActive(ButtonBlankMak, !on);
        SetActive(RateUsButtonMask, !on);
    }
    SetActive(RoleButtonMask, !on);
}

void UIManager_Wendrake::DisableButton() { SetTouches(false); }

void UIManager_Wendrake::EnableButton() {
    if (!IsAlive()) return;
    SetTouches(true);
}

void UIManager_Wendrake::NextLevelGame() {
    // Loading the active scene by its own name creates a fresh page, which reads its progress from
    // GameData again; counters therefore have to be written before the reload lands.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void UIManager_Wendrake::After(float seconds, void (UIManager_Wendrake::*step)()) {
    TimeSys* timers = TimeSys::Instance();
    // Without a timer service the step is dropped, not run at once. No handle is given back
    // either, so a queued step cannot be withdrawn and two calls run it twice; steps passed here
    // have to bear that.
    if (timers == nullptr) return;
    const engine::Ref<UIManager_Wendrake> self(this);
    timers->AddTimerTask(seconds, [self, step] {
        if (auto* page = self.Get()) (page->*step)();
    });
}

// Each Ref member set by the scene is listed here, and a new one has to be added too, since the
// visitor sees just what it is handed. The static instance is not part of the list.
void UIManager_Wendrake::VisitRefs(engine::RefVisitor& visitor) {
    visitor(reviveBtn, homePagePanel, ButtonBlank, m_tipsObj, SettingBtn, RoleBtn, SkipBtn, AppluckBtn, totalStackText,
            ChestBoxAppearClip, OpenChestBoxClip, SlotingClip, slotrewardClip, slotstart, FlyGift, anima, FirstTank,
            Mask, RedeemIcon, FirstMask, SettingMask, ButtonBlankMak, RateUsButtonMask, RoleButtonMask, RoleBtnImage);
}
