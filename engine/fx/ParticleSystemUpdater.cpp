/*
 * Holds the list of particle systems and advances it from a world hook in the animation stage: Add
 * appends a system and ensures the hook, and Run drops dead references, then steps the active
 * systems in list order.
 */
#include "engine/fx/ParticleSystemUpdater.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/WorldHook.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct State {
    std::vector<Ref<ParticleSystem>> systems;
    WorldHook hook;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void ParticleSystemUpdater::Ensure() { S().hook.Ensure(FrameStage::Animation, "particles", [] { Run(); }); }

void ParticleSystemUpdater::Add(ParticleSystem& system) {
    S().systems.emplace_back(&system);
    Ensure();
}

void ParticleSystemUpdater::Run() {
    auto& list = S().systems;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<ParticleSystem>& r) { return !r; }), list.end());
    const std::vector<Ref<ParticleSystem>> systems = list;  // a stop action may add or remove systems
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (const auto& ref : systems) {
        ParticleSystem* ps = ref.Get();
        // The reference is checked again because a stop action run by an earlier step could have
        // cleared it.
        if (ps == nullptr || !ps->isActiveAndEnabled()) continue;
        const auto& m = ps->main();
        // A frame of 0.02 s at speed 2 steps 0.04 s.
        ps->Step((m.useUnscaledTime ? unscaled : scaled) * m.simulationSpeed);
    }
}

}  // namespace engine
