#pragma once

#include <cstdint>
#include <vector>

#include "Assets.h"

namespace resgen {

inline constexpr int kSampleRate = 22050;

// Renders one sound as 16-bit mono samples. Every voice starts and ends at silence, so clips never click and the
// looping ones (music, slot ticks) join seamlessly end to start.
std::vector<std::int16_t> Render(const SoundAsset& sound);

// A RIFF/WAVE file of 16-bit PCM mono at kSampleRate.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples);

}  // namespace resgen
