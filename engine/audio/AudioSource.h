#pragma once
// AudioSource: plays a clip on its object. Playback is clocked by real (unscaled) frame time, so it goes on at time
// scale 0, and is advanced in the animation stage of each frame; a voice started during a frame begins to move in
// the next one. A clip that does not loop ends (isPlaying false) in the frame its position reaches its length
// divided by |pitch|. Disabling the source or deactivating its object stops it; with playOnAwake it starts when it
// becomes active and enabled with a clip.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioSource : public MonoBehaviour {
public:
    AudioSource() = default;
    // A copy has the settings, not the playback.
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what the source was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // clamped to [-3, 3]
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float b) { spatialBlend_ = b < 0.0f ? 0.0f : (b > 1.0f ? 1.0f : b); }
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float p) { panStereo_ = p < -1.0f ? -1.0f : (p > 1.0f ? 1.0f : p); }
    int priority = 128;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    // Seconds into the clip; setting clamps to the clip.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);
    int timeSamples() const;

    // From the start (also when already playing). A disabled source, or one on an inactive object, does not play
    // and logs a warning; without a clip nothing plays.
    void Play();
    // Starts after `seconds` of real time.
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();
    void Stop();
    // Overlaps whatever plays, at volume x volumeScale; ended by Stop and by the clip's end.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // A temporary object "One shot audio" at `position` plays the clip once and destroys itself when it ends.
    // Returns its source (null for a null clip).
    static AudioSource* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

    // True from Play until the clip ends or the source is stopped; false while paused. One-shots count.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // One step of `seconds` of playback time (the engine calls it every frame).
    void Step(double seconds, int frame);
    // What a backend mixes of this source now.
    void CollectVoices(std::vector<struct AudioVoice>& out) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAddedToWorld() override;

private:
    struct OneShot {
        std::uint64_t id;
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;
        float volumeScale = 1.0f;
        int startFrame = 0;
    };
    friend class AudioSystem;
    bool CanPlay(const char* what) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float panStereo_ = 0.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0.0;
    double delay_ = 0.0;
    int startFrame_ = -1;
    std::uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
    bool destroyWhenDone_ = false;
};

}  // namespace engine
