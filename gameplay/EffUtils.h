#pragma once
// Plays a one-shot particle effect from a template and parks it in the pool once its particle system's duration has
// passed (a looping effect is left to its owner).
#include <string>

#include "engine/core/GameObject.h"
#include "framework/runtime/Singleton.h"

class EffUtils {
public:
    static EffUtils& getInstance() { return Tsrn::Singleton<EffUtils>::Instance(); }

    // A parked or new copy of "PrefabEff/" + effId under EffContent; null without a template. The parking task does
    // nothing once the effect is gone.
    engine::GameObject* playEff(const std::string& effId, engine::Transform* EffContent);
};
