/*
 * Gives each object a fresh id and anchor at construction and empties the anchor at destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

ObjectId NewObjectId() {
    static std::atomic<ObjectId> next{1};
    // Relaxed order is enough because the atomic add alone keeps ids distinct across threads.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Object::Object() : anchor_(std::make_shared<detail::ObjectAnchor>()) {
    anchor_->object = this;
    anchor_->id = NewObjectId();
}

Object::Object(std::string name) : Object() { name_ = std::move(name); }

// Sharing other's anchor instead would let either object's destruction empty handles to both.
Object::Object(const Object& other) : Object() { name_ = other.name_; }

Object::~Object() { anchor_->object = nullptr; }

}  // namespace engine
