/*
 * Connects the object, component, script and camera calls to the current World, which does the
 * real work. Most functions here check for null or destroyed targets and then forward, so the
 * world keeps the scene lists, camera registry and routines in one place. Tag and camera lookups
 * filter lists that the world returns, and contact accessors resolve their collider reference on
 * each call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {

GameObject::GameObject(std::string name, ObjectSpace space) : Object(std::move(name)), space_(space) {
    // Records whether the world was building at construction; later changes to that state do not
    // alter it.
    inBuild_ = World::Current().building();
}

GameObject::~GameObject() {
    // Children first, then components, each clearing its anchor in its own destructor.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name) { return World::Current().CreateObject(std::move(name)); }

void GameObject::SetActive(bool active) {
    if (!IsAlive()) return;
    World::Current().SetActive(*this, active);
}

// Takes ownership either way: when the object is refused, the component is freed on return and the
// caller gets false.
bool GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint32_t mask) {
    if (!IsAlive() || destroying_) {
        Debug::LogError("A component cannot be added to the destroyed object '" + name() + "'");
        return false;
    }
    World::Current().Attach(*this, std::move(component), mask);
    return true;
}

GameObject* GameObject::Find(std::string_view nameOrPath) { return World::Current().FindActive(nameOrPath); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // False leaves out inactive objects, so a tagged but inactive object is not found. With
    // several matches, the first in the world's order wins.
    for (GameObject* o : World::Current().SceneObjects(false)) {
        if (o->tag_ == tag) return o;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : World::Current().SceneObjects(false)) {
        if (o->tag_ == tag) out.push_back(o);
    }
    return out;
}

std::vector<GameObject*> AllSceneObjects(bool includeInactive) {
    return World::Current().SceneObjects(includeInactive);
}

// ---- Object statics that need the world ----

void Object::Destroy(Object* object, float seconds) {
    if (object == nullptr) return;
    World::Current().Destroy(object, seconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    World::Current().DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) return;
    World::Current().MarkPersistent(object);
}

// ---- Component, Behaviour, MonoBehaviour ----

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call. A component
    // without an object therefore matches the tag "Untagged".
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again returns here, so the world is told only about real changes.
    if (enabled_ == enabled) return;
    // Stored before the world is told, so code run by the notification already reads the new
    // state. A component with no object just keeps the flag.
    enabled_ = enabled;
    if (IsAlive() && gameObject() != nullptr) World::Current().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

RoutineHandle MonoBehaviour::StartRoutine(Routine routine) {
    // The script is passed along as the routine's owner, which is how StopAllRoutines can later
    // stop routines by script alone.
    return World::Current().StartRoutine(*this, std::move(routine));
}

void MonoBehaviour::StopRoutine(const RoutineHandle& handle) { World::Current().routines().Stop(handle); }

void MonoBehaviour::StopAllRoutines() { World::Current().routines().StopAll(*this); }

// ---- Camera and contacts ----

Camera* Camera::main() {
    // The list is sorted by depth, then creation order, so among several cameras tagged
    // "MainCamera" the one with the lowest depth is returned.
    for (Camera* c : World::Current().EnabledCameras()) {
        if (c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return World::Current().EnabledCameras(); }

// Joining and leaving the world drive the camera registry, so each hook must keep its counterpart.
void Camera::OnAddedToWorld() { World::Current().AddCamera(this); }
void Camera::OnRemovedFromWorld() { World::Current().RemoveCamera(this); }

GameObject* Collision::gameObject() const {
    // Resolved once into a local, so the test and the use see the same pointer; a destroyed
    // collider gives null.
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    Collider* c = collider.Get();
    return c ? c->transform() : nullptr;
}
GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}
Transform* Collision2D::transform() const {
    Collider2D* c = collider.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
