/*
 * Builds the main page and the templates of its popups in code, and links the made objects to the
 * fields of the scripts that drive them. RegisterMainPage adds AddMainPageObjects to the game
 * scene's builders; each scene build then registers templates, makes the managers and fills
 * UIManager_Wendrake with references. A template is only a function here: its objects come into
 * being when it is called. The welcome cover's tap leads back through UIManager to the page's
 * FirstRunGuides. Object names matter, since the autoplayer finds buttons by their path.
 */
#include "app/MainPageObjects.h"

#include <string>
#include <string_view>

#include "app/Autoplayer.h"
#include "app/EconomyHud.h"
#include "app/ExitPanelStandIn.h"
#include "app/GameScene.h"
#include "app/ToastTemplate.h"
#include "app/RewardPopupTemplates.h"
#include "app/UiParts.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/res/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/core/World.h"
#include "gameplay/BGMManager.h"
#include "gameplay/SoundManager.h"
#include "state/BonusManager.h"
#include "state/GameData.h"
#include "state/Tips.h"
#include "ui/main/UIManager.h"
#include "ui/main/UIManager_Wendrake.h"
#include "ui/meta/UIGameOver.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ui_parts::Label;
using ui_parts::Picture;
using ui_parts::Rect;
using ui_parts::Stretch;

// A button picture with a cover shown while the home buttons are disabled.
GameObject* Mask(GameObject* button, std::string name) {
    GameObject* mask = Stretch(button, std::move(name));
    auto* image = mask->AddComponent<engine::Image>();
    image->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
    image->raycastTarget = false;
    mask->SetActive(false);
    return mask;
}

// Makes a child with an audio source that stays silent until something plays it. The clip name is
// taken relative to "Audios/": "Chest_open" loads "Audios/Chest_open".
engine::Ref<engine::AudioSource> Source(GameObject* parent, std::string name, std::string_view clip) {
    GameObject* o = GameObject::Create(std::move(name));
    o->transform()->SetParent(parent->transform(), false);
    auto* source = o->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(engine::Resources::Load<engine::AudioClip>("Audios/" + std::string(clip)));
    return engine::Ref<engine::AudioSource>(source);
}

GameObject* MakeCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    return canvas;
}

// Spells out the names given in RegisterGameOverPanelTemplate (root, box, button) below the
// canvas; renaming one there without changing this path leaves the autoplayer without a button to
// tap.
constexpr const char* kRestartButtonPath = "Canvas/GameOverPanel/Panel/RestartButton";
const Color kButton(0.98f, 0.74f, 0.18f);
const Color kPanel(0.12f, 0.16f, 0.28f, 0.92f);
// Above the tower (world x 0, z 10), facing the camera.
constexpr engine::Vector3 kCounterPosition{0.0f, 4.0f, 8.0f};

}  // namespace

