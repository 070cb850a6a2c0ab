/*
 * Runs the fail panel: Start fills the texts and wires the buttons, and the restart and revive
 * handlers first report, then ask for an ad and act in its close callback. Both routes lead to
 * Restart, the revive one only on close code 1; it resets the global play state, hides the panel,
 * starts play and schedules the scene reload. IsWatch links the revive route to OnDisable and
 * decides whether the saved total score survives. Callbacks hold a Ref, since the panel may be
 * gone when they run.
 */
#include "ui/meta/UIGameOver.h"

#include <string>

#include "ads/AdProviderManager.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/PlayerData.h"
#include "state/TimeSys.h"
#include "ui/main/LevelStatistics.h"
#include "ui/main/UIManager.h"
#include "ui/meta/ButtonEvent.h"

namespace {

constexpr float kReloadSeconds = 0.1f;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

// The handler is a template argument, so the closure stores only the Ref, and a tap after the
// panel is gone does nothing.
template <void (UIGameOver::*Handler)(engine::GameObject*)>
EventTriggerListener::VoidDelegate Bound(UIGameOver* panel) {
    const engine::Ref<UIGameOver> self(panel);
    return [self](engine::GameObject* go) {
        if (auto* p = self.Get()) (p->*Handler)(go);
    };
}

void ReloadActiveScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name); }

// The task uses nothing of the panel, so it does not depend on the panel still existing. Without a
// timer service the reload happens at once.
void ReloadSoon() {
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(kReloadSeconds, &ReloadActiveScene);
    } else {
        ReloadActiveScene();
    }
}

}  // namespace

void UIGameOver::Start() {
    SetText(Titel, Global::GetText(87));
    SetText(NOBtnTxt, Global::GetText(89));
    SetText(BestScoreTxt, Global::GetText(88));
    SetText(ScoreTxt, Global::GetText(28));
    SetText(BtnTxt, Global::GetText(89));

    // With a video to offer, the icon and BtnTxt show; otherwise NOBtnTxt takes the caption's
    // place.
    const bool video = AdProviderManager::getInstance().needShowAd(AdStrategyConfig::SCENE_reward_levelfail_continue);
    if (engine::GameObject* icon = WatchVideoImage.Get()) icon->SetActive(video);
    SetShown(BtnTxt, video);
    SetShown(NOBtnTxt, !video);

    ButtonEvent::OnClick(RestartButton.Get(), Bound<&UIGameOver::RestartGame>(this), 1.0f);
    ButtonEvent::OnClick(ShareButton.Get(), Bound<&UIGameOver::ShareGame>(this));
    ButtonEvent::OnClick(ReviveBtn_WatchVideo.Get(), Bound<&UIGameOver::ReviveGame>(this), 1.0f, true);

    // The level being played is one past the completed count: 4 completed shows 5.
    SetText(Lv, engine::text::ToString(GameData::CompleteLevel() + 1));
    SetText(Score, engine::text::ToString(GameData::TotalScore()));
    SetText(BestScore, engine::text::ToString(GameData::RecordHigh()));
    IsWatch = false;
}

void UIGameOver::OnDisable() {
    if (!IsWatch) GameData::SetTotalScore(0);
}

// Reports the failed attempt before GameStartDur moves to now, then opens a new attempt at the
// same level.
void UIGameOver::Report(const char* userChoice) {
    const std::int32_t level = GameData::CompleteLevel() + 1;
    LevelStatistics::Result(level, false);
    PlayerData::GameStartDur = engine::DateTime::Now();
    LevelStatistics::Start(level, "levelfail_restart");
    engine::json::Json choice = engine::json::Json::object();
    choice["user_choice"] = userChoice;
    StatisticsUtils::statisics("level_fail_btn", choice);
}

void UIGameOver::Restart(bool keepScore) {
    GLOBALS_Wendrake::_isGameReStarted = true;
    GLOBALS_Wendrake::remainStackBlock = 0;
    GLOBALS_Wendrake::currentStackNo = 0;
    // This is the running score in the globals; the saved total is cleared separately in
    // OnDisable.
    if (!keepScore) GLOBALS_Wendrake::currentScore = 0;
    if (UIManager* views = UIManager::Instance()) views->Hid(UIManager::Views::GameOverPanel);
    if (GameManager_Wendrake* game = GameManager_Wendrake::instance.Get()) game->StartPlay();
    ReloadSoon();
}

void UIGameOver::RestartGame(engine::GameObject* /*ob*/) {
    Report("restart");
    const engine::Ref<UIGameOver> self(this);
    AdProviderManager::getInstance().showInterstitialAd(
        AdStrategyConfig::SCENE_inter_levelfail_restart, true, [self](std::int32_t /*code*/) {
            // Whatever the ad did, the level restarts.
            if (auto* panel = self.Get()) panel->Restart(false);
            // Outside the panel check, so these two values are reset even when the panel is gone.
            engine::Prefs::SetInt("ChestBoxScore", 0);
            engine::Prefs::SetInt("OpenScoreChestCount", 0);
        });
}

void UIGameOver::ReviveGame(engine::GameObject* /*ob*/) {
    Report("continue");
    const engine::Ref<UIGameOver> self(this);
    // True while IsDoubleShow is unset; the first request sets it, so later taps pass false.
    const bool isNewCall = !IsDoubleShow;
    IsDoubleShow = true;
    AdProviderManager::getInstance().showInterstitialAd(
        AdStrategyConfig::SCENE_reward_levelfail_continue, isNewCall, [self](std::int32_t code) {
            if (auto* panel = self.Get()) panel->OnReviveClosed(code);
        });
}

void UIGameOver::OnReviveClosed(std::int32_t code) {
    // Only code 1 goes on to the revive. Code 2 leaves the panel up with nothing logged.
    if (code == 2) return;
    if (code != 1) {
        // 0, and any code the ad layer does not define, means nothing was shown: the panel stays.
        if (code != 0) engine::Debug::LogError("UIGameOver.ReviveGame: close code " + engine::text::ToString(code));
        engine::Debug::LogError("广告加载失败");
        return;
    }
    // Must precede Restart, which hides the panel: OnDisable zeroes the saved total while this is
    // false.
    IsWatch = true;
    Restart(true);
    GameData::SetfailCount(GameData::failCount() + 1);
    GameData::SetVideoCount(GameData::VideoCount() + 1);
}

void UIGameOver::ShareGame(engine::GameObject* /*ob*/) {}
