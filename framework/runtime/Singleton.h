#pragma once
// One lazily created instance of a plain class per process. Any thread may read it: the first test is an acquire load
// without the lock, creation happens once under the lock of T, and the new instance is published with a release store.
// A constructor that throws leaves the slot empty; the failure reaches the caller and the next read tries again.
// The instance is never released, so no exit-order problem can reach it.
#include <atomic>
#include <memory>
#include <mutex>

namespace Tsrn {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* ready = sInstance.load(std::memory_order_acquire)) return *ready;
        std::lock_guard<std::mutex> lock(sSynclock);
        T* current = sInstance.load(std::memory_order_relaxed);
        if (current == nullptr) {
            auto made = std::make_unique<T>();
            current = made.release();  // kept for the rest of the process on purpose
            sInstance.store(current, std::memory_order_release);
        }
        return *current;
    }

private:
    inline static std::atomic<T*> sInstance{nullptr};
    inline static std::mutex sSynclock;
};

}  // namespace Tsrn
