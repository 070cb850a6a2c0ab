/*
 * Binds a named clip event to a member function, then turns each event into a play or pause call
 * according to isAllow.
 */
#include "ui/meta/AnimatorEvent.h"

#include "engine/anim/AnimationEvents.h"
#include "gameplay/SoundManager.h"

void AnimatorEvent::Awake() {
    // The static's initialiser runs on the first Awake only, so later instances do not register
    // again.
    static const bool registered = [] {
        engine::AnimationEvents::Register<AnimatorEvent>("playJumpAudio", &AnimatorEvent::playJumpAudio);
        return true;
    }();
    (void)registered;
    ins = engine::Ref<AnimatorEvent>(this);
}

void AnimatorEvent::playJumpAudio() {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds == nullptr) return;
    if (isAllow) {
        sounds->PlaySound(SoundClassify::NormalType::jump, 1.0f);
    } else {
        sounds->PausePlaySound(SoundClassify::NormalType::jump);
    }
}