// The order matters: templates and managers first, then the canvas and home page that the rest
// hangs under, then the buttons before the tips that point at one of them. The page script is
// added without a check for an existing one, so a canvas must pass through here only once; a
// second call would give it a second UIManager_Wendrake.
MainPageObjects AddMainPageObjects(GameObject* canvas, GameObject* home) {
    RegisterGameOverPanelTemplate();
    RegisterRewardPopupTemplates();
    RegisterExitPanelStandIn();
    RegisterToastTemplate();
    if (engine::FindObjectOfType<engine::EventSystem>(true) == nullptr) {
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // The sound manager lives on the persistent "Global", whichever scene made it.
    if (GameObject* global = GameObject::Find("Global"); global != nullptr && global->GetComponent<SoundManager>() == nullptr) {
        // Without a "Global" no sound manager is made here, so the persistent objects have to
        // exist before the page is built.
        global->AddComponent<SoundManager>();
    }
    // The kept music holder: the first scene's survives, a later scene's removes itself.
    GameObject* music = GameObject::Create("BGMManager");
    music->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    music->AddComponent<BGMManager>();
    MainPageObjects made;
    made.views = GameObject::Create("UIManager")->AddComponent<UIManager>();

    if (canvas == nullptr) canvas = MakeCanvas();
    made.canvas = canvas;
    auto* page = canvas->AddComponent<UIManager_Wendrake>();
    made.page = page;

    if (home == nullptr) home = Stretch(canvas, "Homepage");
    page->homePagePanel = engine::Ref<GameObject>(home);
    page->anima = engine::Ref<engine::Animation>(home->AddComponent<engine::Animation>());

    // Top row: settings on the left, the side-menu toggle on the right; bottom row: launcher choice, skip.
    GameObject* settings = Picture(home, "SettingBtn", {0.0f, 1.0f}, {120, 120}, kButton, true, {100, -100});
    page->SettingBtn = engine::Ref<GameObject>(settings);
    page->SettingMask = engine::Ref<GameObject>(Mask(settings, "SettingMask"));
    // Anchors are fractions of the parent with y pointing up, and the last pair is an offset from
    // the anchor: {1, 1} with {-100, -100} lies 100 left of and 100 below the top right corner.
    GameObject* blank = Picture(home, "ButtonBlank", {1.0f, 1.0f}, {120, 120}, kButton, true, {-100, -100});
    page->ButtonBlank = engine::Ref<GameObject>(blank);
    page->ButtonBlankMak = engine::Ref<GameObject>(Mask(blank, "ButtonBlankMak"));
    GameObject* role = Picture(home, "RoleBtn", {0.0f, 0.0f}, {160, 160}, kButton, true, {120, 140});
    page->RoleBtn = engine::Ref<GameObject>(role);
    page->RoleBtnImage = engine::Ref<engine::Image>(role->GetComponent<engine::Image>());
    page->RoleButtonMask = engine::Ref<GameObject>(Mask(role, "RoleButtonMask"));
    GameObject* skip = Picture(home, "SkipBtn", {1.0f, 0.0f}, {200, 100}, kButton, true, {-140, 140});
    skip->SetActive(false);
    page->SkipBtn = engine::Ref<GameObject>(skip);
    GameObject* redeem = Picture(home, "RedeemIcon", {1.0f, 1.0f}, {120, 120}, kButton, true, {-100, -260});
    page->RedeemIcon = engine::Ref<GameObject>(redeem);
    page->RateUsButtonMask = engine::Ref<GameObject>(Mask(redeem, "RateUsButtonMask"));
    page->AppluckBtn = engine::Ref<GameObject>(Picture(home, "AppluckBtn", {0.0f, 1.0f}, {120, 120}, kButton, true,
                                                       {100, -260}));
    // Shares anchor and offset with ButtonBlank but is 200 across instead of 120, so it reaches
    // past that button. It is fully transparent, and made later than the button, so it lies above
    // it among the home page's children.
    GameObject* firstMask = Picture(home, "FirstMask", {1.0f, 1.0f}, {200, 200}, Color(1, 1, 1, 0), true, {-100, -100});
    firstMask->SetActive(false);
    page->FirstMask = engine::Ref<GameObject>(firstMask);

    // The side menu: its state button, and the tap mask behind it.
    GameObject* menu = Stretch(home, "FirstTank");
    // The image is fully transparent and takes no raycasts, and the button component is disabled,
    // so this full-size object neither shows nor catches taps meant for the buttons it covers.
    auto* menuImage = menu->AddComponent<engine::Image>();
    menuImage->color = Color(0, 0, 0, 0);
    menuImage->raycastTarget = false;
    auto* menuState = menu->AddComponent<engine::Button>();
    menuState->SetEnabled(false);
    page->FirstTank = engine::Ref<engine::Button>(menuState);
    GameObject* mask = Stretch(home, "Mask");
    mask->SetActive(false);
    page->Mask = engine::Ref<GameObject>(mask);

    GameObject* revive = Picture(home, "ReviveBtn", {0.5f, 0.0f}, {240, 110}, kButton, true, {0, 300});
    revive->SetActive(false);
    page->reviveBtn = engine::Ref<GameObject>(revive);
    GameObject* flyGift = Picture(home, "FlyGift", {0.0f, 0.7f}, {140, 140}, Color(0.95f, 0.35f, 0.45f), true,
                                  {160, 0});
    flyGift->SetActive(false);
    page->FlyGift = engine::Ref<GameObject>(flyGift);

    // The tips (built by the economy's HUD), their guides pointing at the side-menu toggle made above.
    Tips* tips = BuildTipPanel(canvas, home);
    page->m_tipsObj = engine::Ref<Tips>(tips);
    made.tips = tips;

    // The economy's HUD: after the tips, since the bar's creation may push tip 11.
    BuildCurrencyBar(home);
    AddOrderStatus(home);
    AttachFlyingGift(flyGift);

    // These sources hang under the canvas rather than the home page, so hiding the home page does
    // not silence a sound that is playing.
    page->ChestBoxAppearClip = Source(canvas, "ChestBoxAppearClip", "Chest_appear");
    page->OpenChestBoxClip = Source(canvas, "OpenChestBoxClip", "Chest_open");
    page->SlotingClip = Source(canvas, "SlotingClip", "sloting");
    page->slotrewardClip = Source(canvas, "slotrewardClip", "slotreward");
    page->slotstart = Source(canvas, "slotstart", "slotstart");

    // A counter the scene already has keeps its position, and its TextMesh keeps its style; only
    // what is missing is made. One found without a TextMesh gets the text set up here but is not
    // moved.
    GameObject* counter = GameObject::Find("TotalStackText");
    if (counter == nullptr) {
        counter = GameObject::Create("TotalStackText");
        counter->transform()->SetPosition(kCounterPosition);
    }
    auto* counterText = counter->GetComponent<engine::TextMesh>();
    if (counterText == nullptr) {
        counterText = counter->AddComponent<engine::TextMesh>();
        counterText->anchor = engine::TextAnchor::MiddleCenter;
        counterText->alignment = engine::TextAlignment::Center;
        counterText->characterSize = 0.08f;
        counterText->fontSize = 64;
    }
    page->totalStackText = engine::Ref<engine::TextMesh>(counterText);
    return made;
}

namespace {

// Stands in for the welcome envelope until the first-run views exist: one tap opens it, as the envelope's close
// continues the first-run route (the play hint and the first shot).
void RegisterWelcomeCoverTemplate() {
    const std::string path = std::string("UIView/") + std::string(UIManager::ViewName(UIManager::Views::UILoginCoverView));
    // A template registered earlier wins, so a real cover registered before this call stays in
    // use, and repeated calls change nothing.
    if (engine::Templates::IsRegistered(path)) return;
    engine::Templates::Register(path, [] {
        GameObject* root = GameObject::Create(std::string(UIManager::ViewName(UIManager::Views::UILoginCoverView)));
        auto* rootRect = root->AddComponent<engine::RectTransform>();
        rootRect->SetAnchorMin({0.0f, 0.0f});
        rootRect->SetAnchorMax({1.0f, 1.0f});
        auto* backdrop = root->AddComponent<engine::Image>();
        backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
        GameObject* open = Picture(root, "Open", {0.5f, 0.5f}, {560, 560}, Color(0.9f, 0.25f, 0.2f), true);
        Label(open, "Text", {0.5f, 0.5f}, {500, 120}, 56)->text = "Open";
        // The plus sign turns the lambda into a plain function pointer. It captures nothing and
        // looks up the view manager and the page at the tap, so it holds no pointer to an object
        // of an earlier scene.
        open->AddComponent<engine::Button>()->onClick.AddListener(+[] {
            GameData::SetIsFristOpenEnvelope(1);
            if (UIManager* views = UIManager::Instance()) views->Hid(UIManager::Views::UILoginCoverView);
            if (UIManager_Wendrake* page = UIManager_Wendrake::instance.Get()) page->FirstRunGuides();
        });
        return root;
    });
}

}  // namespace

void RegisterMainPage() {
    RegisterEconomy();
    RegisterWelcomeCoverTemplate();
    // The initialiser of a function-local static runs once per process. Without it a second call
    // would add the builder again, and each scene load would build the page twice.
    static const bool registered = [] {
        AddGameSceneBuilder([](const GameSceneCanvas& scene) { AddMainPageObjects(scene.canvas, scene.homePage); });
        // What the built-in player does on the level-fail panel: a second to look, then Restart.
        Autoplayer::RegisterView(std::string(UIManager::ViewName(UIManager::Views::GameOverPanel)),
                                 [](Autoplayer& player, double openSeconds) {
                                     // The time check comes first and cuts off the tap: at 0.9
                                     // seconds TapObject is not called, from 1.0 on its result is
                                     // returned.
                                     return openSeconds >= 1.0 && player.TapObject(kRestartButtonPath);
                                 });
        Autoplayer::RegisterView(std::string(UIManager::ViewName(UIManager::Views::UILoginCoverView)),
                                 [](Autoplayer& player, double openSeconds) {
                                     // This path starts at the cover's own root, without
                                     // "Canvas/", and follows the names given in
                                     // RegisterWelcomeCoverTemplate.
                                     return openSeconds >= 1.0 && player.TapObject("UILoginCoverView/Open");
                                 });
        return true;
    }();
    (void)registered;
}

void RegisterGameOverPanelTemplate() {
    if (engine::Templates::IsRegistered(UIGameOver::kTemplatePath)) return;
    engine::Templates::Register(UIGameOver::kTemplatePath, [] {
        GameObject* root = GameObject::Create("GameOverPanel");
        auto* rootRect = root->AddComponent<engine::RectTransform>();
        rootRect->SetAnchorMin({0.0f, 0.0f});
        rootRect->SetAnchorMax({1.0f, 1.0f});
        // The dimmed backdrop takes touches so the play area under the panel is blocked.
        auto* backdrop = root->AddComponent<engine::Image>();
        backdrop->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
        // The script is added before its parts exist, so code that runs inside AddComponent finds
        // these fields empty; they are complete once the function returns.
        auto* panel = root->AddComponent<UIGameOver>();

        GameObject* box = Picture(root, "Panel", {0.5f, 0.5f}, {860, 1100}, kPanel);
        panel->Titel = engine::Ref<engine::Text>(Label(box, "Titel", {0.5f, 1.0f}, {700, 120}, 64, {0, -110}));
        panel->Lv = engine::Ref<engine::Text>(Label(box, "Lv", {0.5f, 1.0f}, {400, 100}, 56, {0, -240}));
        // Caption and value share a row at offsets -180 and 180: 360 apart with widths of 300
        // leaves 60 between them. The best score's row lies 100 lower.
        panel->ScoreTxt = engine::Ref<engine::Text>(Label(box, "ScoreTxt", {0.5f, 0.5f}, {300, 80}, 40, {-180, 160}));
        panel->Score = engine::Ref<engine::Text>(Label(box, "Score", {0.5f, 0.5f}, {300, 80}, 48, {180, 160}));
        panel->BestScoreTxt =
            engine::Ref<engine::Text>(Label(box, "BestScoreTxt", {0.5f, 0.5f}, {300, 80}, 40, {-180, 60}));
        panel->BestScore = engine::Ref<engine::Text>(Label(box, "BestScore", {0.5f, 0.5f}, {300, 80}, 48, {180, 60}));

        GameObject* revive = Picture(box, "ReviveBtn_WatchVideo", {0.5f, 0.0f}, {560, 140}, kButton, true, {0, 380});
        panel->ReviveBtn_WatchVideo = engine::Ref<GameObject>(revive);
        panel->WatchVideoImage = engine::Ref<GameObject>(
            Picture(revive, "WatchVideoImage", {0.0f, 0.5f}, {90, 90}, Color(0.9f, 0.2f, 0.2f), false, {70, 0}));
        panel->BtnTxt = engine::Ref<engine::Text>(Label(revive, "BtnTxt", {0.5f, 0.5f}, {400, 110}, 44, {40, 0}));
        // The two captions lie over each other: BtnTxt is moved 40 right to clear the video icon
        // at the left edge, while this one stays centred. Showing both at once would print one
        // over the other.
        panel->NOBtnTxt = engine::Ref<engine::Text>(Label(revive, "NOBtnTxt", {0.5f, 0.5f}, {400, 110}, 44));
        // Anchored to the bottom edge at 210 against the revive button's 380: 170 apart with
        // heights of 140 leaves a gap of 30.
        panel->RestartButton = engine::Ref<GameObject>(
            Picture(box, "RestartButton", {0.5f, 0.0f}, {560, 140}, Color(0.3f, 0.75f, 0.45f), true, {0, 210}));
        panel->ShareButton = engine::Ref<GameObject>(
            Picture(box, "ShareButton", {1.0f, 1.0f}, {100, 100}, Color(0.4f, 0.6f, 0.95f), true, {-80, -80}));
        return root;
    });
}
