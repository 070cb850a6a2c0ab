/*
 * Runs VoiceMixer without an audio device and checks the samples it writes. Submit takes the whole
 * list of voices that should sound, and Mix moves them forward while filling a buffer of left and
 * right pairs. The mixer remembers places and levels between calls, so the order of Submit and Mix
 * matters in the tests. The constructor's second argument is the ramp time in seconds; tests that
 * compare exact samples pass 0.0 so that levels change at once.
 */
#include <gtest/gtest.h>

#if WK_HAVE_DESKTOP

#include <cmath>
#include <vector>

#include "engine/desktop/SdlAudioBackend.h"

namespace engine::desktoptest {
namespace {

using desktop::VoiceMixer;

// One frame lasts a millisecond, so a position of 0.005 is sample 5. Clips and mixers share this
// rate, so pitch 1 reads one sample per frame.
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
    // The fill value 7 is far outside full scale, so a sample that Mix leaves unwritten is
    // noticed. Silence has to be written as zeros.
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
    // Holds 0.00 to 0.09, so an output times 100 is the sample that was read. At half pitch frame
    // 1 stands at sample 0.5, midway between 0.00 and 0.01, which gives 0.005. With looping, frame
    // 13 wraps to sample 3.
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
        // A new mixer for each case, because a mixer keeps the place of a voice by its id and the
        // cases all use id 1.
        VoiceMixer mixer(kRate, 0.0);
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
    VoiceMixer mixer(kRate, 0.0);
    const auto ramp = Ramp(1000, 1000.0f);
    AudioVoice v = Voice(5, ramp);
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    Mix(mixer, 100);  // the mixer is at 0.1 s
    // The engine's clock a little behind (device buffering): no jump back.
    v.position = 0.09;
    // The engine is 10 ms behind the mixer. A gap this small is ignored, so sample 100 comes next
    // and not sample 90.
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.1f, 1e-4f);  // sample 100
    // The engine restarted it: the mixer follows.
    v.position = 0.5;
    // The mixer stands at 0.101 s, so 0.5 is too far off to be clock lag and counts as a move.
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.5f, 1e-4f);  // sample 500
    // The position still says 0.5 while the mixer is at 0.501. It keeps its place and only the
    // level changes: 0.501 x 0.1 = 0.0501.
    v.volume = 0.1f;
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.0501f, 1e-4f);  // sample 501 at a tenth
    mixer.Submit({});
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(Mix(mixer, 1)[0], 0.0f);
}

TEST(VoiceMixer, voices_add_up_pan_between_sides_and_the_limiter_keeps_the_sum_inside_full_scale) {
    auto loud = AudioClip::Create("loud", 10, 1, kRate);
    const std::vector<float> data(10, 0.8f);
    loud->SetData(data, 0);
    std::vector<AudioVoice> voices = {Voice(1, loud), Voice(2, loud)};
    VoiceMixer mixer(kRate, 0.0);
    mixer.Submit(voices);
    // Two voices at 0.8 add up to 1.6, which the limiter brings to just under 1.
    const float sum = Mix(mixer, 1)[0];
    EXPECT_LT(sum, 1.0f);
    EXPECT_GT(sum, 0.99f);

    AudioVoice left = Voice(3, loud, 0.5f);  // 0.4: below the knee, unchanged
    left.panStereo = -1.0f;
    // Voices 1 and 2 are not in this list, so they stop and only the left voice is heard.
    mixer.Submit(std::span<const AudioVoice>(&left, 1));
    const std::vector<float> out = Mix(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 0.4f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);
}

TEST(VoiceMixer, the_limited_sum_never_leaves_full_scale) {
    for (float x : {-100.0f, -3.0f, -1.0f, -0.81f, 0.0f, 0.5f, 0.8f, 0.9f, 2.0f, 1e9f}) {
        const float y = VoiceMixer::Limit(x);
        // Exactly 1 is allowed, as a result very close to it can round to 1 in a float.
        EXPECT_LE(std::abs(y), 1.0f) << x;
        if (std::abs(x) <= VoiceMixer::kLimiterKnee) {
            // Up to the knee the limiter must hand back its input unchanged, hence an exact
            // comparison.
            EXPECT_EQ(y, x);
        }
    }
    // Monotonic: louder in, louder (or as loud) out.
    for (float x = 0.0f; x < 4.0f; x += 0.01f) EXPECT_LE(VoiceMixer::Limit(x), VoiceMixer::Limit(x + 0.01f));
    // Many loud hits at pitch 3 at once (fever).
    auto loud = AudioClip::Create("loud", 100, 1, kRate);
    loud->SetData(std::vector<float>(100, 0.9f), 0);
    std::vector<AudioVoice> voices;
    // Unlimited, thirty voices at 0.9 could reach 27. At pitch 3 a clip of 100 samples ends after
    // 34 frames, so the 50 frames mixed below also cover the endings.
    for (std::uint64_t i = 1; i <= 30; ++i) voices.push_back(Voice(i, loud, 1.0f, 3.0f));
    VoiceMixer mixer(kRate);
    mixer.Submit(voices);
    for (float v : Mix(mixer, 50)) EXPECT_LE(std::abs(v), 1.0f);
}

TEST(VoiceMixer, starts_stops_and_volume_jumps_ramp_instead_of_stepping) {
    auto flat = AudioClip::Create("flat", 1000, 1, kRate);
    flat->SetData(std::vector<float>(1000, 0.5f), 0);
    VoiceMixer mixer(kRate, 0.005);  // five frames at this rate
    // A full rise to 0.5 spread over five frames is 0.1 per frame; the small extra allows for
    // rounding.
    const float maxStep = 0.5f / 5.0f + 1e-5f;
    AudioVoice v = Voice(1, flat);
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    float last = 0.0f;
    // last is kept from call to call, so a jump between the end of one buffer and the start of the
    // next is caught too.
    const auto noStep = [&](const std::vector<float>& out, const char* what) {
        for (std::size_t f = 0; f < out.size() / 2; ++f) {
            EXPECT_LE(std::abs(out[2 * f] - last), maxStep) << what << " frame " << f;
            last = out[2 * f];
        }
    };
    noStep(Mix(mixer, 20), "start");
    EXPECT_NEAR(last, 0.5f, 1e-5f);
    v.volume = 0.2f;
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    noStep(Mix(mixer, 20), "volume jump");
    EXPECT_NEAR(last, 0.1f, 1e-5f);
    mixer.Submit({});  // stopped or paused
    // The voice has to go on sounding after it left the list, until its fade from 0.1 reaches
    // zero. Only then is it dropped.
    noStep(Mix(mixer, 20), "stop");
    EXPECT_EQ(last, 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixer, a_loop_at_pitch_two_and_a_half_crosses_its_end_without_a_gap) {
    // A clip of ones: any gap at the wrap would show as a dip.
    auto ones = AudioClip::Create("ones", 7, 1, kRate);
    ones->SetData(std::vector<float>(7, 0.5f), 0);
    VoiceMixer mixer(kRate, 0.0);
    // The read position goes 0, 2.5, 5, then 7.5, which wraps to 0.5. It later lands on 6.5,
    // between the last sample and the first; taking zero beyond the end would give 0.25 there
    // instead of 0.5.
    AudioVoice v = Voice(1, ones, 1.0f, 2.5f, true);
    mixer.Submit(std::span<const AudioVoice>(&v, 1));
    const auto out = Mix(mixer, 64);
    for (std::size_t f = 0; f < 64; ++f) EXPECT_NEAR(out[2 * f], 0.5f, 1e-5f) << f;
}

}  // namespace
}  // namespace engine::desktoptest

#endif
