/*
 * Plays clips found by name in `_soundDictionary`, which LoadAudio fills; a name not loaded yet
 * makes a play call return without sound. Awake adds a source first, so Start finds at least that
 * one and gives the first source both the music and the effect role. Music goes through this
 * source and replaces its clip, while an effect gets a one-shot playback of its own, which
 * StopPlayAudio later finds by object name.
 */
#include "gameplay/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "state/GameData.h"
#include "ui/meta/DebugLog.h"

void AudioManager::Start() {
    audioSources.clear();
    for (engine::AudioSource* source : gameObject()->GetComponents<engine::AudioSource>()) audioSources.emplace_back(source);
    if (audioSources.empty()) return;
    bgAudioSource = audioSources.front();
    audioSourceEffect = audioSources.front();
    if (engine::AudioSource* bg = bgAudioSource.Get()) {
        bg->SetPlayOnAwake(true);
        bg->SetLoop(true);
    }
}

void AudioManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::S)) PlayBGAudio("ButtonClick");
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) PlayAudioEffect("Cannon");
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) PlayAudioEffect("Click");
}

void AudioManager::LoadAudio() {
    for (auto& clip : engine::Resources::LoadAll<engine::AudioClip>("Audios")) {
        // A clip whose name is already present replaces the earlier entry, so loading twice adds
        // no duplicates.
        if (clip != nullptr) _soundDictionary.insert_or_assign(clip->name(), clip);
    }
}

void AudioManager::PlayAudioEffect(std::string_view name) {
    const std::int32_t sound = GameData::Sound();
    if (sound == 0) return;
    auto clip = GetAudioClip(name);
    if (clip == nullptr) return;
    engine::AudioSource::PlayClipAtPoint(clip, vet3, static_cast<float>(sound));
    DebugLog::Yellow(clip->name());
}

void AudioManager::PlayBGAudio(std::string_view name) {
    auto clip = GetAudioClip(name);
    engine::AudioSource* bg = bgAudioSource.Get();
    if (clip == nullptr || bg == nullptr) return;
    bg->SetClip(clip);
    bg->Play();
}

void AudioManager::Init() { gameObject()->AddComponent<engine::AudioSource>(); }

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(std::string_view name) const {
    // The map is keyed by std::string without a transparent hash, so the view must be copied into
    // a key for the lookup.
    auto it = _soundDictionary.find(std::string(name));
    return it == _soundDictionary.end() ? nullptr : it->second;
}

void AudioManager::StopPlayAudio(std::string_view name) {
    engine::GameObject* oneShot = engine::GameObject::Find("One shot audio");
    if (oneShot == nullptr) return;
    engine::AudioSource* source = oneShot->GetComponent<engine::AudioSource>();
    if (source == nullptr || source->clip() == nullptr || source->clip()->name() != name) return;
    // Disabling comes first, so the source is off whenever the destruction takes effect.
    source->SetEnabled(false);
    engine::Object::Destroy(oneShot);
}
