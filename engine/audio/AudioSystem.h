#pragma once
// The audio stage of the frame: asks the backend how much playback time passed, steps every source on an active
// object, hands the voices to the backend and ends finished "One shot audio" objects. Installs itself in the
// current world when the first source joins. Main thread only.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    static AudioBackend& backend();
    // Null puts the null backend back.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static void Ensure();
    static void Add(AudioSource& source);
    static void Run();
    static std::uint64_t NewVoiceId();
};

}  // namespace engine
