#pragma once
// Animation events call a named handler on the animated object's components, as a clip's event names them. A
// handler is registered once per type and name; an event reaches every live component of a registered type on the
// object, in component order. An event nobody handles logs a warning. Handlers that throw are logged.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationEvents {
public:
    using Handler = std::function<bool(Component& target, const AnimationEvent& event)>;  // false: not its type

    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), [method](Component& c, const AnimationEvent&) { return Call<T>(c, [&](T& t) { (t.*method)(); }); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(const AnimationEvent&)) {
        Add(std::move(name),
            [method](Component& c, const AnimationEvent& e) { return Call<T>(c, [&](T& t) { (t.*method)(e); }); });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(float)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.floatParameter); });
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(int)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.intParameter); });
        });
    }
    template <class T>
    static void Register(std::string name, void (T::*method)(const std::string&)) {
        Add(std::move(name), [method](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*method)(e.stringParameter); });
        });
    }
    static void Add(std::string name, Handler handler);
    static void Clear();

    // Number of components that received it.
    static int Dispatch(GameObject& target, const AnimationEvent& event);

private:
    template <class T, class F>
    static bool Call(Component& c, F&& f) {
        T* t = dynamic_cast<T*>(&c);
        if (t == nullptr) return false;
        f(*t);
        return true;
    }
};

}  // namespace engine
