/*
 * Builds and queries the layered state data that an animator plays. The constructor adds a first
 * layer, and the adders then append to that layer or to later ones, replacing entries whose name
 * is already taken. States and layers live in vectors, so a reference or pointer handed out here
 * lasts only until the next addition to the same vector.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    layers_.push_back(AnimatorControllerLayer{"Base Layer", {}, {}, {}});
}

int AnimatorController::AddLayer(std::string name) {
    layers_.push_back(AnimatorControllerLayer{std::move(name), {}, {}, {}});
    return static_cast<int>(layers_.size()) - 1;
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer) {
    // An out-of-range layer is pulled to the nearest one, so 5 with two layers means 1. This needs
    // at least one layer to be present.
    layer = std::clamp(layer, 0, static_cast<int>(layers_.size()) - 1);
    auto& l = layers_[static_cast<std::size_t>(layer)];
    for (auto& s : l.states) {
        if (s.name == name) {
            // A repeated name swaps the clip only; the state keeps its speed and its place.
            s.motion = std::move(clip);
            return s;
        }
    }
    // Must run before `name` is moved from on the next line.
    if (l.defaultState.empty()) l.defaultState = name;
    l.states.push_back(AnimatorState{std::move(name), std::move(clip), 1.0f});
    return l.states.back();
}

void AnimatorController::AddTransition(AnimatorStateTransition transition, int layer) {
    layer = std::clamp(layer, 0, static_cast<int>(layers_.size()) - 1);
    layers_[static_cast<std::size_t>(layer)].transitions.push_back(std::move(transition));
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    for (auto& p : parameters_) {
        if (p.name == name) {
            p.type = type;
            return;
        }
    }
    parameters_.push_back({std::move(name), type, 0.0f, 0, false});
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& l : layers_) {
        for (const auto& s : l.states) {
            if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
        }
    }
    return out;
}

const AnimatorState* AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    for (const auto& s : layers_[static_cast<std::size_t>(layer)].states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace engine
