#pragma once
// AnimatorController: the states an Animator can be in, per layer, each playing one clip, with optional
// transitions on parameters (triggers, bools, floats, ints) or at an exit time. Built in code by the templates.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType : unsigned char { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode : unsigned char { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    std::string from;  // empty: from any state (other than `to`)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the `from` state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state added unless set
    std::vector<AnimatorStateTransition> transitions;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {});
    static std::shared_ptr<AnimatorController> Create(std::string name) {
        return std::make_shared<AnimatorController>(std::move(name));
    }

    const std::string& name() const { return name_; }
    // Layer 0 ("Base Layer") always exists.
    int AddLayer(std::string name);
    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0);
    void AddTransition(AnimatorStateTransition transition, int layer = 0);
    void AddParameter(std::string name, AnimatorControllerParameterType type);

    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    std::vector<AnimatorControllerLayer>& layers() { return layers_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    // Every state's clip once, layer by layer in the order added.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
    const AnimatorState* FindState(int layer, std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<AnimatorControllerParameter> parameters_;
};

}  // namespace engine
