/*
 * Turns a sound description into samples, and samples into the bytes of a WAV file. Render chooses
 * a recipe by the sound's tone, layers its voices into a Mixer, and Finish scales the sum to a set
 * peak. Since scaling comes last, the amplitudes given to the voices act as weights against each
 * other, not as final loudness. The bursts of a sound draw from one Noise stream, so their order
 * and lengths are part of the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kRelease = 0.004;  // seconds of fade to exact silence at the end of every voice

enum class Wave { Bright, Sine, Triangle };

// A fixed xorshift stream seeded from the sound's name: noise without a time or random-device seed.
struct Noise {
    std::uint32_t s;
    explicit Noise(const std::string& name) : s(2166136261U) {
        // Hashes the name byte by byte. Reading it as unsigned char gives the same seed whether or
        // not plain char is signed.
        for (unsigned char ch : name) s = (s ^ ch) * 16777619U;
        // Zero is a fixed point of the shifts below: the stream would stay there and Next would
        // return -1 for good.
        if (s == 0) s = 1;
    }
    double Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s / 4294967295.0 * 2 - 1;
    }
};

// Equal temperament around note 69 at 440 Hz; twelve steps double the pitch, so 81 gives 880 and
// 57 gives 220.
double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Attack, then exponential decay, then a short fade so the voice ends at 0 exactly at `len`.
double Envelope(double t, double len, double attack, double tau) {
    if (t < 0 || t >= len) return 0;
    // With an attack of 0 the first test is never true, so nothing is divided by zero.
    double e = t < attack ? t / attack : std::exp(-(t - attack) / tau);
    // With 0.002 s left the level is halved, whatever the decay has reached by then.
    if (len - t < kRelease) e *= (len - t) / kRelease;
    return e;
}

double Voice(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            // Position within the cycle, from 0 up to 1: 0 gives 1, 0.25 gives 0, 0.5 gives -1.
            double x = std::fmod(phase / kTwoPi, 1.0);
            return 4 * std::abs(x - 0.5) - 1;
        }
        case Wave::Bright:
            // The three weights add up to 1, so the wave stays within -1 to 1 like the others.
            return std::sin(phase) * 0.75 + std::sin(2 * phase) * 0.2 + std::sin(3 * phase) * 0.05;
    }
    return 0;
}

// Sums voices as doubles, so overlapping ones may pass 1 without clipping; the range matters only
// in Finish.
class Mixer {
  public:
    explicit Mixer(double seconds) : buf_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0) {}

    // A tone gliding linearly from f0 to f1 over its length.
    void Tone(double start, double len, double f0, double f1, double amp, double attack, double tau, Wave wave) {
        // Harmonics above half the sample rate would fold back as noise: high tones stay pure.
        if (std::max(f0, f1) * 3 > kSampleRate / 2.0) wave = Wave::Sine;
        // The phase is summed sample by sample because the frequency may change on the way; this
        // keeps a glide free of jumps, but needs the samples taken in order.
        double phase = 0;
        Each(start, len, [&](double t) {
            double f = f0 + (f1 - f0) * (t / len);
            phase += kTwoPi * f / kSampleRate;
            return amp * Envelope(t, len, attack, tau) * Voice(wave, phase);
        });
    }

    // A soft pad: slow rise and fall, silent at both ends.
    void Pad(double start, double len, double f, double amp) {
        double phase = 0;
        Each(start, len, [&](double t) {
            phase += kTwoPi * f / kSampleRate;
            // A two-second pad rises for 0.3 s, holds until 1.6 s and falls to 0 at 2 s.
            double e = std::min({1.0, t / 0.3, (len - t) / 0.4});
            return amp * std::max(0.0, e) * std::sin(phase);
        });
    }

    // Noise through a one-pole low-pass with the given corner; `high` keeps only what the low-pass removes.
    void Burst(double start, double len, double corner, double amp, double tau, Noise& noise, bool high) {
        // The share of the gap to the input that the filter closes per sample: about 0.58 for a
        // corner of 3000 Hz at 22050 samples a second.
        double a = 1 - std::exp(-kTwoPi * corner / kSampleRate), low = 0;
        Each(start, len, [&](double t) {
            double n = noise.Next();
            low += a * (n - low);
            return amp * Envelope(t, len, 0.002, tau) * (high ? n - low : low);
        });
    }

    std::vector<std::int16_t> Finish(double peakTarget) const {
        double peak = 0;
        for (double v : buf_) peak = std::max(peak, std::abs(v));
        // A silent buffer gets gain 0 instead of a division by zero. Otherwise a peak of 1.6 with
        // target 0.8 gives 0.5, and quiet mixes are raised in the same way.
        double gain = peak > 0 ? peakTarget / peak : 0;
        std::vector<std::int16_t> out(buf_.size());
        for (std::size_t i = 0; i < buf_.size(); ++i) {
            out[i] = static_cast<std::int16_t>(std::lround(std::clamp(buf_[i] * gain, -1.0, 1.0) * 32767));
        }
        return out;
    }

  private:
    template <class F>
    void Each(double start, double len, F&& sample) {
        auto first = static_cast<std::size_t>(std::lround(start * kSampleRate));
        auto count = static_cast<std::size_t>(std::lround(len * kSampleRate));
        // Samples past the end of the buffer are dropped, not wrapped to the start. Each voice
        // sees its own time, counted from 0.
        for (std::size_t i = 0; i < count && first + i < buf_.size(); ++i) {
            buf_[first + i] += sample(static_cast<double>(i) / kSampleRate);
        }
    }

    std::vector<double> buf_;
};

std::vector<std::int16_t> Music() {
    // Eight seconds at 120 beats a minute: C, A minor, F, G, a bar each. Every voice ends inside the loop.
    constexpr double kLoop = 8.0, kBeat = 0.5;
    Mixer mix(kLoop);
    Noise noise("BGM");
    const int roots[4] = {48, 45, 41, 43};
    const int triads[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    // MIDI notes, one per half beat, 0 for a rest: 32 steps of 0.25 s fill the 8 s loop.
    const int melody[32] = {76, 79, 81, 79, 76, 0, 72, 74, 76, 0,  72, 69, 72, 74, 76, 0,
                            81, 79, 76, 74, 72, 0, 74, 76, 74, 79, 0,  79, 81, 79, 74, 0};
    for (int bar = 0; bar < 4; ++bar) {
        for (int note : triads[bar]) mix.Pad(bar * 4 * kBeat, 4 * kBeat, Midi(note), 0.07);
        for (int b = 0; b < 4; ++b) {
            // The bass alternates between the root and seven semitones above it: 48, 55, 48, 55 in
            // the first bar.
            double f = Midi(roots[bar] + (b % 2 == 0 ? 0 : 7));
            mix.Tone((bar * 4 + b) * kBeat, 0.45, f, f, 0.35, 0.005, 0.25, Wave::Triangle);
            mix.Burst((bar * 4 + b) * kBeat + kBeat / 2, 0.05, 3000, 0.1, 0.012, noise, true);
        }
    }
    for (int i = 0; i < 32; ++i) {
        if (melody[i] != 0)
            mix.Tone(i * kBeat / 2, 0.23, Midi(melody[i]), Midi(melody[i]), 0.22, 0.005, 0.12, Wave::Bright);
    }
    return mix.Finish(0.8);
}

}  // namespace

std::vector<std::int16_t> Render(const SoundAsset& s) {
    // Music has a fixed length, so `seconds` is not read for it. The empty case in the switch
    // below only completes the list of tones.
    if (s.tone == Tone::Music) return Music();
    Mixer mix(s.seconds);
    // The name is the seed, so renaming a sound that uses noise changes its samples.
    Noise noise(s.name);
    double len = s.seconds;
    switch (s.tone) {
        case Tone::Blip:
            mix.Tone(0, len, s.f0, s.f0 * 0.8, 0.6, 0.002, len / 4, Wave::Sine);
            break;
        case Tone::Sweep:
            mix.Tone(0, len, s.f0, s.f1, 0.5, 0.01, len * 0.8, Wave::Bright);
            mix.Tone(0, len, s.f0 * 2, s.f1 * 2, 0.12, 0.01, len * 0.5, Wave::Sine);
            break;
        case Tone::Notes: {
            // One step more than there are notes, so the last can ring for two steps as well:
            // three notes in 0.8 s start at 0, 0.2 and 0.4, and the last ends at 0.8. No notes
            // means a silent clip.
            double n = static_cast<double>(s.notes.size()), step = len / (n + 1);
            for (std::size_t i = 0; i < s.notes.size(); ++i) {
                double start = step * static_cast<double>(i), f = s.f0 * std::pow(2.0, s.notes[i] / 12.0);
                mix.Tone(start, std::min(step * 2, len - start), f, f, 0.4, 0.004, step, Wave::Bright);
            }
            break;
        }
        case Tone::Noise:
            mix.Burst(0, len, s.f0, 0.7, len / 4, noise, false);
            mix.Tone(0, len, s.f0 / 2, s.f1, 0.35, 0.002, len / 3, Wave::Sine);
            break;
        case Tone::Ticks: {
            int count = s.notes.empty() ? 4 : s.notes[0];
            double period = len / count;
            for (int i = 0; i < count; ++i) {
                // The caps keep a tick from running into the next: with a period of 0.1 s the tone
                // lasts 0.05 s, with 0.04 s it lasts 0.032 s.
                mix.Tone(i * period, std::min(0.05, period * 0.8), s.f0, s.f0 * 0.7, 0.4, 0.001, 0.012, Wave::Sine);
                mix.Burst(i * period, std::min(0.03, period * 0.5), 4000, 0.25, 0.008, noise, true);
            }
            break;
        }
        case Tone::Music:
            break;
    }
    return mix.Finish(0.7);
}

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> out;
    // Writes the lowest byte first by shifting, so the result does not depend on the host's byte
    // order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + data);
    tag("RIFF");
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples. 22050 samples give 44136.
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; the three must agree with
    // the mono 16-bit format above.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    for (std::int16_t v : samples) u16(static_cast<std::uint16_t>(v));
    return out;
}

}  // namespace resgen
