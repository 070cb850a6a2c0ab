/*
 * Offsets the local position from a rest position read once when the routine starts, so the jolts
 * do not add up from frame to frame.
 */
#include "gameplay/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

void CameraShake::Awake() { instance = this; }

void CameraShake::Shake(float duration, float magnitude) { StartRoutine(ShakeRoutine(duration, magnitude)); }

engine::Routine CameraShake::ShakeRoutine(float duration, float magnitude) {
    const engine::Vector3 rest = transform()->localPosition();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // With magnitude 0.2 each axis moves by -0.2 or 0, drawn separately for x and y.
        const float a = static_cast<float>(engine::Random::Range(-1, 1));
        const float b = static_cast<float>(engine::Random::Range(-1, 1));
        transform()->SetLocalPosition({rest.x + magnitude * a, rest.y + magnitude * b, rest.z});
        elapsed += engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
    transform()->SetLocalPosition(rest);
}
