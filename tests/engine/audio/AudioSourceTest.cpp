/*
 * Runs audio sources on a headless host that advances time in fixed frames, then checks the WAV
 * reader separately. Starting a source does not move its clock; only stepping the host does, so
 * the tests alternate between commands, frame steps and checks of isPlaying and time. Sources
 * belong to game objects and follow their active state, while the listener's volume and pause
 * apply to all of them. WAV input is assembled in memory by a small writer, which lets a test
 * produce damaged or unsupported headers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frames of 1/8 s keep the sums exact; a hit lasts half a second (four frames).
class AudioSourceTest : public ::testing::Test {
protected:
    // Listener volume and pause are static and one test changes both, so they are reset before and
    // after.
    AudioSourceTest() : host({.frameSeconds = 0.125}) { AudioListener::Reset(); }
    ~AudioSourceTest() override { AudioListener::Reset(); }

    // The pooled playback of a sound manager: the first source not playing, else a new one.
    AudioSource* PlayPooled(GameObject& holder, std::vector<AudioSource*>& pool, float pitch) {
        // Stays null when the pool is empty or all its sources are busy; only then is a component
        // added. Sources are never removed, so the pool size shows the highest number needed at
        // once.
        AudioSource* free = nullptr;
        for (AudioSource* s : pool) {
            if (!s->isPlaying()) {
                free = s;
                break;
            }
        }
        if (free == nullptr) {
            free = holder.AddComponent<AudioSource>();
            pool.push_back(free);
        }
        free->SetClip(hit);
        free->SetPitch(pitch);
        free->Play();
        return free;
    }

    testing::HeadlessHost host;
    // Declared after the host, so it is created once the host exists and released before it goes.
    std::shared_ptr<AudioClip> hit = AudioClip::Silent("hit", 0.5f, 8000);
};

TEST_F(AudioSourceTest, pooled_sources_are_busy_for_exactly_the_clip_and_the_pool_grows_only_when_all_are) {
    GameObject* global = GameObject::Create("Global");
    std::vector<AudioSource*> pool;
    // No frame passes between these calls, so no source can finish and each call has to add one.
    for (int i = 0; i < 5; ++i) PlayPooled(*global, pool, 1.0f);
    EXPECT_EQ(pool.size(), 5u);
    AudioSource* sixth = PlayPooled(*global, pool, 1.0f);
    EXPECT_EQ(pool.size(), 6u) << "five busy sources: a sixth is made";

    // Three frames reach 0.375 s of the 0.5 s clip; the fourth reaches the end exactly and frees
    // all six sources together.
    host.StepFrames(3);
    EXPECT_TRUE(sixth->isPlaying());
    EXPECT_FLOAT_EQ(sixth->time(), 0.375f);
    host.StepFrame();
    for (AudioSource* s : pool) EXPECT_FALSE(s->isPlaying());
    PlayPooled(*global, pool, 1.0f);
    EXPECT_EQ(pool.size(), 6u) << "a free source is reused";
}

TEST_F(AudioSourceTest, pitch_shortens_play_and_real_time_runs_at_time_scale_zero) {
    GameObject* o = GameObject::Create("o");
    std::vector<AudioSource*> pool;
    AudioSource* fast = PlayPooled(*o, pool, 3.0f);
    EXPECT_FLOAT_EQ(fast->pitch(), 3.0f);
    fast->SetPitch(7.0f);
    EXPECT_FLOAT_EQ(fast->pitch(), 3.0f) << "pitch is clamped to 3";
    // At pitch 2 the half-second clip takes 0.25 s, which is two frames. The change applies to the
    // playback already running.
    fast->SetPitch(2.0f);
    // With the time scale at zero, game time stands still, so the clip can end only if sources run
    // on real time.
    Time::SetTimeScale(0.0f);
    host.StepFrame();
    EXPECT_TRUE(fast->isPlaying());
    host.StepFrame();
    EXPECT_FALSE(fast->isPlaying());
}

TEST_F(AudioSourceTest, pause_stop_loop_and_one_shots) {
    GameObject* o = GameObject::Create("o");
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(hit);
    s->SetLoop(true);
    s->Play();
    // Six frames are 0.75 s; taking off one clip length of 0.5 leaves 0.25.
    host.StepFrames(6);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f) << "a loop wraps";
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    host.StepFrames(2);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f) << "paused time does not count";
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    // Looping is still on from above, yet the one-shot ends after its four frames: the loop
    // setting covers only the source's own clip.
    s->PlayOneShot(hit, 0.5f);
    EXPECT_TRUE(s->isPlaying()) << "a one-shot counts as playing";
    host.StepFrames(4);
    EXPECT_FALSE(s->isPlaying());
    LogCapture log;
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("null AudioClip"));
}

TEST_F(AudioSourceTest, disabled_or_inactive_sources_do_not_play_and_play_on_awake_starts_on_activation) {
    GameObject* o = GameObject::Create("fx");
    // Deactivated before the component is added, so that play on awake cannot start before the
    // check of an explicit Play.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(hit);
    LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("disabled audio source"));
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "play on awake";
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying()) << "disabling stops it";
    // Switched off first, so the last check shows that enabling alone does not resume what
    // disabling stopped.
    s->SetPlayOnAwake(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, play_clip_at_point_makes_a_one_shot_object_that_ends_with_the_clip) {
    AudioSource* s = AudioSource::PlayClipAtPoint(hit, {0.0f, 14.0f, -3.42f}, 0.8f);
    ASSERT_NE(s, nullptr);
    GameObject* temp = GameObject::Find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->transform()->position(), Vector3(0.0f, 14.0f, -3.42f));
    EXPECT_EQ(temp->GetComponent<AudioSource>()->clip()->name(), "hit");
    EXPECT_FLOAT_EQ(s->volume(), 0.8f);
    // The Ref turns false when the object is destroyed. The raw pointers s and temp do not, so
    // they must not be used after the fourth frame.
    Ref<GameObject> alive(temp);
    host.StepFrames(3);
    EXPECT_TRUE(alive);
    host.StepFrame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3::zero()), nullptr);
}

TEST_F(AudioSourceTest, listener_pause_holds_sources_and_the_backend_hears_the_voices) {
    GameObject* o = GameObject::Create("o");
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(hit);
    s->SetVolume(0.5f);
    s->Play();
    AudioListener::SetVolume(0.5f);
    host.StepFrame();
    // The cast holds only while the host runs with the null backend, which keeps the voices it was
    // last given.
    const auto& voices = static_cast<NullAudioBackend&>(AudioSystem::backend()).lastVoices();
    ASSERT_EQ(voices.size(), 1u);
    // Source volume times listener volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    AudioListener::SetPause(true);
    // Eight frames are twice the clip's length, yet the time stays at the one frame played
    // earlier. Unlike the source's own Pause, a paused listener leaves isPlaying true.
    host.StepFrames(8);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.125f);
}

// Writes a 44-byte header followed by the data, with numbers in little-endian order. Arguments are
// not checked, so that tests can ask for headers a reader must refuse.
std::vector<std::uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto put16 = [&](std::uint16_t v) { out.push_back(static_cast<std::uint8_t>(v)); out.push_back(static_cast<std::uint8_t>(v >> 8)); };
    // Byte by byte: inserting the range trips a false -Wstringop-overflow of GCC 12 at -O2.
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i])); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header plus the
    // data.
    put32(static_cast<std::uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(static_cast<std::uint16_t>(format));
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    put16(static_cast<std::uint16_t>(channels * bits / 8));
    put16(static_cast<std::uint16_t>(bits));
    tag("data");
    put32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(AudioClip, wav_files_read_with_their_length_and_bad_ones_are_refused) {
    // 8000 samples of two bytes at 8000 Hz make exactly one second.
    std::vector<std::uint8_t> pcm16(8000 * 2, 0);
    pcm16[2] = 0x00;
    pcm16[3] = 0x40;  // second sample: 16384 -> 0.5
    auto clip = AudioClip::FromWav("Chest_open", Wav(1, 1, 8000, 16, pcm16));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 8000);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);

    // Eight-bit samples are unsigned with silence at 128, so 0 becomes (0 - 128) / 128 = -1. Four
    // bytes over two channels count as two samples, and data() is interleaved: index 2 is the
    // first channel of the second one.
    auto stereo8 = AudioClip::FromWav("s", Wav(1, 2, 4000, 8, {128, 255, 0, 128}));
    ASSERT_NE(stereo8, nullptr);
    EXPECT_EQ(stereo8->samples(), 2);
    EXPECT_EQ(stereo8->channels(), 2);
    EXPECT_FLOAT_EQ(stereo8->data()[2], -1.0f);

    auto truncated = Wav(1, 1, 8000, 16, pcm16);
    // 60 bytes less the 44 of the header leave 16, or eight 16-bit samples, although the header
    // still announces 16000 bytes.
    truncated.resize(60);
    auto partial = AudioClip::FromWav("t", truncated);
    ASSERT_NE(partial, nullptr) << "a cut data chunk keeps the whole samples it has";
    EXPECT_EQ(partial->samples(), 8);

    // Starts with the right tag but ends inside the size field, so the reader must check the
    // length before reading on.
    const std::vector<std::uint8_t> junk{'R', 'I', 'F', 'F', 0, 0};
    EXPECT_EQ(AudioClip::FromWav("j", junk), nullptr);
    EXPECT_EQ(AudioClip::FromWav("adpcm", Wav(2, 1, 8000, 4, pcm16)), nullptr);
    // A zero rate or channel count gives no usable length or sample count, so the file is refused
    // with nullptr.
    EXPECT_EQ(AudioClip::FromWav("no rate", Wav(1, 1, 0, 16, pcm16)), nullptr);
    EXPECT_EQ(AudioClip::FromWav("no channels", Wav(1, 0, 8000, 16, pcm16)), nullptr);
}

}  // namespace
}  // namespace engine
