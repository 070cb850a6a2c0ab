#pragma once
// Where component singletons (Inst<T>) live: the SDK's persistent host object. The services SDK installs a source
// that reads its host component's object; tests install their own object. Main thread only.
#include <functional>

namespace engine {
class GameObject;
}

namespace Tsrn {

class InstHost {
public:
    using Source = std::function<engine::GameObject*()>;

    // Replaces the source; an empty source means "no host yet".
    static void SetSource(Source source);
    // A fixed object as the source (held weakly: a destroyed object reads as no host).
    static void SetObject(engine::GameObject* object);
    // The host object the source names now, or null.
    static engine::GameObject* Read();
};

}  // namespace Tsrn
