#pragma once
// Sound on the desktop. The engine keeps owning what plays and where (its clock is the frame's unscaled time, so
// game logic is the same with or without a device); this backend mixes the voices it is handed into an SDL audio
// device on the device's own thread. Each voice keeps playing from where the mixer is, and jumps to the engine's
// position only when the two drift apart (a restart or a seek). Pitch resamples (linear), volume and stereo pan
// scale, several voices add up and a soft limiter keeps the sum inside [-1, 1]; voices fade in and out over a few
// milliseconds when they start, stop, pause or jump in volume, so nothing clicks.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine::desktop {

// The mixing itself, without a device (the SDL callback calls Mix; tests call it directly).
class VoiceMixer {
  public:
    // Engine and mixer positions further apart than this (seconds) mean the engine moved the voice.
    static constexpr double kResyncSeconds = 0.15;

    // Fades when a voice starts, stops, pauses or jumps in volume.
    static constexpr double kRampSeconds = 0.005;
    // The limiter passes the sum unchanged up to this level and bends it smoothly toward 1 above.
    static constexpr float kLimiterKnee = 0.8f;

    explicit VoiceMixer(int outputRate, double rampSeconds = kRampSeconds)
        : rate_(outputRate > 0 ? outputRate : 48000), rampSeconds_(rampSeconds > 0.0 ? rampSeconds : 0.0) {}
    // The soft limiter on one sample of the sum.
    static float Limit(float sum);
    int outputRate() const { return rate_; }
    // Before the device starts: the rate it granted.
    void SetOutputRate(int rate) { rate_ = rate > 0 ? rate : rate_; }
    // Replaces the voice list: new voices start at their position, gone voices stop.
    void Submit(std::span<const AudioVoice> voices);
    // Adds the voices into `out`: `frames` stereo frames, interleaved left and right (the buffer is overwritten).
    void Mix(float* out, int frames);
    std::size_t voiceCount() const;

  private:
    struct Playing {
        AudioVoice voice;
        double position = 0.0;  // seconds into the clip, the mixer's own
        bool done = false;
        float gain = 0.0f;      // the volume now, moving toward the voice's at the ramp's pace
        bool stopping = false;  // no longer submitted: fading out, then dropped
    };
    float RampStep() const;
    int rate_;
    double rampSeconds_;
    mutable std::mutex mutex_;
    std::vector<Playing> playing_;
};

class SdlAudioBackend final : public AudioBackend {
    struct Token {};

  public:
    explicit SdlAudioBackend(Token) : mixer_(48000) {}
    // Opens the default output device; null (with a warning line saying why) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    std::string name() const override { return "sdl"; }
    // The engine's clock stays the frame's unscaled time: the device only follows it.
    double AdvanceClock(double unscaledSeconds) override { return unscaledSeconds; }
    void Submit(std::span<const AudioVoice> voices) override { mixer_.Submit(voices); }
    const VoiceMixer& mixer() const { return mixer_; }

  private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    VoiceMixer mixer_;
};

}  // namespace engine::desktop
