#include "app/PlaceholderScenes.h"

#include "app/GameScene.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"

namespace {
// Until the start-up flow exists, the loading scene makes the persistent objects and loads the game scene after its
// first frame.
class LoadingPlaceholder : public engine::MonoBehaviour {
public:
    int updates = 0;
    void Update() override {
        if (++updates == 1) engine::SceneManager::LoadScene(kGameSceneName);
    }
};
}  // namespace

void RegisterPlaceholderScenes() {
    RegisterGameScene();
    engine::SceneManager::RegisterScene(kLoadingSceneName, [] {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("Loading")->AddComponent<LoadingPlaceholder>();
        EnsurePersistentObjects();
    });
}
