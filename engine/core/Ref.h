#pragma once
// Ref<T>: a weak, alive-checked handle. To an engine object it reads as empty once the object is destroyed; to a plain
// object it is always alive when made from a raw pointer, and empty once freed when made from a shared_ptr.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Thrown when an empty or destroyed Ref is dereferenced; the engine's callback guard logs it and the frame goes on.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RefVisitor;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    // Plain objects held by shared_ptr: the handle does not keep them alive.
    Ref(const std::shared_ptr<T>& target) : plain_(target.get()), guard_(target), guarded_(target != nullptr) {}

    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other)
        : anchor_(other.anchor_), plain_(other.plain_), guard_(other.guard_), guarded_(other.guarded_) {}

    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(U* target) {
        Assign(static_cast<T*>(target));
    }

    // Null when empty or destroyed; do not keep the pointer past the frame.
    T* Get() const {
        if (anchor_) {
            Object* object = anchor_->object;
            if (object == nullptr) return nullptr;
            if constexpr (std::is_base_of_v<Object, T>) {
                return static_cast<T*>(object);
            } else {
                return dynamic_cast<T*>(object);
            }
        }
        if (guarded_ && guard_.expired()) return nullptr;
        return plain_;
    }

    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) throw MissingReferenceException(EmptyMessage());
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }

    // The id of the engine object referred to, kept after it is destroyed; 0 for plain or empty handles.
    ObjectId id() const { return anchor_ ? anchor_->id : 0; }
    void Reset() { *this = Ref(); }

    // Checked downcast; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Two handles are equal when both read as empty or both reach the same live object.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class>
    friend class Ref;
    friend class RefVisitor;

    void Assign(T* target) {
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            anchor_ = static_cast<const Object*>(target)->Anchor();
        } else if constexpr (std::is_polymorphic_v<T>) {
            // A plain interface pointer may still point at an engine object (an interface a component implements).
            if (auto* object = dynamic_cast<const Object*>(target)) {
                anchor_ = object->Anchor();
                return;
            }
            plain_ = target;
        } else {
            plain_ = target;
        }
    }

    static std::string EmptyMessage() {
        return "a reference to an object that is empty or destroyed was used";
    }

    std::shared_ptr<detail::ObjectAnchor> anchor_;
    T* plain_ = nullptr;
    std::weak_ptr<void> guard_;
    bool guarded_ = false;
};

// True when `object` is an engine object that has not been destroyed (nullptr reads as false).
inline bool IsAlive(const Object* object) { return object != nullptr && object->IsAlive(); }

// Lists the Ref fields of a component so that cloning a tree can point the copies' references inside the copy.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;

    template <class T>
    void operator()(Ref<T>& ref) {
        if (!ref.anchor_) return;
        if (auto anchor = Remap(ref.anchor_)) ref.anchor_ = std::move(anchor);
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& ref : refs) (*this)(ref);
    }
    // Values that hold references of their own (nested records, delegates) list them through VisitRefs.
    template <class X>
        requires requires(X& x, RefVisitor& v) { x.VisitRefs(v); }
    void operator()(X& value) {
        value.VisitRefs(*this);
    }
    template <class First, class Second, class... Rest>
    void operator()(First& first, Second& second, Rest&... rest) {
        (*this)(first);
        (*this)(second);
        ((*this)(rest), ...);
    }

protected:
    // The anchor of the copy that stands for `original`, or null to keep the reference as it is.
    virtual std::shared_ptr<detail::ObjectAnchor> Remap(const std::shared_ptr<detail::ObjectAnchor>& original) = 0;
};

}  // namespace engine
