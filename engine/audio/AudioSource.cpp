#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : MonoBehaviour(other), priority(other.priority), ignoreListenerPause(other.ignoreListenerPause),
      ignoreListenerVolume(other.ignoreListenerVolume), clip_(other.clip_), volume_(other.volume_),
      pitch_(other.pitch_), spatialBlend_(other.spatialBlend_), panStereo_(other.panStereo_), loop_(other.loop_),
      mute_(other.mute_), playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
}

void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
void AudioSource::SetPitch(float p) { pitch_ = std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : 1.0f; }

void AudioSource::SetTime(float seconds) {
    const double len = clip_ ? clip_->lengthSeconds() : 0.0;
    position_ = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, len) : 0.0;
}

int AudioSource::timeSamples() const {
    return clip_ ? static_cast<int>(std::floor(position_ * clip_->frequency())) : 0;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play") || !clip_) return;
    playing_ = true;
    paused_ = false;
    position_ = 0.0;
    delay_ = 0.0;
    startFrame_ = Time::frameCount();
    voiceId_ = AudioSystem::NewVoiceId();
    AudioSystem::Ensure();
}

void AudioSource::PlayDelayed(float seconds) {
    Play();
    if (playing_) delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    delay_ = 0.0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("PlayOneShot was called with a null AudioClip");
        return;
    }
    if (!CanPlay("play")) return;
    oneShots_.push_back({AudioSystem::NewVoiceId(), std::move(clip), 0.0, std::max(0.0f, volumeScale),
                         Time::frameCount()});
    paused_ = false;
    AudioSystem::Ensure();
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) {
        Debug::LogError("AudioSource.PlayClipAtPoint was called with a null AudioClip");
        return nullptr;
    }
    GameObject* object = GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    AudioSource* source = object->AddComponent<AudioSource>();
    if (source == nullptr) return nullptr;
    source->SetClip(std::move(clip));
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    source->destroyWhenDone_ = true;
    source->Play();
    return source;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return playing_ || !oneShots_.empty();
}

void AudioSource::Step(double seconds, int frame) {
    if (paused_ || !(seconds > 0.0)) return;
    const double rate = std::fabs(static_cast<double>(pitch_));
    if (playing_ && startFrame_ != frame && clip_) {
        double run = seconds;
        if (delay_ > 0.0) {
            const double wait = std::min(delay_, run);
            delay_ -= wait;
            run -= wait;
        }
        position_ += run * rate;
        const double len = clip_->lengthSeconds();
        if (position_ >= len) {
            if (loop_ && len > 0.0) {
                position_ = std::fmod(position_, len);
            } else {
                playing_ = false;
                position_ = 0.0;
            }
        }
    }
    for (auto& shot : oneShots_) {
        if (shot.startFrame != frame) shot.position += seconds * rate;
    }
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return s.position >= s.clip->lengthSeconds(); }),
                    oneShots_.end());
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
    if (paused_) return;
    const float listener = ignoreListenerVolume ? 1.0f : AudioListener::volume();
    const float base = mute_ ? 0.0f : volume_ * listener;
    if (playing_ && clip_ && delay_ <= 0.0) {
        out.push_back({voiceId_, clip_, position_, base, pitch_, loop_, panStereo_, spatialBlend_});
    }
    for (const auto& s : oneShots_) {
        out.push_back({s.id, s.clip, s.position, base * s.volumeScale, pitch_, false, panStereo_, spatialBlend_});
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_ && !isPlaying()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnAddedToWorld() { AudioSystem::Add(*this); }

}  // namespace engine
