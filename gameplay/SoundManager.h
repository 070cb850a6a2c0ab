#pragma once
// Sound effects and music of the game, on the persistent scene object "Global": a pool of effect sources that only
// grows (one source per sound that overlaps every other) and one music source. Effects of one firing run rise in
// pitch by `PITCHNUMBER` per step up to `MAXPITCHCOUNT` steps. Everything obeys the stored sound setting
// (`GameData.Sound` 1 on). Main thread only.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/SoundClassify.h"

class SoundManager : public engine::MonoBehaviour {
public:
    using NormalType = SoundClassify::NormalType;
    using BGMType = SoundClassify::BGMType;

    inline static engine::Ref<SoundManager> _instance;
    std::vector<engine::Ref<engine::AudioSource>> ses;  // effect sources, in the order they were added
    engine::Ref<engine::AudioSource> bgm;
    static constexpr std::int32_t MAXPITCHCOUNT = 10;
    static constexpr float PITCHNUMBER = 0.2f;

    // The manager on "Global", looked up on first use and kept; null (with one error line per process) while there
    // is no "Global" carrying one.
    static SoundManager* Instance();

    // Keeps the object across scene loads, loads the clip tables, adds the music source.
    void Awake() override;

    // `n`: the step of the firing run (pitch 1 + 0.2 x min(n, 10)); 0 everywhere but the ball contacts.
    void PlaySound(NormalType type, float volume = 1.0f, bool loop = false, std::int32_t n = 0);
    // The music source takes the clip, the volume and looping; it starts only when it is not playing yet and sound
    // is on (music already playing is never stopped here).
    void PlaySound(BGMType type, float volume);
    void PausePlaySound();
    // Pauses every effect source that is playing; the type plays no part.
    void PausePlaySound(NormalType type);
    void StopPlaySound();
    // Stops the effect sources whose clip is the type's clip.
    void StopPlaySound(NormalType type);

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(ses, bgm); }
};
