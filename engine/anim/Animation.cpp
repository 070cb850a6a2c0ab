/*
 * Plays named clips on a game object, holding one AnimationState per name with its own time, speed
 * and wrap mode. Play enables one state and disables the others, and Step then advances the
 * enabled states, poses the object and fires the clip's events. Those events can run code that
 * changes the clip list or destroys the component, so Step checks again that its pointers are
 * still valid after firing them. Stopping and rewinding change only the states and leave the
 * object's pose alone until the next sample.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipTime.h"
#include "engine/core/GameObject.h"

namespace engine {

// The result is not wrapped: a looping clip of 2 seconds at time 3 gives 1.5. A clip without
// length gives 0.
float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? static_cast<float>(time_ / len) : 0.0f;
}

// The state's own mode wins, then the clip's, then Once, so the result is never Default.
WrapMode AnimationState::EffectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (clip_ && clip_->wrapMode != WrapMode::Default) return clip_->wrapMode;
    return WrapMode::Once;
}

// Makes new states that share the clips. Time and the enabled flag are not carried over, so
// playback progress stays with the source.
Animation::Animation(const Animation& other)
    : MonoBehaviour(other), playAutomatically(other.playAutomatically), wrapMode(other.wrapMode), clip_(other.clip_) {
    for (const auto& s : other.states_) {
        auto copy = std::make_unique<AnimationState>(s->name(), s->clip());
        copy->speed_ = s->speed_;
        copy->wrapMode = s->wrapMode;
        states_.push_back(std::move(copy));
    }
}

// Null clears the default clip but leaves the states in place. A state already registered under
// the clip's name is kept as it is.
void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = std::move(clip);
    if (clip_ && Find(clip_->name()) == nullptr) AddClip(clip_, clip_->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    // Assigning into the existing object keeps its address, so pointers obtained from Find stay
    // valid, though its playback settings start over.
    if (AnimationState* existing = Find(name)) {
        *existing = AnimationState(std::move(name), std::move(clip));
        return;
    }
    auto state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
    if (wrapMode != WrapMode::Default) state->wrapMode = wrapMode;
    states_.push_back(std::move(state));
}

// Destroys the state, so pointers to it dangle afterwards; Holds can tell whether one is still
// listed.
void Animation::RemoveClip(std::string_view name) {
    states_.erase(std::remove_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name() == name; }),
                  states_.end());
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    AnimationState* s = Find(name);
    return s != nullptr ? s->clip() : nullptr;
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

// Compares addresses without dereferencing the argument, so it may be asked about a state that has
// already been destroyed.
bool Animation::Holds(const AnimationState* state) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& s) { return s.get() == state; });
}

AnimationState* Animation::operator[](std::string_view name) { return Find(name); }

bool Animation::Play() {
    if (!clip_) return false;
    if (Find(clip_->name()) == nullptr) AddClip(clip_, clip_->name());
    return Play(clip_->name());
}

// Playing a state that is already enabled lets it continue from its current time. An unknown name
// returns false and leaves the current playback untouched.
bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (target == nullptr) return false;
    for (const auto& s : states_) {
        if (s.get() != target && s->enabled_) {
            s->enabled_ = false;
            s->time_ = 0.0;
        }
    }
    if (!target->enabled_) {
        target->enabled_ = true;
        target->fresh_ = true;
    }
    AnimationSystem::Ensure();
    return true;
}

void Animation::Stop() {
    for (const auto& s : states_) {
        s->enabled_ = false;
        s->time_ = 0.0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) {
        s->enabled_ = false;
        s->time_ = 0.0;
    }
}

void Animation::Rewind() {
    for (const auto& s : states_) s->time_ = 0.0;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Find(name)) s->time_ = 0.0;
}

void Animation::SampleState(const AnimationState& state) {
    if (!state.clip_ || gameObject() == nullptr) return;
    state.clip_->SampleAnimation(*gameObject(), ClipTime::Local(*state.clip_, state.time_, state.EffectiveWrapMode()));
}

// Applies the current pose without advancing time or firing events.
void Animation::Sample() {
    for (const auto& s : states_) {
        if (s->enabled_) SampleState(*s);
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = Find(name);
    return s != nullptr && s->enabled_;
}

void Animation::Step(float seconds) {
    // A weak check on this component: an event handler may destroy it during the loop.
    Ref<Animation> alive(this);
    // Copy: an event handler may add or remove clips.
    std::vector<AnimationState*> playing;
    for (const auto& s : states_) {
        if (s->enabled_) playing.push_back(s.get());
    }
    for (AnimationState* s : playing) {
        if (!alive || !Holds(s) || !s->enabled_ || !s->clip_) continue;
        const double from = s->time_;
        const double to = from + static_cast<double>(seconds) * s->speed_;
        const WrapMode mode = s->EffectiveWrapMode();
        const double len = s->length();
        // With length 1.0, time 0.95 and a step of 0.1 at speed 1, to is 1.05, so the time is held
        // at 1.0. The last pose is sampled and events up to the end fire before the state is
        // disabled and rewound below.
        const bool ends = (mode == WrapMode::Once || mode == WrapMode::Default) && to >= len;
        s->time_ = ends ? len : to;
        SampleState(*s);
        // Events are skipped when time runs backwards, as with a negative speed.
        if (GameObject* o = gameObject(); o != nullptr && to >= from) {
            ClipTime::FireEvents(*s->clip_, *o, from, ends ? len : to, s->fresh_, mode == WrapMode::Loop);
        }
        if (!alive || !Holds(s)) continue;  // an event handler removed the clip: `s` is gone
        s->fresh_ = false;
        if (ends) {
            s->enabled_ = false;
            s->time_ = 0.0;
        }
    }
}

void Animation::OnEnable() {
    if (playAutomatically && clip_) Play();
}

void Animation::OnAddedToWorld() { AnimationSystem::Add(*this); }

}  // namespace engine
