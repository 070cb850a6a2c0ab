/*
 * Builds ready-made game objects for scenes assembled in code. The particle and image builders
 * start from Child, which creates, parents and places the object, and then attach and configure
 * components on it. The mesh builder instead adds to an object the caller already has. Callers get
 * raw pointers back, and Named finds such an object again by its path. Spin, at the end, is a
 * component that works by itself.
 */
#include "app/SceneParts.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scene_parts {

engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector3 localPosition) {
    engine::GameObject* object = engine::GameObject::Create(std::move(name));
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    // Set after parenting, so the position is read in the parent's space; without a parent it is
    // the world position.
    object->transform()->SetLocalPosition(localPosition);
    return object;
}

std::shared_ptr<engine::Material> PlainMaterial(std::string name, engine::Color colour) {
    auto material = engine::Material::Create("Standard");
    material->SetName(std::move(name));
    material->SetColor(colour);
    return material;
}

void AddMesh(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material, engine::Color colour) {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // The colour counts only when no material is passed; the new material then takes the object's
    // name.
    renderer->SetSharedMaterial(material ? std::move(material) : PlainMaterial(object->name(), colour));
}

engine::GameObject* Particles(engine::GameObject* parent, std::string name, engine::Color colour, int count,
                              bool loop, float duration) {
    engine::GameObject* object = Child(parent, std::move(name));
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main().duration = duration;
    particles->main().loop = loop;
    // Shorter than the duration: with 1 second a burst particle lives 0.8, so it is gone before
    // the cycle ends.
    particles->main().startLifetime = duration * 0.8f;
    particles->main().startSpeed = 2.0f;
    particles->main().startSize = 0.2f;
    particles->main().startColor = colour;
    if (loop) {
        // Here count is a rate per second: 20 over a 2 second loop gives about 40 a cycle, whereas
        // the burst below releases 20 in total, all at time zero.
        particles->emission().rateOverTime = static_cast<float>(count);
    } else {
        particles->emission().rateOverTime = 0.0f;
        particles->emission().SetBursts({engine::ParticleSystem::Burst{0.0f, static_cast<float>(count)}});
    }
    return object;
}

engine::GameObject* UiImage(engine::GameObject* parent, std::string name, std::string_view spritePath,
                            engine::Vector2 anchor, engine::Vector2 size, bool touchable) {
    engine::GameObject* object = Child(parent, std::move(name));
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Equal anchors pin the rectangle to a point, which makes the size delta its actual size.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    auto* image = object->AddComponent<engine::Image>();
    if (!spritePath.empty()) image->sprite = engine::Resources::Load<engine::Sprite>(spritePath);
    image->raycastTarget = touchable;
    return object;
}

engine::GameObject* Named(engine::GameObject* root, std::string_view path) {
    // Accepting null lets lookups be nested, since a miss also returns null.
    if (root == nullptr) return nullptr;
    engine::Transform* found = root->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

}  // namespace scene_parts

#include "engine/time/Time.h"

void Spin::FixedUpdate() { transform()->Rotate(engine::Vector3::up(), degreesPerSecond * engine::Time::fixedDeltaTime()); }
