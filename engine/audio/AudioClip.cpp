#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/res/Resources.h"

namespace engine {
namespace {

constexpr std::int64_t kMaxSamples = std::int64_t{1} << 28;  // about 100 minutes of stereo at 44.1 kHz

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

const bool kLoadersRegistered = (RegisterAudioAssetLoaders(), true);

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    (void)kLoadersRegistered;
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = std::clamp(channels, 1, 8);
    clip->frequency_ = std::max(frequency, 1);
    clip->samples_ = static_cast<int>(std::clamp<std::int64_t>(lengthSamples, 1, kMaxSamples / clip->channels_));
    clip->data_.assign(static_cast<std::size_t>(clip->samples_) * clip->channels_, 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float seconds, int frequency) {
    frequency = std::max(frequency, 1);
    const double n = std::max(0.0, static_cast<double>(seconds)) * frequency;
    return Create(std::move(name), static_cast<int>(std::min<double>(std::round(n), static_cast<double>(kMaxSamples))), 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::span<const std::uint8_t> pcm;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        const std::size_t avail = b.size() - body;
        const std::size_t len = std::min<std::size_t>(size, avail);  // a truncated last chunk keeps what is there
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && len >= 16) {
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = static_cast<int>(std::min<std::uint32_t>(U32(b, body + 4), 1u << 22));
            bits = U16(b, body + 14);
            if (format == 0xFFFE && len >= 26) format = U16(b, body + 24);  // extensible: the sub-format's tag
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            pcm = b.subspan(body, len);
            haveData = true;
        }
        if (size > avail) break;
        at = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData || channels < 1 || channels > 8 || rate < 1) return nullptr;
    const bool isFloat = format == 3 && bits == 32;
    if (!isFloat && (format != 1 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))) return nullptr;
    const std::size_t frameBytes = static_cast<std::size_t>(bits / 8) * channels;
    const std::size_t frames = pcm.size() / frameBytes;
    if (frames == 0 || static_cast<std::int64_t>(frames) * channels > kMaxSamples) return nullptr;
    auto clip = Create(std::move(name), static_cast<int>(frames), channels, rate);
    auto& out = clip->data_;
    const std::size_t step = static_cast<std::size_t>(bits / 8);
    for (std::size_t i = 0; i < frames * channels; ++i) {
        const std::size_t p = i * step;
        float v = 0.0f;
        if (isFloat) {
            std::uint32_t raw = U32(pcm, p);
            std::memcpy(&v, &raw, 4);
            if (!(v == v)) v = 0.0f;  // NaN
            v = std::clamp(v, -1.0f, 1.0f);
        } else if (bits == 8) {
            v = (static_cast<int>(pcm[p]) - 128) / 128.0f;
        } else if (bits == 16) {
            v = static_cast<std::int16_t>(U16(pcm, p)) / 32768.0f;
        } else if (bits == 24) {
            std::int32_t s = pcm[p] | pcm[p + 1] << 8 | pcm[p + 2] << 16;
            if (s & 0x800000) s -= 0x1000000;
            v = static_cast<float>(s) / 8388608.0f;
        } else {
            v = static_cast<float>(static_cast<std::int32_t>(U32(pcm, p)) / 2147483648.0);
        }
        out[i] = v;
    }
    return clip;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (offsetSamples < 0) return false;
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * channels_;
    if (start + out.size() > data_.size()) return false;
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0) return false;
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * channels_;
    if (start + data.size() > data_.size()) return false;
    std::copy(data.begin(), data.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

void RegisterAudioAssetLoaders() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader<AudioClip>({".wav"}, [](const AssetSource& source) {
        return AudioClip::FromWav(source.name, source.bytes);
    });
}

}  // namespace engine
