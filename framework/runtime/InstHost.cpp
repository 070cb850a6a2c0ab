/*
 * Holds one replaceable callback that names the host object; Read calls it each time, so a changed
 * host is seen on the next read.
 */
#include "framework/runtime/InstHost.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Tsrn {
namespace {
InstHost::Source& Slot() {
    // Built on first use, so another static's initialiser can already reach it.
    static InstHost::Source source;
    return source;
}
}  // namespace

void InstHost::SetSource(Source source) { Slot() = std::move(source); }

void InstHost::SetObject(engine::GameObject* object) {
    if (object == nullptr) {
        Slot() = nullptr;
        return;
    }
    Slot() = [ref = engine::Ref<engine::GameObject>(object)] { return ref.Get(); };
}

engine::GameObject* InstHost::Read() {
    const Source& source = Slot();
    if (!source) return nullptr;
    engine::GameObject* object = source();
    // A destroyed object reads the same as having no source.
    return engine::IsAlive(object) ? object : nullptr;
}

}  // namespace Tsrn
