/*
 * Takes an effect from PrefabManager and has TimeSys hand it to PoolManager when its time is up.
 * The caller gets the object at once and should not count on it staying in place after that.
 */
#include "gameplay/EffUtils.h"

#include "engine/fx/ParticleSystem.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PrefabManager.h"
#include "state/TimeSys.h"

engine::GameObject* EffUtils::playEff(const std::string& effId, engine::Transform* EffContent) {
    PrefabManager* factory = PrefabManager::Instance();
    engine::GameObject* eff = factory != nullptr ? factory->NewEffect(effId, EffContent) : nullptr;
    if (eff == nullptr) return nullptr;
    // The particle system is looked for on the first child, or on the root when there are no
    // children.
    engine::Transform* t = eff->transform()->childCount() > 0 ? eff->transform()->GetChild(0) : eff->transform();
    auto* ps = t->gameObject()->GetComponent<engine::ParticleSystem>();
    // Without a particle system there is no duration to wait for, so the effect is returned with
    // no parking task.
    if (ps == nullptr || ps->main().loop) return eff;
    engine::Ref<engine::GameObject> effRef(eff);
    engine::Ref<engine::ParticleSystem> psRef(ps);
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(ps->main().duration, [effRef, psRef] {
            engine::GameObject* parked = effRef.Get();
            if (parked == nullptr) return;
            if (PoolManager* pool = PoolManager::Instance()) pool->Enter(parked);
            if (engine::ParticleSystem* system = psRef.Get()) system->Stop();
        }, TimeType::Second, 1);
    }
    return eff;
}
