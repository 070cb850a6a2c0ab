#pragma once
// AnimationClip: curves that drive properties of an object and its children, plus timed events. A curve is bound
// by a child path from the animated object ("" is the object itself, "Arm/Hand" a grandchild), a component type
// name ("Transform", "GameObject", "SpriteRenderer", ...) and a property ("m_LocalPosition.x", "m_IsActive",
// "m_Color.a"); what a type and property do is registered in AnimationBindings.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace engine {

class GameObject;

enum class WrapMode : unsigned char { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimationCurveBinding {
    std::string path;
    std::string type;
    std::string propertyName;
    AnimationCurve curve;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}
    static std::shared_ptr<AnimationClip> Create(std::string name) {
        return std::make_shared<AnimationClip>(std::move(name));
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The set length, or the last key or event time when that is later.
    float length() const;
    void SetLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }
    float frameRate = 60.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    void SetLooping(bool loop) { wrapMode = loop ? WrapMode::Loop : WrapMode::Once; }

    // Replaces the curve of the same binding; an empty curve removes it.
    void SetCurve(std::string path, std::string type, std::string propertyName, AnimationCurve curve);
    void ClearCurves() { curves_.clear(); }
    const std::vector<AnimationCurveBinding>& curves() const { return curves_; }

    // Kept sorted by time (events at one time in the order added).
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Applies every curve at `time` (seconds, clamped to the clip) to `root` and its children. Missing children and
    // unknown bindings are skipped.
    void SampleAnimation(GameObject& root, float time) const;

private:
    std::string name_;
    float length_ = 0.0f;
    std::vector<AnimationCurveBinding> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
