#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include <vector>

#include "engine/desktop/SdlAudioBackend.h"

namespace engine::desktoptest {
namespace {

using desktop::VoiceMixer;

constexpr int kRate = 1000;

// A mono clip whose sample i is i / scale (so positions can be read back from the output).
std::shared_ptr<AudioClip> Ramp(int samples, float scale = 100.0f) {
    auto clip = AudioClip::Create("ramp", samples, 1, kRate);
    std::vector<float> data(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) data[static_cast<std::size_t>(i)] = static_cast<float>(i) / scale;
    clip->SetData(data, 0);
    return clip;
}

AudioVoice Voice(std::uint64_t id, std::shared_ptr<AudioClip> clip, float volume = 1.0f, float pitch = 1.0f,
                 bool loop = false, double position = 0.0) {
    AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    v.position = position;
    return v;
}

std::vector<float> Mix(VoiceMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 7.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, voices_play_by_volume_pitch_and_loop_from_their_position) {
    struct Case {
        const char* name;
        AudioVoice voice;
        std::vector<int> frames;      // output frames to look at
        std::vector<float> expected;  // left channel there
    };
    const auto ramp = Ramp(10);
    const Case cases[] = {
        {"plain", Voice(1, ramp), {0, 3, 9}, {0.0f, 0.03f, 0.09f}},
        {"half volume", Voice(1, ramp, 0.5f), {4}, {0.02f}},
        {"double pitch reads every other sample", Voice(1, ramp, 1.0f, 2.0f), {0, 2, 4}, {0.0f, 0.04f, 0.08f}},
        {"half pitch interpolates", Voice(1, ramp, 1.0f, 0.5f), {1, 3}, {0.005f, 0.015f}},
        {"a finished voice is silent", Voice(1, ramp), {10, 15}, {0.0f, 0.0f}},
        {"a looping voice starts over", Voice(1, ramp, 1.0f, 1.0f, true), {10, 13}, {0.0f, 0.03f}},
        {"from its position", Voice(1, ramp, 1.0f, 1.0f, false, 0.005), {0}, {0.05f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoiceMixer mixer(kRate);
        mixer.Submit(std::span<const AudioVoice>(&c.voice, 1));
        const std::vector<float> out = Mix(mixer, 20);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const auto f = static_cast<std::size_t>(c.frames[i]);
            EXPECT_NEAR(out[2 * f], c.expected[i], 1e-5f) << "frame " << f;
            EXPECT_NEAR(out[2 * f + 1], c.expected[i], 1e-5f) << "frame " << f;  // mono on both sides
        }
    }
}

TEST(VoiceMixer, keeps_its_own_place_unless_the_engine_moved_the_voice_and_stops_voices_no_longer_submitted) {
    VoiceMixer mixer(kRate);
    const auto ramp = Ramp(1000, 1000.0f);
    AudioVoice v = Voice(5, ramp);
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    Mix(mixer, 100);  // the mixer is at 0.1 s
    // The engine's clock a little behind (device buffering): no jump back.
    v.position = 0.09;
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.1f, 1e-4f);  // sample 100
    // The engine restarted it: the mixer follows.
    v.position = 0.5;
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.5f, 1e-4f);  // sample 500
    v.volume = 0.1f;
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.0501f, 1e-4f);  // sample 501 at a tenth
    mixer.Submit({});
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(Mix(mixer, 1)[0], 0.0f);
}

TEST(VoiceMixer, voices_add_up_pan_between_sides_and_clip_at_full_scale) {
    auto loud = AudioClip::Create("loud", 10, 1, kRate);
    const std::vector<float> data(10, 0.8f);
    loud->SetData(data, 0);
    std::vector<AudioVoice> voices = {Voice(1, loud), Voice(2, loud)};
    VoiceMixer mixer(kRate);
    mixer.Submit(voices);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.0f);

    AudioVoice left = Voice(3, loud, 0.5f);
    left.panStereo = -1.0f;
    mixer.Submit(std::span<const AudioVoice>(&left, 1));
    const std::vector<float> out = Mix(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);
}

}  // namespace
}  // namespace engine::desktoptest

#endif
