#pragma once
// The game scene's chest progress displays. So far a stand-in: the play loop reports every build and hit through
// `UpdateAfterFire`, which changes nothing yet. Main thread only.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class BonusManager : public engine::MonoBehaviour {
public:
    // The live component of the game scene (empty between scenes).
    inline static engine::Ref<BonusManager> ins;

    void Awake() override { ins = engine::Ref<BonusManager>(this); }

    // type: 1 carousel level, 0 tower level.
    void UpdateAfterFire(std::int32_t type);
};
