#pragma once
// The sound seam. The engine owns what plays and where each voice stands, clocked by the frame's unscaled time, so
// isPlaying is exact and the same on every run; once per frame it asks the backend how much playback time passed
// (the null backend: exactly the unscaled frame time) and hands it the voices to mix. The desktop backend mixes
// them (resampling for pitch); the null one keeps the last list for tests.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct AudioVoice {
    std::uint64_t id = 0;  // stable while the voice plays
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // seconds into the clip
    float volume = 1.0f;    // source volume x one-shot scale x listener volume; 0 when muted
    float pitch = 1.0f;
    bool loop = false;
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    // Playback seconds that passed during a frame of `unscaledSeconds`.
    virtual double AdvanceClock(double unscaledSeconds) = 0;
    // Everything audible after this frame's advance (paused voices are left out).
    virtual void Submit(std::span<const AudioVoice> voices) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    std::string name() const override { return "null"; }
    double AdvanceClock(double unscaledSeconds) override { return unscaledSeconds; }
    void Submit(std::span<const AudioVoice> voices) override { last_.assign(voices.begin(), voices.end()); }
    const std::vector<AudioVoice>& lastVoices() const { return last_; }

private:
    std::vector<AudioVoice> last_;
};

}  // namespace engine
