#pragma once
// The level-fail panel (view GameOverPanel): restart after an interstitial, or revive after a rewarded video, which
// keeps the running score. Either choice restarts play and reloads the game scene 0.1 s of real time later. The
// children of its template are named as the fields below. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UIGameOver : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplatePath = "UIView/GameOverPanel";

    engine::Ref<engine::GameObject> ShareButton;
    engine::Ref<engine::GameObject> ReviveBtn_WatchVideo;
    engine::Ref<engine::GameObject> RestartButton;
    engine::Ref<engine::GameObject> WatchVideoImage;
    bool IsDoubleShow = false;  // a revive video was asked for from this panel
    engine::Ref<engine::Text> Lv;
    engine::Ref<engine::Text> Score;
    engine::Ref<engine::Text> BestScore;
    engine::Ref<engine::Text> BestScoreTxt;
    engine::Ref<engine::Text> ScoreTxt;
    engine::Ref<engine::Text> BtnTxt;
    engine::Ref<engine::Text> Titel;
    engine::Ref<engine::Text> NOBtnTxt;
    bool IsWatch = false;  // the revive video was watched

    // Captions, the video icon, the wiring and the level and scores.
    void Start() override;
    // Unless a revive was watched, the running score is lost.
    void OnDisable() override;

    void RestartGame(engine::GameObject* ob);
    void ReviveGame(engine::GameObject* ob);
    void ShareGame(engine::GameObject* ob);

    // Builds the panel's template (registered under kTemplatePath by RegisterTemplate).
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate();

    void VisitRefs(engine::RefVisitor& visitor) override {
        visitor(ShareButton, ReviveBtn_WatchVideo, RestartButton, WatchVideoImage, Lv, Score, BestScore, BestScoreTxt,
                ScoreTxt, BtnTxt, Titel, NOBtnTxt);
    }

private:
    // The reports both choices send first.
    void Report(const char* userChoice);
    // Play restarts and the scene reloads; `keepScore` for a watched revive.
    void Restart(bool keepScore);
    void OnReviveClosed(std::int32_t code);
};
