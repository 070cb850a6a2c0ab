/*
 * Plays the states of an AnimatorController, one current state per layer. Step moves each layer's
 * time, samples the state's clip, fires its events and then takes at most one transition on that
 * layer. Parameters are shared by all layers and stored as floats whatever their type.
 * EnsureLayers sizes the layers and applies the defaults once, so methods that change layers or
 * parameters call it first. Event handlers run in the middle of Step and may replay states, swap
 * the controller or destroy the animator.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipTime.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view n) const { return !name.empty() && name == n; }

// The copy shares the controller but not the layers or parameter values, so it does not continue
// the source's playback.
Animator::Animator(const Animator& other)
    : MonoBehaviour(other), updateMode(other.updateMode), controller_(other.controller_), speed_(other.speed_) {}

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        // The cast to an unsigned byte keeps characters above 127 from sign-extending into the
        // upper bits. The unsigned product wraps at 32 bits, so results can be negative as int: an
        // empty name gives -2128831035.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.clear();
    params_.clear();
    started_ = false;
    EnsureLayers();  // the default states are current at once
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers().size()) : 0; }

void Animator::EnsureLayers() {
    if (!controller_) return;
    const auto& layers = controller_->layers();
    if (layers_.size() != layers.size()) layers_.resize(layers.size());
    // Defaults are applied once per controller or Rebind; without this check, every later call
    // would put a layer emptied by StopPlayback back into its default state.
    if (started_) return;
    started_ = true;
    for (const auto& p : controller_->parameters()) {
        // Of two listed parameters with the same name, the first one sets the default.
        if (params_.count(p.name) != 0) continue;
        Value v{p.type, 0.0f};
        if (p.type == AnimatorControllerParameterType::Float) v.number = p.defaultFloat;
        if (p.type == AnimatorControllerParameterType::Int) v.number = static_cast<float>(p.defaultInt);
        if (p.type == AnimatorControllerParameterType::Bool) v.number = p.defaultBool ? 1.0f : 0.0f;
        params_[p.name] = v;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers_[i].state >= 0) continue;
        const auto& states = layers[i].states;
        for (std::size_t k = 0; k < states.size(); ++k) {
            if (states[k].name == layers[i].defaultState) Enter(static_cast<int>(i), static_cast<int>(k), 0.0);
        }
    }
}

// Null for a bad layer index, for a layer with no current state (a negative index) and for a state
// index beyond the controller's list.
const AnimatorState* Animator::StateOf(int layer) const {
    if (!controller_ || layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return nullptr;
    const auto& states = controller_->layers()[static_cast<std::size_t>(layer)].states;
    const int s = layers_[static_cast<std::size_t>(layer)].state;
    return s >= 0 && static_cast<std::size_t>(s) < states.size() ? &states[static_cast<std::size_t>(s)] : nullptr;
}

void Animator::Enter(int layer, int state, double time) {
    auto& l = layers_[static_cast<std::size_t>(layer)];
    l.state = state;
    l.time = time;
    // Tells the next Step that the state has just been entered; Step passes the flag to FireEvents
    // and clears it.
    l.fresh = true;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) +
                          "' has no controller to play '" + std::string(state) + "'");
        return;
    }
    EnsureLayers();
    const auto& layers = controller_->layers();
    // A negative layer searches all layers from 0 up and plays the state only in the first one
    // that has it.
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? static_cast<int>(layers.size()) - 1 : layer;
    for (int i = first; i <= last && i < static_cast<int>(layers.size()); ++i) {
        const auto& states = layers[static_cast<std::size_t>(i)].states;
        for (std::size_t k = 0; k < states.size(); ++k) {
            if (states[k].name != state) continue;
            auto& l = layers_[static_cast<std::size_t>(i)];
            const float len = states[k].motion ? states[k].motion->length() : 0.0f;
            // Negative infinity means "play unless already there": the current state goes on from
            // its present time, another one starts at 0.
            if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
                if (l.state != static_cast<int>(k)) Enter(i, static_cast<int>(k), 0.0);
            } else {
                // A normalised time of 0.5 in a 2 s clip enters at 1 s. NaN and positive infinity
                // start at 0, and so does a state without a motion, whose length is 0.
                Enter(i, static_cast<int>(k), std::isfinite(normalizedTime) ? normalizedTime * len : 0.0);
            }
            AnimationSystem::Ensure();
            return;
        }
    }
    Debug::LogWarning("Animator.GotoState: State could not be found: '" + std::string(state) + "'");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateOf(layer);
    if (s == nullptr) return info;
    info.name = s->name;
    info.shortNameHash = StringToHash(s->name);
    const auto& layerName = controller_->layers()[static_cast<std::size_t>(layer)].name;
    info.fullPathHash = StringToHash(layerName + "." + s->name);
    info.length = s->motion ? s->motion->length() : 0.0f;
    info.loop = s->motion && s->motion->isLooping();
    info.speed = s->speed;
    const double t = layers_[static_cast<std::size_t>(layer)].time;
    // Layer time is not wrapped, so 3 s into a looping 2 s clip gives 1.5: one full pass and a
    // half. A zero length gives 0 instead of a division by zero.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(t / info.length) : 0.0f;
    return info;
}

// Matches the hash of the state's name alone, not the fullPathHash that includes the layer name.
bool Animator::HasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return false;
    for (const auto& s : controller_->layers()[static_cast<std::size_t>(layer)].states) {
        if (StringToHash(s.name) == stateHash) return true;
    }
    return false;
}

void Animator::StopPlayback() {
    EnsureLayers();
    // started_ stays true, so the layers are not put back into their default states until Rebind
    // or a new controller.
    for (auto& l : layers_) l = LayerState{};
}

void Animator::Rebind() {
    layers_.clear();
    params_.clear();
    started_ = false;
    EnsureLayers();
}

// The type is used only when the name is new. SetBool on a listed trigger stores the number but
// leaves it a trigger, which a transition still resets.
Animator::Value* Animator::Param(std::string_view name, AnimatorControllerParameterType type) {
    EnsureLayers();
    auto found = params_.find(std::string(name));
    if (found == params_.end()) {
        // Parameters the controller does not list are kept too, so conditions written later still see them.
        found = params_.emplace(std::string(name), Value{type, 0.0f}).first;
    }
    return &found->second;
}

void Animator::SetTrigger(std::string_view name) { Param(name, AnimatorControllerParameterType::Trigger)->number = 1.0f; }
void Animator::ResetTrigger(std::string_view name) { Param(name, AnimatorControllerParameterType::Trigger)->number = 0.0f; }
void Animator::SetBool(std::string_view name, bool v) { Param(name, AnimatorControllerParameterType::Bool)->number = v ? 1.0f : 0.0f; }
void Animator::SetFloat(std::string_view name, float v) { Param(name, AnimatorControllerParameterType::Float)->number = v; }
void Animator::SetInteger(std::string_view name, int v) {
    // Stored as float, so whole numbers are exact up to 16777216 in size.
    Param(name, AnimatorControllerParameterType::Int)->number = static_cast<float>(v);
}

bool Animator::GetBool(std::string_view name) const {
    auto found = params_.find(std::string(name));
    return found != params_.end() && found->second.number != 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    auto found = params_.find(std::string(name));
    return found != params_.end() ? found->second.number : 0.0f;
}
// Truncates toward zero: a float parameter of 2.9 reads as 2.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

bool Animator::Holds(const AnimatorCondition& c) const {
    auto found = params_.find(c.parameter);
    // An unknown parameter counts as 0, so IfNot holds for it, and so does Less with a positive
    // threshold.
    const float v = found != params_.end() ? found->second.number : 0.0f;
    switch (c.mode) {
        case AnimatorConditionMode::If: return v != 0.0f;
        case AnimatorConditionMode::IfNot: return v == 0.0f;
        case AnimatorConditionMode::Greater: return v > c.threshold;
        case AnimatorConditionMode::Less: return v < c.threshold;
        case AnimatorConditionMode::Equals: return v == c.threshold;
        case AnimatorConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

// Goes by the parameter's type, not the condition's mode. Layers share the parameters, so a
// trigger used up by layer 0 is no longer set when layer 1 checks its transitions in the same
// step.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        auto found = params_.find(c.parameter);
        if (found != params_.end() && found->second.type == AnimatorControllerParameterType::Trigger) {
            found->second.number = 0.0f;
        }
    }
}

void Animator::TakeTransitions(int layer) {
    const auto& transitions = controller_->layers()[static_cast<std::size_t>(layer)].transitions;
    const AnimatorState* current = StateOf(layer);
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
    // Transitions from any state are looked at before those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions) {
            const bool any = t.from.empty();
            if ((pass == 0) != any) continue;
            // A transition from any state is skipped when its target is already current, otherwise
            // it would restart that state for as long as its conditions held.
            if (any ? (current != nullptr && current->name == t.to) : (current == nullptr || current->name != t.from)) {
                continue;
            }
            // With neither conditions nor an exit time it would fire at once on every step, so it
            // is ignored.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            // An exit time of 0.75 on a 2 s clip passes from 1.5 s on and keeps passing, since the
            // time is not wrapped. A state without a motion stays at 0 and passes only exit times
            // of 0 or less.
            if (t.hasExitTime && info.normalizedTime < t.exitTime) continue;
            bool ok = true;
            for (const auto& c : t.conditions) ok = ok && Holds(c);
            if (!ok) continue;
            const auto& states = controller_->layers()[static_cast<std::size_t>(layer)].states;
            for (std::size_t k = 0; k < states.size(); ++k) {
                if (states[k].name == t.to) {
                    // Triggers are reset only once the target state is found; a transition naming
                    // an unknown state leaves them set, and the search goes on.
                    ConsumeTriggers(t);
                    Enter(layer, static_cast<int>(k), 0.0);
                    return;
                }
            }
        }
    }
}

void Animator::Step(float seconds) {
    if (!controller_) return;
    EnsureLayers();
    Ref<Animator> alive(this);
    // Keeps the states and transitions alive while a handler replaces controller_, since s points
    // into them.
    const std::shared_ptr<AnimatorController> controller = controller_;
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        // Checked again for each layer, because the previous layer's events may have destroyed
        // this animator, removed its controller or changed the number of layers.
        if (!alive || !controller_ || static_cast<std::size_t>(i) >= layers_.size()) return;
        const AnimatorState* s = StateOf(i);
        // A layer without a current state takes no transitions either, not even those from any
        // state.
        if (s == nullptr) continue;
        auto& l = layers_[static_cast<std::size_t>(i)];
        const double from = l.time;
        const double to = from + static_cast<double>(seconds) * speed_ * s->speed;
        // The time and the fresh flag are written before any event fires: a handler that calls
        // Play sets both, and writing them afterwards would undo it.
        l.time = to;
        const bool fresh = l.fresh;
        l.fresh = false;
        std::shared_ptr<AnimationClip> clip = s->motion;
        if (clip && gameObject() != nullptr) {
            const bool loop = clip->isLooping();
            clip->SampleAnimation(*gameObject(), ClipTime::Local(*clip, to, loop ? WrapMode::Loop : WrapMode::Once));
            // Events fire only when time does not run backwards. For a clip that does not loop,
            // the end passed on is capped: moving from 1.9 s to 2.1 s in a 2 s clip passes 2,
            // while the layer's own time stays at 2.1.
            if (to >= from) {
                ClipTime::FireEvents(*clip, *gameObject(), from, loop ? to : std::min<double>(to, clip->length()),
                                     fresh, loop);
            }
        }
        // An event that swapped the controller left its layers at their default states: the old one's transitions
        // (and layer index) no longer apply.
        if (alive && controller_ && controller_ == controller) TakeTransitions(i);
    }
}

void Animator::OnEnable() {
    EnsureLayers();
    AnimationSystem::Ensure();
}

void Animator::OnAddedToWorld() { AnimationSystem::Add(*this); }

}  // namespace engine
