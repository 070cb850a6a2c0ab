/*
 * Connects the play loop's hooks to a minimal level cycle. Awake installs the hooks, Start settles
 * the first-run flags and schedules the start of play, and the win and fail hooks schedule a scene
 * load through TimeSys. Delayed work holds a Ref to the component and does nothing once that
 * component is gone.
 */
#include "app/LevelCycleStandIn.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/ProjectileScript.h"
#include "state/GameData.h"
#include "state/TimeSys.h"

namespace {

class LevelCycleStandIn : public engine::MonoBehaviour {
public:
    void Awake() override {
        // The hooks are stored outside this component, so they hold a Ref and check it instead of
        // keeping a bare pointer.
        engine::Ref<LevelCycleStandIn> self(this);
        PlayLoopLinks& links = PlayLoopLinks::Current();
        links.LevelSuccess = [self] {
            if (LevelCycleStandIn* page = self.Get()) page->LevelSuccess();
        };
        // No revive is offered here; the request leads straight to the game over screen.
        links.ShowRevivePopUp = [] { ProjectileScript::GameOverScreen(); };
        links.ShowView = [self](std::string_view view) {
            if (view != "GameOverPanel") return;
            if (LevelCycleStandIn* page = self.Get()) page->RestartLater();
        };
        links.SetStackText = [](const std::string& text) {
            if (engine::TextMesh* counter = Counter()) counter->text = text;
        };
        links.ShowStackText = [](bool shown) {
            if (engine::TextMesh* counter = Counter()) counter->gameObject()->SetActive(shown);
        };
    }

    void Start() override {
        // The first-run step of the main page: a new player of another type than "organic" meets the welcome
        // envelope first, which this stand-in takes as opened at once; then the player may fire.
        if (GameData::IsFristOpenEnvelope() == 0 && GameData::getUserType() != "organic") {
            GameData::SetIsFristOpenEnvelope(1);
        }
        // Setting the flag inside the test makes this a one-time grant of the right to fire.
        if (GameData::IsFirstPlayGame() == 0) {
            GameData::SetIsFirstPlayGame(1);
            GameData::SetCanPlayer(1);
        }
        engine::Ref<LevelCycleStandIn> self(this);
        Later(1.0f, [self] {
            if (self.Get() == nullptr) return;
            // Reset ahead of StartPlay, so play begins from stack 0 and not as a continued game.
            GLOBALS_Wendrake::currentStackNo = 0;
            GLOBALS_Wendrake::_isGameContinue = false;
            if (GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get()) controller->StartPlay();
        });
    }

private:
    static engine::TextMesh* Counter() {
        engine::GameObject* object = engine::GameObject::Find("TotalStackText");
        if (object == nullptr) {
            // Find skips inactive objects; the counter may be hidden.
            for (const auto& root : engine::World::Current().roots()) {
                // ShowStackText(true) depends on this search, since the counter it must show is
                // inactive at that moment. Only root objects are looked at, so the counter has to
                // stay a root.
                if (root->IsAlive() && root->name() == "TotalStackText") object = root.get();
            }
        }
        return object != nullptr ? object->GetComponent<engine::TextMesh>() : nullptr;
    }

    template <class F>
    static void Later(float seconds, F action) {
        // Without a TimeSys instance the action is dropped, not run at once.
        if (TimeSys* timers = TimeSys::Instance()) timers->AddTimerTask(seconds, action);
    }

    void LevelSuccess() {
        // A repeated call would otherwise count the level twice and schedule a second load.
        if (GLOBALS_Wendrake::isGameLevelPassed) return;
        GLOBALS_Wendrake::isGameLevelPassed = true;
        GLOBALS_Wendrake::_isGameStarted = false;
        // Progress is raised before the load, so the reloaded scene finds the next level: a count
        // of 4 becomes 5.
        GameData::SetCompleteLevel(GameData::CompleteLevel() + 1);
        if (GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get()) controller->LevelSuccess();
        engine::Ref<LevelCycleStandIn> self(this);
        Later(2.1f, [self] {
            if (self.Get() != nullptr) engine::SceneManager::LoadScene(kGameSceneName);
        });
    }

    void RestartLater() {
        engine::Ref<LevelCycleStandIn> self(this);
        Later(1.0f, [self] {
            if (self.Get() == nullptr) return;
            // These globals outlive the scene, so they are set by hand before loading. The
            // completed-level count is left alone, which brings the same level back.
            GLOBALS_Wendrake::_isGameReStarted = true;
            GLOBALS_Wendrake::currentScore = 0;
            GLOBALS_Wendrake::remainStackBlock = 0;
            GLOBALS_Wendrake::currentStackNo = 0;
            engine::SceneManager::LoadScene(kGameSceneName);
        });
    }
};

}  // namespace

void AddLevelCycleStandIn(const GameSceneCanvas& canvas) {
    engine::GameObject* host = engine::GameObject::Create("LevelCycle");
    (void)canvas;
    host->AddComponent<LevelCycleStandIn>();
}
