#pragma once
// The game scene's main page and the cycle of one level. Every next level, retry and revive reloads the scene, so one
// controller lives for exactly one level:
//   1. created: "main_page_show"; enabled: the floating gift bubble when its reward row fires;
//   2. first frame (scene start): skip picture, ad views, balance and level reminders, first-run guides, the tip
//      stack, music, launcher picture, frame rate, skip button, buttons disabled, flying gift;
//   3. FIRST_WAIT_TIME later: the level starts (`PlayButton`), buttons enabled unless the first-play hint holds them;
//   4. a win (`LevelSuccess`): counters, "level_result", then NEXT_WAIT_TIME later the reward routing, which opens a
//      popup whose continuation goes on to the next level, or goes straight on (`NextLevelGame`, a scene reload);
//   5. a loss (`ShowRevivePopUp`): the play loop's level-fail screen opens the level-fail panel.
// Delayed steps run on the timer service and do nothing once this controller is gone. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "framework/Delegates.h"
#include "gameplay/LevelConfig.h"
#include "state/Tips.h"
#include "ui/main/UIManager.h"

class UIManager_Wendrake : public engine::MonoBehaviour {
public:
    inline static engine::Ref<UIManager_Wendrake> instance;

    // --- set by the scene ---
    engine::Ref<engine::GameObject> reviveBtn;  // starts hidden and stays so
    engine::Ref<engine::GameObject> homePagePanel;
    engine::Ref<engine::GameObject> ButtonBlank;
    engine::Ref<Tips> m_tipsObj;
    // Buttons: objects with an image that takes touches.
    engine::Ref<engine::GameObject> SettingBtn;
    engine::Ref<engine::GameObject> RoleBtn;
    engine::Ref<engine::GameObject> SkipBtn;
    engine::Ref<engine::GameObject> AppluckBtn;
    engine::Ref<engine::TextMesh> totalStackText;  // remaining tower blocks, written by the play loop
    engine::Ref<engine::AudioSource> ChestBoxAppearClip;
    engine::Ref<engine::AudioSource> OpenChestBoxClip;
    engine::Ref<engine::AudioSource> SlotingClip;
    engine::Ref<engine::AudioSource> slotrewardClip;
    engine::Ref<engine::AudioSource> slotstart;
    engine::Ref<engine::GameObject> FlyGift;
    engine::Ref<engine::Animation> anima;
    bool firstLogin = false;
    std::int32_t CurrTank = 0;
    engine::Ref<engine::Button> FirstTank;  // enabled exactly while the side menu is open
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> RedeemIcon;
    engine::Ref<engine::GameObject> FirstMask;
    engine::Ref<engine::GameObject> SettingMask;
    engine::Ref<engine::GameObject> ButtonBlankMak;
    engine::Ref<engine::GameObject> RateUsButtonMask;
    engine::Ref<engine::GameObject> RoleButtonMask;
    inline static float FIRST_WAIT_TIME = 1.0f;  // seconds from scene start to the level start
    inline static float NEXT_WAIT_TIME = 2.1f;   // seconds from a won level to the reward routing
    engine::Ref<engine::Image> RoleBtnImage;
    bool isInBackground = false;

    // Made by each LevelSuccess and read by its two delayed steps.
    struct LevelResult {
        std::int32_t accountLevelSuccess = 0;
        bool isTriggerLevelSuccess = false;
        std::int32_t accountProgressAward = 0;
        bool isTriggerLevelProgressAward = false;
        EGameScene gameScene = EGameScene::DiamondTower;
        Tsrn::Action<> progressAwardView;
    };
    std::shared_ptr<LevelResult> levelResult;  // the last won level's record

    // What the reward routing does after a win: the popups in the order they open (each one's continuation opens
    // the next), then the next level, announced as "auto_nextlevel" when the routing ends without a popup of its own.
    struct RewardRoute {
        std::vector<UIManager::Views> popups;
        bool autoNextLevel = false;
        bool operator==(const RewardRoute&) const = default;
    };
    static RewardRoute Route(bool organic, const LevelResult& record);
    // The progress-award step alone.
    static RewardRoute ProgressRoute(const LevelResult& record);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the level.
    void PlayButton();
    // The play loop's win entry.
    void LevelSuccess();
    // The play loop's fail entry: its level-fail screen.
    void ShowRevivePopUp();
    void DisableButton();
    void EnableButton();
    // Closes the side menu: its closing clip, and 0.5 s later the menu state off and its image taking no touches.
    void CloseButtonBlank();
    // The launcher model `currentTank` (from 0): the role button's picture and the play loop's launcher.
    void ActiveTank(std::int32_t currentTank);
    // The home-page buttons' handlers (bound at scene start).
    void OpenSideMenu();
    void VideoToSkipLevel();
    void MaskTap();
    void RedeemEntry();
    void OffersEntry();

    // Every frame: the back key opens the exit panel (time stopped); a held pointer closes an open side menu.
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    // Reloads the active scene.
    void NextLevelGame();

    // The gift fragments' floating bubble under `parent` (the economy brings it; until then nothing shows).
    inline static Tsrn::Action<engine::Transform*> ShowFloatingBubble;
    // The first-run step of the main page: the welcome envelope for a new non-organic player, else (once) the play
    // hint and the first shot. The envelope's close runs it again.
    void FirstRunGuides();
    void VisitRefs(engine::RefVisitor& visitor) override;

private:
    void BalanceReminders();
    void LevelReminders();
    void FlyGiftStep();
    void FirstStart();
    void HideFlyGift();
    void RewardRouting(const std::shared_ptr<LevelResult>& record);
    // Opens popup `index` of the route with the rest as its continuation; past the last, the next level.
    void RunRoute(const std::shared_ptr<RewardRoute>& route, std::size_t index);
    void NoPopup();
    // Runs `step` on this controller after `seconds` of the timer service, unless the controller is gone by then.
    void After(float seconds, void (UIManager_Wendrake::*step)());
    void SetTouches(bool on);
    void BindButtons();
    void NewDayCheck();
    void OnSkipClosed(std::int32_t code);
    void WakeUp();
    void MenuClosed();
};
