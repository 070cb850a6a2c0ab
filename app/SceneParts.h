#pragma once
// Small builders the game scene and its templates share: meshes with their renderer, particles, UI images.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace scene_parts {

// A child (or a root without a parent) at a local position.
engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector3 localPosition = {});
// A mesh with a renderer drawing it with `material` (a new plain one of `colour` when null).
void AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material = nullptr, engine::Color colour = engine::Color::white());
std::shared_ptr<engine::Material> PlainMaterial(std::string name, engine::Color colour);
// A one-shot burst (or a looping emitter) of `count` particles.
engine::GameObject* Particles(engine::GameObject* parent, std::string name, engine::Color colour, int count,
                              bool loop = false, float duration = 1.0f);
// A UI image under a canvas object: anchored at `anchor` (0..1 of the parent), `size` reference pixels; it takes no
// touches unless `touchable`.
engine::GameObject* UiImage(engine::GameObject* parent, std::string name, std::string_view spritePath,
                            engine::Vector2 anchor, engine::Vector2 size, bool touchable = false);
// The object named `name` under `root`, inactive ones included; null when missing.
engine::GameObject* Named(engine::GameObject* root, std::string_view path);

}  // namespace scene_parts

#include "engine/core/MonoBehaviour.h"

// Turns its object about the local up axis in the physics step (the carousel), so contacts see it where it is drawn.
class Spin : public engine::MonoBehaviour {
public:
    float degreesPerSecond = 30.0f;
    void FixedUpdate() override;
};
