#pragma once
// AudioClip: sound samples in memory, as floats in [-1, 1], channels interleaved.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Counts below 1 become 1; `lengthSamples` is per channel.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // A silent clip of `seconds` (tests and placeholders).
    static std::shared_ptr<AudioClip> Silent(std::string name, float seconds, int frequency = 44100);
    // PCM (8, 16, 24 or 32 bit) or 32-bit float WAV; null when the bytes are not a readable WAV.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
    double lengthSeconds() const { return static_cast<double>(samples_) / frequency_; }

    // Copies from `offsetSamples` (per channel) into `out`; false when out of range.
    bool GetData(std::span<float> out, int offsetSamples) const;
    bool SetData(std::span<const float> data, int offsetSamples);
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int samples_ = 1;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};

// Registers the AudioClip loader (".wav") with Resources; done on first use of AudioClip too. Idempotent.
void RegisterAudioAssetLoaders();

}  // namespace engine
