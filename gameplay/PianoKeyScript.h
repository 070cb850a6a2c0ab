#pragma once
// A key that sounds its source a number of semitones above or below the clip's pitch when pressed on its collider or
// hit. Nothing in the game places one; it works wherever a scene does. Main thread only.
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PianoKeyScript : public engine::MonoBehaviour {
public:
    float semitone_offset = 0.0f;
    engine::Ref<engine::AudioSource> audio;

    void OnMouseDown() override { Sound(); }
    void OnCollisionEnter(const engine::Collision& /*collision*/) override { Sound(); }

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(audio); }

private:
    void Sound();
};
