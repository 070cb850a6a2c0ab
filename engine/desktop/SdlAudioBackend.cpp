/*
 * Mixes the engine's voices into interleaved stereo floats and feeds them to an SDL audio device.
 * Submit merges each new voice list into the playing list, and Mix reads and advances that list on
 * the device's thread, both under one mutex. Open creates the backend, hands its address to SDL,
 * takes over the granted rate and only then unpauses the device. Position and gain live in the
 * playing list between buffers, which keeps the sound continuous from one callback to the next.
 */
#include "engine/desktop/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine::desktop {
namespace {

// One channel of a clip at a fractional sample (linear between neighbours; past the end: the first sample again when
// looping, else silence).
float SampleAt(const AudioClip& clip, double sample, int channel, bool loop) {
    const auto& data = clip.data();
    const int channels = clip.channels();
    const long long count = clip.samples();
    if (count <= 0 || data.empty()) return 0.0f;
    const long long i0 = static_cast<long long>(std::floor(sample));
    // The fraction weighs the two neighbours: sample 2.25 gives 0.75 of sample 2 plus 0.25 of
    // sample 3.
    const double t = sample - static_cast<double>(i0);
    auto at = [&](long long i) -> float {
        if (i >= count) {
            if (!loop) return 0.0f;
            i %= count;
        }
        if (i < 0) return 0.0f;
        const std::size_t index =
            static_cast<std::size_t>(i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel);
        // The bounds check covers a clip whose data is shorter than its sample count times its
        // channels.
        return index < data.size() ? data[index] : 0.0f;
    };
    return static_cast<float>(at(i0) * (1.0 - t) + at(i0 + 1) * t);
}

}  // namespace

// Gain change per output frame: 0.005 s at 48000 Hz is 240 frames, so 1/240. A ramp shorter than
// one frame returns 2, and Submit takes any step above 1 to mean that nothing fades.
float VoiceMixer::RampStep() const {
    const double frames = rampSeconds_ * rate_;
    return frames >= 1.0 ? static_cast<float>(1.0 / frames) : 2.0f;
}

float VoiceMixer::Limit(float sum) {
    // One NaN or infinite sample becomes silence here instead of reaching the device.
    if (!std::isfinite(sum)) return 0.0f;
    const float magnitude = std::abs(sum);
    if (magnitude <= kLimiterKnee) return sum;
    const float room = 1.0f - kLimiterKnee;
    // The curve meets the straight part at the knee with the same slope, so there is no audible
    // corner. A sum of 1.0 comes out as 0.8 + 0.2 * tanh(1), about 0.95.
    const float limited = kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room);
    return sum < 0.0f ? -limited : limited;
}

void VoiceMixer::Submit(std::span<const AudioVoice> voices) {
    std::vector<Playing> next;
    next.reserve(voices.size());
    std::lock_guard lock(mutex_);
    const bool ramps = RampStep() <= 1.0f;
    for (const AudioVoice& v : voices) {
        if (!v.clip) continue;
        auto it = std::find_if(playing_.begin(), playing_.end(), [&v](const Playing& p) { return p.voice.id == v.id; });
        Playing p;
        if (it != playing_.end()) {
            p = *it;
            p.stopping = false;
            double drift = std::abs(p.position - v.position);
            const double length = v.clip->lengthSeconds();
            // On a loop the distance is measured the short way round: in a 2 s clip, 1.95 and 0.05
            // are 1.9 apart but only 0.1 across the seam, which is below the resync limit.
            if (v.loop && length > 0.0) drift = std::min(drift, length - std::fmod(drift, length));
            if (drift > kResyncSeconds) {
                p.position = v.position;
                // A voice that ran to its end plays again only through this jump; without it the
                // entry stays done.
                p.done = false;
            }
            p.voice = v;
            it->voice.id = 0;  // taken
        } else {
            p.voice = v;
            p.position = v.position;
            // With ramps a new voice starts silent and Mix raises it; without them it starts at
            // full volume.
            p.gain = ramps ? 0.0f : v.volume;
        }
        next.push_back(std::move(p));
    }
    // Voices no longer submitted (stopped or paused) fade out before they go.
    if (ramps) {
        for (Playing& old : playing_) {
            // Taken, finished and already silent entries have nothing left to fade, so they are
            // dropped at once.
            if (old.voice.id == 0 || old.done || !(old.gain > 0.0f)) continue;
            bool again = false;
            for (const Playing& n : next) again = again || n.voice.id == old.voice.id;
            if (again) continue;
            old.stopping = true;
            next.push_back(std::move(old));
        }
    }
    playing_ = std::move(next);
}

