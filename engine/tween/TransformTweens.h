#pragma once
// Tween shortcuts on transforms. Each tween targets the transform: it ends silently when the transform's object dies
// and Tweens::Kill(transform or its game object) stops it. Start values are read when the tween starts (after its
// delay). `snapping` rounds moved positions to whole units.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode : unsigned char {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // Euler angles interpolated as given, so 540 turns one and a half times
    WorldAxisAdd,   // adds the angles about the world axes
    LocalAxisAdd,   // adds the angles about the object's own axes
};

Tween DOMove(Transform& transform, Vector3 to, float duration, bool snapping = false);
Tween DOMoveX(Transform& transform, float to, float duration, bool snapping = false);
Tween DOMoveY(Transform& transform, float to, float duration, bool snapping = false);
Tween DOMoveZ(Transform& transform, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform& transform, Vector3 to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& transform, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& transform, float to, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& transform, float to, float duration, bool snapping = false);
Tween DOScale(Transform& transform, Vector3 to, float duration);
Tween DOScale(Transform& transform, float to, float duration);
// Shakes the local scale by `punch` and settles back: `vibrato` swings over the duration, `elasticity` (0 to 1) how
// far each swing goes back past the start. The last step puts the exact start scale back before completion runs.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DORotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// Kills the tweens of the object; returns how many.
int DOKill(Object& target, bool complete = false);

namespace detail {
// The punch offset factor at eased progress e: 0 at both ends, swings decaying linearly in between.
float PunchFactor(float e, int vibrato, float elasticity);
}  // namespace detail

}  // namespace engine
