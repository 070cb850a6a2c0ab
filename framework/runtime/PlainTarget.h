#pragma once
// A never-reused identity for callbacks made from a plain (non-engine) object, whatever owns it: delegates made
// through Handle() hold the object weakly, so a callback that outlives the object does nothing, and two callbacks made
// from one object and one operation are equal. A copy of the owner gets an identity of its own.
#include <memory>

namespace Tsrn {

class PlainTarget {
public:
    PlainTarget() = default;
    PlainTarget(const PlainTarget&) {}
    PlainTarget& operator=(const PlainTarget&) { return *this; }

    // A non-owning handle to `self` (a subobject of this object's owner) for engine::Delegate.
    template <class T>
    std::shared_ptr<T> Handle(T* self) const {
        return std::shared_ptr<T>(token_, self);
    }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace Tsrn
