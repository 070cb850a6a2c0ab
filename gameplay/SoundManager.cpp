/*
 * Plays music through one dedicated source and effects through a growing list of reusable ones.
 * Awake creates the music source and loads the clip tables, so it has to run before any sound is
 * played. The effect calls walk `ses` and the music calls use `bgm`, so stopping effects leaves
 * the music alone.
 */
#include "gameplay/SoundManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "state/GameData.h"

SoundManager* SoundManager::Instance() {
    if (SoundManager* live = _instance.Get()) return live;
    engine::GameObject* global = engine::GameObject::Find("Global");
    SoundManager* found = global != nullptr ? global->GetComponent<SoundManager>() : nullptr;
    if (found == nullptr) {
        // Once per process: a scene without "Global" would otherwise log at every sound.
        static bool reported = false;
        if (!reported) engine::Debug::LogError("SoundManager.Instance: no \"Global\" with a SoundManager");
        reported = true;
        // The failure is not cached, so a later call finds a "Global" that has appeared since.
        return nullptr;
    }
    _instance = engine::Ref<SoundManager>(found);
    return found;
}

void SoundManager::Awake() {
    // Keeps the object across scene changes, and with it the cached instance and its sources.
    engine::Object::DontDestroyOnLoad(gameObject());
    SoundClassify::Init();
    bgm = engine::Ref<engine::AudioSource>(gameObject()->AddComponent<engine::AudioSource>());
    if (engine::AudioSource* music = bgm.Get()) music->SetPlayOnAwake(false);
}

void SoundManager::PlaySound(NormalType type, float volume, bool loop, std::int32_t n) {
    if (type == NormalType::None || GameData::Sound() != 1) return;
    // Pitch rises by PITCHNUMBER per step and stops rising at MAXPITCHCOUNT; n = 0 gives the
    // normal pitch of 1.
    const float pitch = 1.0f + PITCHNUMBER * static_cast<float>(std::min(MAXPITCHCOUNT, n));
    engine::AudioSource* source = nullptr;
    for (const auto& pooled : ses) {
        engine::AudioSource* candidate = pooled.Get();
        if (candidate != nullptr && !candidate->isPlaying()) {
            source = candidate;
            break;
        }
    }
    // A source is added only when none is idle, so the list grows to the largest number of effects
    // that overlapped.
    if (source == nullptr) {
        source = gameObject()->AddComponent<engine::AudioSource>();
        if (source == nullptr) return;
        source->SetPlayOnAwake(false);
        ses.emplace_back(source);
    }
    source->SetClip(SoundClassify::Clip(type));
    source->SetLoop(loop);
    source->SetPitch(pitch);
    source->SetVolume(volume);
    source->Play();
    if (!loop) source->SetVolume(volume);
}

void SoundManager::PlaySound(BGMType type, float volume) {
    engine::AudioSource* music = bgm.Get();
    if (music == nullptr) return;
    // The clip is set only when it differs, so asking for the current music again does not disturb
    // it.
    if (auto clip = SoundClassify::Clip(type); clip != nullptr && music->clip() != clip) music->SetClip(clip);
    music->SetVolume(volume);
    music->SetLoop(true);
    // Clip, volume and loop are set even with sound off; only the start depends on the setting.
    if (!music->isPlaying() && GameData::Sound() == 1) music->Play();
}

void SoundManager::PausePlaySound() {
    if (engine::AudioSource* music = bgm.Get()) music->Pause();
}

void SoundManager::PausePlaySound(NormalType /*type*/) {
    for (const auto& pooled : ses) {
        if (engine::AudioSource* source = pooled.Get(); source != nullptr && source->isPlaying()) source->Pause();
    }
}

void SoundManager::StopPlaySound() {
    for (const auto& pooled : ses) {
        if (engine::AudioSource* source = pooled.Get(); source != nullptr && source->isPlaying()) source->Stop();
    }
}

void SoundManager::StopPlaySound(NormalType type) {
    const auto clip = SoundClassify::Clip(type);
    // Without this return, a type that has no clip would match sources whose own clip is null.
    if (clip == nullptr) return;
    for (const auto& pooled : ses) {
        if (engine::AudioSource* source = pooled.Get(); source != nullptr && source->clip() == clip) source->Stop();
    }
}
