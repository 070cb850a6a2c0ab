#include "app/PlaceholderScenes.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "framework/runtime/InstHost.h"
#include "services/MinkrestThread.h"

namespace {
// Keeps the loading scene non-empty so the frame loop has a script to call.
class LoadingPlaceholder : public engine::MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Until the SDK start-up exists, the loading scene makes the persistent host object that every component singleton
// lives on, and starts the main-thread dispatcher there.
void MakeSdkHost() {
    if (engine::GameObject::Find("MinkrestCanvas") != nullptr) return;
    engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
    engine::Object::DontDestroyOnLoad(canvas);
    Tsrn::InstHost::SetObject(canvas);
    MinkrestThread::Instance();
}
}  // namespace

void RegisterPlaceholderScenes() {
    engine::SceneManager::RegisterScene(kLoadingSceneName, [] {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("Loading")->AddComponent<LoadingPlaceholder>();
        MakeSdkHost();
    });
}
