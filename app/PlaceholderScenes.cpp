#include "app/PlaceholderScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"

namespace {
// Keeps the loading scene non-empty so the frame loop has a script to call.
class LoadingPlaceholder : public engine::MonoBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

void RegisterPlaceholderScenes() {
    engine::SceneManager::RegisterScene(kLoadingSceneName, [] {
        engine::GameObject::Create("Main Camera")->SetTag("MainCamera");
        engine::GameObject::Create("Loading")->AddComponent<LoadingPlaceholder>();
    });
}
