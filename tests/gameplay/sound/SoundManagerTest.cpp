#include <gtest/gtest.h>

#include <string>

#include "engine/app/DeviceBridge.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/AudioManager.h"
#include "gameplay/BGMManager.h"
#include "gameplay/PianoKeyScript.h"
#include "gameplay/SoundManager.h"
#include "gameplay/Vibration.h"
#include "state/GameData.h"

namespace {

using NormalType = SoundClassify::NormalType;

// "Global" with a SoundManager, and 2-second clips for the sounds the cases play.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        for (const char* name : {"hit", "fail", "BGM"}) {
            engine::Resources::Register<engine::AudioClip>(std::string("Audios/") + name,
                                                           engine::AudioClip::Silent(name, 2.0f));
        }
        GameData::SetSound(1);
        engine::GameObject::Create("Global")->AddComponent<SoundManager>();
        sounds = SoundManager::Instance();
        ASSERT_NE(sounds, nullptr);
    }

    engine::testing::HeadlessHost host;
    SoundManager* sounds = nullptr;
};

TEST_F(Sound, overlapping_hits_grow_the_pool_and_the_run_step_caps_the_pitch_at_3) {
    for (int n = 0; n < 12; ++n) sounds->PlaySound(NormalType::hit, 1.0f, false, n);
    ASSERT_EQ(sounds->ses.size(), 12u);
    EXPECT_FLOAT_EQ(sounds->ses[0].Get()->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(sounds->ses[5].Get()->pitch(), 2.0f);
    for (int n : {10, 11}) EXPECT_FLOAT_EQ(sounds->ses[static_cast<std::size_t>(n)].Get()->pitch(), 3.0f) << n;
    EXPECT_EQ(sounds->ses[11].Get()->clip()->name(), "hit");
}

TEST_F(Sound, five_at_once_use_five_sources_a_sixth_adds_one_and_an_idle_one_is_reused) {
    for (int i = 0; i < 5; ++i) sounds->PlaySound(NormalType::hit);
    EXPECT_EQ(sounds->ses.size(), 5u);
    sounds->PlaySound(NormalType::fail, 0.4f);
    ASSERT_EQ(sounds->ses.size(), 6u);
    EXPECT_FLOAT_EQ(sounds->ses[5].Get()->volume(), 0.4f);
    host.StepSeconds(2.5);  // every clip ended
    sounds->PlaySound(NormalType::fail);
    EXPECT_EQ(sounds->ses.size(), 6u);
    EXPECT_TRUE(sounds->ses[0].Get()->isPlaying());
}

TEST_F(Sound, sound_off_plays_no_effect_and_starts_no_music_but_leaves_playing_music_alone) {
    sounds->PlaySound(SoundClassify::BGMType::BGM, 0.5f);
    engine::AudioSource* music = sounds->bgm.Get();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    host.StepSeconds(0.5);
    const float played = music->time();
    sounds->PlaySound(SoundClassify::BGMType::BGM, 0.5f);  // already playing: not restarted
    EXPECT_FLOAT_EQ(music->time(), played);

    GameData::SetSound(0);
    sounds->PlaySound(NormalType::hit);
    sounds->PlaySound(NormalType::None);
    EXPECT_TRUE(sounds->ses.empty());
    EXPECT_TRUE(music->isPlaying());
    sounds->PausePlaySound();
    sounds->PlaySound(SoundClassify::BGMType::BGM, 0.5f);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Sound, pause_and_stop_act_on_effects_by_state_and_by_clip) {
    sounds->PlaySound(NormalType::hit);
    sounds->PlaySound(NormalType::fail);
    sounds->StopPlaySound(NormalType::hit);
    EXPECT_FALSE(sounds->ses[0].Get()->isPlaying());
    EXPECT_TRUE(sounds->ses[1].Get()->isPlaying());
    sounds->PausePlaySound(NormalType::jump);  // the type plays no part
    EXPECT_TRUE(sounds->ses[1].Get()->isPaused());
}

TEST_F(Sound, a_vibrator_failure_is_logged_with_the_operation_and_play_goes_on) {
    engine::LogCapture log;
    Vibration::Vibrate(15);
    ASSERT_EQ(host.bridge().vibrations.size(), 1u);
    host.bridge().Fail(engine::BridgeQuery::Vibrate, "no vibrator service");
    Vibration::Vibrate(15);
    Vibration::Vibrate({0, 10, 20}, -1);
    EXPECT_EQ(log.CountContaining("Vibration.Vibrate error no vibrator service"), 2u);
    host.bridge().Fail(engine::BridgeQuery::CancelVibration, "gone");
    Vibration::Cancel();
    EXPECT_EQ(log.CountContaining("Vibration.Cancel error gone"), 1u);
    EXPECT_TRUE(Vibration::HasVibrator());
    EXPECT_TRUE(Vibration::isAndroid());
}

TEST_F(Sound, a_piano_key_sounds_its_semitone_on_a_press) {
    engine::GameObject* key = engine::GameObject::Create("Key");
    auto* source = key->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Silent("note", 1.0f));
    auto* piano = key->AddComponent<PianoKeyScript>();
    piano->audio = engine::Ref<engine::AudioSource>(source);
    piano->semitone_offset = 12.0f;
    piano->OnMouseDown();
    EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
    EXPECT_TRUE(source->isPlaying());
    piano->semitone_offset = -12.0f;
    piano->OnMouseDown();
    EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
}

}  // namespace

namespace {

TEST(SoundHelpers, the_first_music_holder_claims_the_slot_and_a_later_one_removes_its_own_object) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    engine::GameObject* first = engine::GameObject::Create("Music");
    first->AddComponent<engine::AudioSource>();
    auto* kept = first->AddComponent<BGMManager>();
    engine::GameObject* second = engine::GameObject::Create("Music again");
    second->AddComponent<BGMManager>();
    host.StepFrame();
    EXPECT_EQ(BGMManager::instance(), kept);
    EXPECT_NE(kept->AS.Get(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Music again"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Music"), first);
}

TEST(SoundHelpers, named_effects_play_once_at_the_fixed_point_with_a_yellow_line_and_unknown_names_do_nothing) {
    engine::Debug::SetStderrSink(false);
    engine::testing::HeadlessHost host;
    engine::Resources::Register<engine::AudioClip>("Audios/audio_click", engine::AudioClip::Silent("audio_click", 0.5f));
    engine::GameObject* sdkHost = engine::GameObject::Create("MinkrestCanvas");
    Tsrn::InstHost::SetObject(sdkHost);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(sdkHost->GetComponents<engine::AudioSource>().size(), 1u);  // made when added
    audio->_soundDictionary["audio_click"] = engine::Resources::Load<engine::AudioClip>("Audios/audio_click");
    engine::LogCapture log;
    GameData::SetSound(1);
    audio->PlayAudioEffect("audio_click");
    audio->PlayAudioEffect("missing");
    EXPECT_EQ(log.CountContaining("<Color=Yellow>audio_click</Color>"), 1u);
    engine::GameObject* oneShot = engine::GameObject::Find("One shot audio");
    ASSERT_NE(oneShot, nullptr);
    EXPECT_EQ(oneShot->transform()->position().y, 14.0f);
    audio->StopPlayAudio("audio_click");
    host.StepFrame();
    EXPECT_EQ(engine::GameObject::Find("One shot audio"), nullptr);

    GameData::SetSound(0);
    audio->PlayAudioEffect("audio_click");
    EXPECT_EQ(log.CountContaining("<Color=Yellow>"), 1u);
}

}  // namespace
