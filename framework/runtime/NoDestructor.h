#pragma once
// Static registries that other statics' destructors may still reach at exit: built on first use, never destroyed.
#include <new>
#include <utility>

namespace Tsrn {

template <class T>
class NoDestructor {
public:
    template <class... A>
    explicit NoDestructor(A&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<A>(args)...);
    }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace Tsrn
