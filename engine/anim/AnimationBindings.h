#pragma once
// What an animation curve drives: one applier per (component type name, property group). A property name is its
// group plus an optional channel suffix ".x" ".y" ".z" ".w" or ".r" ".g" ".b" ".a"; the curves of one group are
// applied together, so an applier sees up to four channels at once and keeps the ones not animated. Built in:
//   Transform       m_LocalPosition (localPosition), m_LocalScale (localScale),
//                   localEulerAngles (localEulerAnglesRaw, m_LocalEulerAngles)
//   GameObject      m_IsActive (above 0.5 is active)
//   SpriteRenderer  m_Color (color), m_Enabled
//   MeshRenderer, SpriteRenderer, Renderer   material._Color (on the renderer's own material), m_Enabled
// Other modules (UI widgets) register their own. Main thread only.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct AnimatedChannels {
    std::array<float, 4> values{};
    std::array<bool, 4> present{};
    bool has(int i) const { return present[static_cast<std::size_t>(i)]; }
    float get(int i, float fallback) const { return has(i) ? values[static_cast<std::size_t>(i)] : fallback; }
};

using PropertyApplier = std::function<void(GameObject& target, const AnimatedChannels& channels)>;

class AnimationBindings {
public:
    static void Register(std::string type, std::string group, PropertyApplier apply);
    // Null when nothing is registered.
    static const PropertyApplier* Find(std::string_view type, std::string_view group);
    // "m_Color.a" -> group "m_Color", channel 3; a name without a channel suffix is channel 0 of itself.
    static void Split(std::string_view property, std::string_view& group, int& channel);
};

}  // namespace engine
