#pragma once
// Animator: plays the states of an AnimatorController on its object, one current state per layer. The engine
// advances it in the animation stage by frame time (scaled, or unscaled in that update mode) times `speed` times
// the state's speed, samples the state's clip, fires its events and takes transitions whose conditions hold.
// A state's normalised time keeps growing past 1 (its whole part counts the loops); a clip that does not loop holds
// its last pose.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

enum class AnimatorUpdateMode : unsigned char { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
    std::string name;  // empty when the layer has no state
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const;
};

class Animator : public MonoBehaviour {
public:
    Animator() = default;
    Animator(const Animator& other);

    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    int layerCount() const;

    // Goes to `state` on `layer` (-1: the first layer that has it). A negative-infinite normalised time keeps a state
    // that is already current where it is; any other value starts there. An unknown state logs a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    void CrossFade(std::string_view state, float /*duration*/, int layer = -1) { Play(state, layer); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;
    // Leaves every layer without a state, so nothing is sampled until the next Play.
    void StopPlayback();
    // Back to the default states and parameter values.
    void Rebind();

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Moves the current states by `seconds` of frame time; the engine calls it every frame.
    void Step(float seconds);

    void OnEnable() override;

protected:
    void OnAddedToWorld() override;

private:
    struct LayerState {
        int state = -1;  // index into the controller layer's states
        double time = 0.0;  // seconds of play in the state
        bool fresh = false;
    };
    struct Value {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float number = 0.0f;
    };
    void EnsureLayers();
    void Enter(int layer, int state, double time);
    const AnimatorState* StateOf(int layer) const;
    bool Holds(const AnimatorCondition& c) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void TakeTransitions(int layer);
    Value* Param(std::string_view name, AnimatorControllerParameterType type);

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    std::vector<LayerState> layers_;
    std::unordered_map<std::string, Value> params_;
    bool started_ = false;
};

}  // namespace engine
