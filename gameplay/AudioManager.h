#pragma once
// The name-based sound player of the views' bounce taps, a component singleton on the SDK host "MinkrestCanvas":
// clips loaded by name from the resource folder "Audios", effects played once at a fixed world point. Main thread
// only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/Inst.h"

class AudioManager : public Tsrn::Inst<AudioManager> {
public:
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _soundDictionary;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> bgAudioSource;
    engine::Ref<engine::AudioSource> audioSourceEffect;
    engine::Vector3 vet3{0.0f, 14.0f, -3.42f};  // where effects are played

    // Run when the component is added, so its source exists before the first frame.
    void Awake() override { Init(); }
    void Start() override;
    // Debug keys: S "ButtonClick" as music, D "Cannon" and F "Click" as effects.
    void Update() override;

    // Every clip under "Audios", by clip name.
    void LoadAudio();
    // Once at `vet3` at volume `GameData.Sound`, when sound is not 0 and the name is loaded.
    void PlayAudioEffect(std::string_view name);
    void PlayBGAudio(std::string_view name);
    // Adds an audio source to the object.
    void Init();
    std::shared_ptr<engine::AudioClip> GetAudioClip(std::string_view name) const;
    // Ends the one-shot playback of `name`, if that is what "One shot audio" plays.
    void StopPlayAudio(std::string_view name);

    void VisitRefs(engine::RefVisitor& visitor) override { visitor(audioSources, bgAudioSource, audioSourceEffect); }
};
