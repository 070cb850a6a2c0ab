#pragma once
// Inst<T>: a component singleton on the SDK host object "MinkrestCanvas". T derives from Inst<T>. Instance() returns
// the live component, else the one found on the host, else a new one added there (its creation callback runs before
// Instance returns). The host is copied once per T, on T's first use; while that copy is empty (used before the host
// existed) each use logs an error and reads the host again. Main thread only.
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "framework/runtime/InstHost.h"

namespace Tsrn {

template <class T>
class Inst : public engine::MonoBehaviour {
public:
    // Null only when there is no host object.
    static T* Instance() {
        InstState_& s = InstStatics_();
        if (T* live = s._instance.Get()) return live;
        engine::GameObject* host = s.game.Get();
        if (host == nullptr) {
            host = InstHost::Read();
            s.game = engine::Ref<engine::GameObject>(host);
            if (host == nullptr) {
                engine::Debug::LogError(std::string("Inst.Instance: the host object does not exist yet; no ") +
                                        typeid(T).name() + " can be found or added");
                return nullptr;
            }
        }
        T* found = host->GetComponent<T>();
        if (found == nullptr) found = host->AddComponent<T>();
        s._instance = engine::Ref<T>(found);
        return found;
    }

    // The host object this T lives on (empty until T is first used, or while there is no host).
    static engine::GameObject* game() { return InstStatics_().game.Get(); }

private:
    struct InstState_ {
        engine::Ref<engine::GameObject> game;
        engine::Ref<T> _instance;
    };
    // Made when T's static state is first touched, so the host is read at that moment and not at start-up.
    static InstState_& InstStatics_() {
        static InstState_ state{engine::Ref<engine::GameObject>(InstHost::Read()), {}};
        return state;
    }
};

}  // namespace Tsrn
