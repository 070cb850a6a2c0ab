/*
 * Maps paths to builders and caches the prototype each one builds. TryLoad returns the cached
 * prototype while its reference holds, else runs the builder in prototype space through the
 * current world and stores the result; Load adds an error line for an unknown path. A build that
 * yields no usable object stores nothing, so the next load runs the builder again.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
struct Entry {
    Templates::Builder builder;
    Ref<GameObject> prototype;  // empty again once its world is torn down
    bool building = false;
};
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string path, Builder builder) {
    Entry& entry = Registry()[std::move(path)];
    entry.builder = std::move(builder);
    // Dropping the cached prototype makes the next load use the new builder.
    entry.prototype.Reset();
}

bool Templates::IsRegistered(std::string_view path) {
    auto it = Registry().find(path);
    return it != Registry().end() && it->second.builder;
}

GameObject* Templates::TryLoad(std::string_view path) {
    auto& registry = Registry();
    auto it = registry.find(path);
    if (it == registry.end() || !it->second.builder) return nullptr;
    Entry& entry = it->second;
    if (GameObject* ready = entry.prototype.Get()) return ready;
    // Catches cycles: when A's builder loads B and B's builder loads A, the inner load gets null
    // instead of recursing without end.
    if (entry.building) {
        Debug::LogError("Template '" + std::string(path) + "' uses itself while it is being built");
        return nullptr;
    }
    entry.building = true;
    GameObject* root = nullptr;
    Builder builder = entry.builder;  // the builder may register more templates
    World::Current().RunBuild(ObjectSpace::Prototype, [&] { root = builder(); });
    registry.find(path)->second.building = false;
    // An object from another space, such as a live scene object, is refused as well.
    if (root == nullptr || !root->IsAlive() || root->space() != ObjectSpace::Prototype) {
        Debug::LogError("Template '" + std::string(path) + "' built no object");
        return nullptr;
    }
    registry.find(path)->second.prototype = Ref<GameObject>(root);
    return root;
}

GameObject* Templates::Load(std::string_view path) {
    if (!IsRegistered(path)) {
        Debug::LogError("Template '" + std::string(path) + "' is not registered");
        return nullptr;
    }
    return TryLoad(path);
}

}  // namespace engine
