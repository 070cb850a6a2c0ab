#pragma once
// The main page and the level-fail panel as the game scene carries them. A scene builder calls AddMainPageObjects
// once, with the scene's "Canvas" and its home page when it made them (else they are made here); it adds
// "EventSystem" (unless one exists), "UIManager" with the view manager, the main page on "Canvas" (the home page's
// buttons and masks, the skip and revive buttons, the flying gift, the tips, the chest-progress display), the kept
// music holder "BGMManager", and the sound manager on "Global" when that has none; it takes the scene's 3D counter
// "TotalStackText" (made when missing) and registers the level-fail panel's template "UIView/GameOverPanel".
#include "engine/core/GameObject.h"

class UIManager;
class UIManager_Wendrake;
class Tips;

struct MainPageObjects {
    engine::GameObject* canvas = nullptr;  // "Canvas"
    UIManager_Wendrake* page = nullptr;    // on "Canvas"
    UIManager* views = nullptr;            // on "UIManager"
    Tips* tips = nullptr;
};

MainPageObjects AddMainPageObjects(engine::GameObject* canvas = nullptr, engine::GameObject* homePage = nullptr);

// Adds AddMainPageObjects to the game scene's builders (once per process), so every load of "wendrake_scene" carries
// the main page in place of the play loop's stand-in.
void RegisterMainPage();

// The level-fail panel's template, built in code; AddMainPageObjects registers it too.
void RegisterGameOverPanelTemplate();