void VoiceMixer::Mix(float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    const float rampStep = RampStep();
    for (Playing& p : playing_) {
        if (p.done) continue;
        const AudioClip& clip = *p.voice.clip;
        const double length = clip.lengthSeconds();
        // A negative pitch plays forward at the same speed, and the speed is capped at three times
        // normal.
        const double pitch = std::min(3.0, std::abs(static_cast<double>(p.voice.pitch)));
        const float target = p.stopping ? 0.0f : std::max(p.voice.volume, 0.0f);
        if (length <= 0.0 || pitch <= 0.0 || (!(target > 0.0f) && !(p.gain > 0.0f))) {
            // Silent voices still move, so they are in the right place when they become audible.
            p.gain = target;
            p.position += pitch * frames / rate_;
            if (p.voice.loop && length > 0.0)
                p.position = std::fmod(p.position, length);
            else if (p.position >= length)
                p.done = true;
            if (p.stopping) p.done = true;
            continue;
        }
        const float pan = std::clamp(p.voice.panStereo, -1.0f, 1.0f);
        const float left = std::min(1.0f, 1.0f - pan);
        // Pan only lowers the far side: 0.5 gives left 0.5 and right 1, and the centre leaves both
        // at full level.
        const float right = std::min(1.0f, 1.0f + pan);
        const int channels = clip.channels();
        const double step = pitch / rate_;
        for (int f = 0; f < frames; ++f) {
            if (p.position >= length) {
                if (!p.voice.loop) {
                    p.done = true;
                    break;
                }
                // A loop wraps inside the buffer at any pitch: the next sample reads from the start, no gap.
                p.position = std::fmod(p.position, length);
            }
            // The clamp to the target stops the last step from overshooting, so a fade-out lands
            // exactly on 0 and the stopping test below can succeed.
            p.gain = p.gain < target ? std::min(target, p.gain + rampStep) : std::max(target, p.gain - rampStep);
            // Position is in seconds, so multiplying by the clip's own frequency also converts
            // between clip and device rates.
            const double sample = p.position * clip.frequency();
            const float l = SampleAt(clip, sample, 0, p.voice.loop);
            const float r = channels > 1 ? SampleAt(clip, sample, 1, p.voice.loop) : l;
            out[2 * f] += l * left * p.gain;
            out[2 * f + 1] += r * right * p.gain;
            p.position += step;
            if (p.stopping && !(p.gain > 0.0f)) {
                p.done = true;
                break;
            }
        }
    }
    // A finished voice that is still submitted keeps its entry, so the next Submit finds it done
    // rather than starting it as new.
    std::erase_if(playing_, [](const Playing& p) { return p.stopping && p.done; });
    for (int i = 0; i < frames * 2; ++i) out[i] = Limit(out[i]);
}

std::size_t VoiceMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return playing_.size();
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound: audio did not start (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    // The backend is made before the device starts playing; the callback reaches it through this pointer.
    auto backend = std::make_unique<SdlAudioBackend>(Token{});
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request. SDL converts the rest, so Callback can rely
    // on stereo floats.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Debug::LogWarning(std::string("No sound: no audio device could be opened (") + SDL_GetError() + ")");
        return nullptr;
    }
    backend->device_ = device;
    // The device is still paused here, so the rate can change without the lock.
    backend->mixer_.SetOutputRate(have.freq);
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends the callbacks before the mixer member is destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // SDL counts bytes and Mix counts stereo frames of 8 bytes each: 8192 bytes are 1024 frames.
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine::desktop
