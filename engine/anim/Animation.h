#pragma once
// Animation: plays clips by name on its object. Each clip has a state (time, speed, enabled) reached with
// operator[]; the engine advances enabled states by scaled frame time times their speed in the animation stage,
// samples them and fires their events. A clip that does not loop stops at its end (the last pose stays) and
// rewinds. States can also be driven by hand: set the normalised time and call Sample().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip) : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds) { time_ = seconds; }
    // time / length (0 for an empty clip).
    float normalizedTime() const;
    void SetNormalizedTime(float t) { time_ = static_cast<double>(t) * length(); }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    float weight() const { return weight_; }
    void SetWeight(float w) { weight_ = w; }
    // Default: the clip's own.
    WrapMode wrapMode = WrapMode::Default;
    WrapMode EffectiveWrapMode() const;

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    double time_ = 0.0;
    float speed_ = 1.0f;
    float weight_ = 1.0f;
    bool enabled_ = false;
    bool fresh_ = false;  // just started: events at its start time fire on the first step
};

class Animation : public MonoBehaviour {
public:
    Animation() = default;
    // A copy plays the same clips from the start.
    Animation(const Animation& other);

    // The default clip; setting one adds it under its name when missing.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // Null when no clip has that name.
    AnimationState* operator[](std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Plays the default clip / the named one, stopping the others; a state already playing goes on without
    // rewinding. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float /*fadeLength*/ = 0.3f) { return Play(name); }
    // Disables and rewinds every state (or one); the current pose stays.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Applies every enabled state at its current time, without moving time or firing events.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Moves the enabled states by `seconds` (times their speed); the engine calls it every frame.
    void Step(float seconds);

    void OnEnable() override;

protected:
    void OnAddedToWorld() override;

private:
    AnimationState* Find(std::string_view name) const;
    bool Holds(const AnimationState* state) const;
    void SampleState(const AnimationState& state);

    std::shared_ptr<AnimationClip> clip_;
    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
