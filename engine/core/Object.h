#pragma once
// The base of every engine object (game objects and components): a never-reused id, a name, and the anchor that
// weak handles (Ref<T>) read to learn whether the object still lives.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using ObjectId = std::uint64_t;

// Process-wide counter shared by engine objects and plain objects that need an identity; never returns 0 and never
// returns a value twice.
ObjectId NewObjectId();

class Object;
template <class T>
class Ref;

namespace detail {
// Shared between an object and every handle to it; the object clears `object` when it is destroyed, so a handle never
// reaches freed memory.
struct ObjectAnchor {
    Object* object = nullptr;
    ObjectId id = 0;
};
}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: new id, new anchor, same name (used when cloning components).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId GetInstanceID() const { return anchor_->id; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // False once destroyed (after its destruction callbacks ran); memory may still be held until the frame ends.
    bool IsAlive() const { return anchor_->object != nullptr; }

    // End of this frame (or after `seconds` of scaled time); a component or a whole game object with its children.
    static void Destroy(Object* object, float seconds = 0.0f);
    // At once: disable and destruction callbacks run before this returns.
    static void DestroyImmediate(Object* object);
    // Marks a root game object (or the object of a component) to survive scene loads.
    static void DontDestroyOnLoad(Object* object);
    template <class T>
    static void Destroy(const Ref<T>& object, float seconds = 0.0f) {
        Destroy(object.Get(), seconds);
    }
    template <class T>
    static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(object.Get());
    }
    template <class T>
    static void DontDestroyOnLoad(const Ref<T>& object) {
        DontDestroyOnLoad(object.Get());
    }

    const std::shared_ptr<detail::ObjectAnchor>& Anchor() const { return anchor_; }

protected:
    // Called by the engine when the object leaves the world: every Ref reads as empty from here on.
    void MarkDestroyed() { anchor_->object = nullptr; }

private:
    std::shared_ptr<detail::ObjectAnchor> anchor_;
    std::string name_;

    friend class World;
};

}  // namespace engine
