/*
 * Keeps scene builders in a map by name and checks a requested name there before passing it to the
 * current world, which does the loading.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    // Created on the first call, so scenes can register during static initialisation of other
    // source files.
    static std::map<std::string, SceneManager::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return FindBuilder(name) != nullptr; }

const SceneManager::Builder* SceneManager::FindBuilder(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    // A name registered with an empty builder counts as not registered.
    return it == registry.end() || !it->second ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' is not registered; the current scene stays");
        return;
    }
    World::Current().RequestSceneLoad(std::string(name));
}

Scene SceneManager::GetActiveScene() { return Scene{World::Current().activeSceneName()}; }

}  // namespace engine
