#pragma once
// The diamond that crowns the tower: a few hit points drawn when it is created, a pulse per hit, the win at the last.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class DiamondHealthScript : public engine::MonoBehaviour {
public:
    // The diamond created last (a destroyed one counts as none).
    inline static engine::Ref<DiamondHealthScript> instance;

    std::int32_t health = 0;
    std::int32_t healthTotal = 0;
    engine::Vector3 actualScale = engine::Vector3::one();
    std::int32_t i = 0;

    void Awake() override;
    void Start() override;
    // One hit. The winning hit deactivates the diamond at once, so a ball later in the same frame cannot win again;
    // hits after that do nothing.
    void HitDiamond(engine::GameObject* ball);

    // The hit points of the live diamond, 0 without one.
    static std::int32_t CurrentHealth();

private:
    engine::Routine Pulse();
};
