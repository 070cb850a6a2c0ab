#pragma once
// The launcher models' animation-event relay: their jump clip calls `playJumpAudio`, which plays the jump sound only
// while the main page allows it (from a win to the reward popup) and otherwise pauses the sound effects playing.
// Main thread only.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class AnimatorEvent : public engine::MonoBehaviour {
public:
    // The last one made (empty once it is gone).
    inline static engine::Ref<AnimatorEvent> ins;
    bool isAllow = false;

    // Claims `ins`; the first one made also registers the clip event "playJumpAudio".
    void Awake() override;

    // The animation event.
    void playJumpAudio();
};
