#include "app/LoadingScene.h"

#include <utility>

#include "app/GameScene.h"
#include "app/SceneParts.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/KeyUserManager.h"
#include "services/MinkrestScript.h"
#include "services/OnlineTable.h"
#include "services/UploadSdk.h"
#include "state/GameData.h"
#include "state/WendrakeLoading.h"

using engine::GameObject;
using scene_parts::UiImage;

namespace {

// Stands in for the first-run choice view until the real one is registered.
class FirstStartStandIn : public engine::MonoBehaviour {
public:
    int shownAtFrame = -1;
    bool shown = false;  // only a view that was shown marks the first guide seen
    void OnEnable() override {
        shown = true;
        shownAtFrame = engine::Time::frameCount();
    }
    void Update() override {
        // An Update in the frame of activation does nothing: shown in frame 10, the view loads the
        // game scene in frame 11. Resetting to -1 first leaves one load per activation.
        if (shownAtFrame >= 0 && engine::Time::frameCount() > shownAtFrame) {
            shownAtFrame = -1;
            engine::SceneManager::LoadScene(WendrakeLoading::kGameScene);
        }
    }
    void OnDisable() override {
        if (shown) GameData::SetIsFirstGuide(1);
    }
    void OnDestroy() override {
        if (shown) GameData::SetIsFirstGuide(1);
    }
};

GameObject* StandInFirstStartView(GameObject* canvas) {
    GameObject* view = UiImage(canvas, "UIFirstStartView", "", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    // Deactivated before the script is added, so that building the view does not count as showing
    // it. With shown still false, tearing down an unused view leaves the first guide flag alone.
    view->SetActive(false);
    view->AddComponent<FirstStartStandIn>();
    return view;
}

FirstStartViewBuilder& Builder() {
    static FirstStartViewBuilder builder;
    return builder;
}

void BuildLoadingScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    EnsurePersistentObjects();

    // The SDK object: the settings are read before its first frame, as an editor would have set them; the upload
    // pipeline, the online tables and key-user detection are in place before the SDK's set-up starts it.
    UploadSdk::Install();
    OnlineTable::Install();
    KeyUserManager::Install();
    // An instance kept from an earlier build is reused, and the settings file is then not applied
    // again.
    if (MinkrestScript::Get() == nullptr) {
        GameObject* sdk = GameObject::Create("MinkrestScript");
        sdk->AddComponent<MinkrestScript>()->ApplySettingsFile();
    }

    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
    UiImage(canvas, "Background", "", {0.5f, 0.5f}, {1080.0f, 1920.0f});

    GameObject* barObject = UiImage(canvas, "LoadingBar", "", {0.5f, 0.2f}, {800.0f, 40.0f});
    auto* bar = barObject->GetComponent<engine::Image>();
    // Filled horizontally, the bar shows its fill amount as width: 0.25 covers 200 of its 800
    // units.
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    GameObject* textObject = scene_parts::Child(barObject, "LoadingText");
    textObject->AddComponent<engine::RectTransform>();
    auto* text = textObject->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    auto* charge = GameObject::Create("Charge")->AddComponent<Charge>();
    charge->loadingProgress = engine::Ref<engine::Image>(bar);
    charge->loadingTxt = engine::Ref<engine::Text>(text);
    bar->SetFillAmount(0.0f);

    // A set builder may return null, which leaves the reference empty; a view it returns active is
    // hidden here, before WendrakeLoading exists.
    GameObject* firstStart = Builder() ? Builder()(canvas) : StandInFirstStartView(canvas);
    if (firstStart != nullptr) firstStart->SetActive(false);
    auto* loading = GameObject::Create("WendrakeLoading")->AddComponent<WendrakeLoading>();
    loading->UIFirstStartView = engine::Ref<GameObject>(firstStart);
}

}  // namespace

void SetFirstStartViewBuilder(FirstStartViewBuilder builder) { Builder() = std::move(builder); }

void RegisterStartScenes() {
    RegisterGameScene();
    engine::SceneManager::RegisterScene(kLoadingSceneName, [] { BuildLoadingScene(); });
}
