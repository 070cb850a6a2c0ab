#pragma once
// Component: a part of a game object. The scene owns game objects, game objects own their components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until the clone pass attaches it.
    Component(const Component& other) : Object(other) {}
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Position among all components ever created in this process; the engine calls components in this order.
    std::uint64_t creationOrder() const { return order_; }

    // Lists the Ref fields (and values holding refs) of this component so a clone points inside the copy.
    virtual void VisitRefs(RefVisitor& /*visitor*/) {}

protected:
    // For engine components (cameras, colliders, renderers) that keep registries: called when the component joins
    // or leaves a live scene (never for template prototypes).
    virtual void OnAddedToWorld() {}
    virtual void OnRemovedFromWorld() {}

private:
    friend class World;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    std::uint64_t order_ = 0;
    Cloner cloner_ = nullptr;
    bool inWorld_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine

// The template members above are defined in engine/core/GameObject.h.
