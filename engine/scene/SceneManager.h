#pragma once
// Scenes are builder functions registered by name. LoadScene records the request; the load happens at the end of the
// frame, so the calling handler's later writes still land. Objects marked with DontDestroyOnLoad and all statics
// survive a load; every other object is destroyed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"

namespace engine {

struct Scene {
    std::string name;
    bool IsValid() const { return !name.empty(); }
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registering a name again replaces its builder.
    static void RegisterScene(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Logs an error naming the scene and keeps the current one when the name is not registered.
    static void LoadScene(std::string_view name);
    static Scene GetActiveScene();

    // Called after each load, once the new scene's creation and enable callbacks ran.
    inline static DelegateChain<void(Scene)> sceneLoaded;

    // The builder for `name`, or null.
    static const Builder* FindBuilder(std::string_view name);
};

}  // namespace engine
