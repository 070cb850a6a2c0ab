#pragma once
// Time inside a clip for both players: where a running time lands in the clip, and which events a step crosses.
#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

namespace ClipTime {
// Seconds into the clip for `time` seconds of play under `mode` (Loop wraps, PingPong reflects, others clamp).
float Local(const AnimationClip& clip, double time, WrapMode mode);
// Fires the clip's events whose play time lies in (from, to] ([from, to] when `includeStart`), in time order, on
// `target`. Looping clips repeat their events every length. At most a bounded number of loops per step.
void FireEvents(const AnimationClip& clip, GameObject& target, double from, double to, bool includeStart, bool loop);
}  // namespace ClipTime

}  // namespace engine
