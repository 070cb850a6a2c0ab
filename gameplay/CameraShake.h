#pragma once
// Jolts the camera it sits on. The shake is a routine of this component, so it runs to its end whatever happens to
// the ball that asked for it.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CameraShake : public engine::MonoBehaviour {
public:
    inline static engine::Ref<CameraShake> instance;

    void Awake() override;
    // Every frame for `duration` seconds the local position is the rest position plus (magnitude * a, magnitude * b,
    // 0), a and b drawn from {-1, 0}; then the rest position comes back exactly.
    void Shake(float duration, float magnitude);

private:
    engine::Routine ShakeRoutine(float duration, float magnitude);
};
