/*
 * Keeps handlers by event name and calls them on the components of an animated object. Dispatch
 * offers the event to each component in turn, and a handler returns false when the component is
 * not its type. Handlers may change the object or the registry, so Dispatch works on copies of
 * both lists.
 */
#include "engine/anim/AnimationEvents.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
std::map<std::string, std::vector<AnimationEvents::Handler>, std::less<>>& Handlers() {
    static std::map<std::string, std::vector<AnimationEvents::Handler>, std::less<>> handlers;
    return handlers;
}
}  // namespace

void AnimationEvents::Add(std::string name, Handler handler) { Handlers()[std::move(name)].push_back(std::move(handler)); }

void AnimationEvents::Clear() { Handlers().clear(); }

int AnimationEvents::Dispatch(GameObject& target, const AnimationEvent& event) {
    int received = 0;
    auto found = Handlers().find(event.functionName);
    if (found != Handlers().end()) {
        const std::vector<Handler> handlers = found->second;  // a handler may register more
        // Refs rather than raw pointers, since a handler may destroy a component that is still
        // waiting its turn.
        std::vector<Ref<Component>> components;
        for (const auto& c : target.components()) components.emplace_back(c.get());
        for (auto& ref : components) {
            for (const auto& handler : handlers) {
                Component* c = ref.Get();
                // An earlier handler destroyed this component, so its remaining handlers are
                // skipped.
                if (c == nullptr) break;
                try {
                    if (handler(*c, event)) ++received;
                } catch (const std::exception& e) {
                    Debug::LogException(e);
                    // A handler that threw was still a receiver; counting it avoids a second,
                    // misleading "no receiver" warning.
                    ++received;
                } catch (...) {
                    Debug::LogException("an animation event handler threw an unknown exception");
                    ++received;
                }
            }
        }
    }
    if (received == 0) {
        Debug::LogWarning("AnimationEvent '" + event.functionName + "' on '" + target.name() + "' has no receiver");
    }
    return received;
}

}  // namespace engine
