/*
 * Plays the source at pitch 2^(semitone_offset / 12): 12 doubles it, -12 halves it.
 */
#include "gameplay/PianoKeyScript.h"

#include <cmath>

void PianoKeyScript::Sound() {
    engine::AudioSource* source = audio.Get();
    if (source == nullptr) return;
    source->SetPitch(std::pow(2.0f, semitone_offset / 12.0f));
    source->Play();
}
