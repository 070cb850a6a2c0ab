#pragma once
// View and object templates: builders registered by path ("UIView/" + name), each built once per world into a
// prototype that lives outside every scene, gets no callbacks and keeps each object's authored active flag.
// Instantiate clones a prototype like any live object.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Templates {
public:
    // Builds and returns the root of the template (created with GameObject::Create); runs with no callbacks.
    using Builder = std::function<GameObject*()>;

    static void Register(std::string path, Builder builder);
    static bool IsRegistered(std::string_view path);
    // The prototype, built on first use; null with an error line naming the path when it is not registered.
    static GameObject* Load(std::string_view path);
    // Same, silent: the caller decides what to log.
    static GameObject* TryLoad(std::string_view path);
};

}  // namespace engine
