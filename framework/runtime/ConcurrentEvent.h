#pragma once
// An event whose subscriptions may come from any thread: each add or remove replaces the chain under a small lock, so
// none is lost; raising it runs the chain as it stood, outside the lock.
#include <mutex>

#include "framework/Delegates.h"

namespace Tsrn {

template <class... A>
class ConcurrentEvent {
public:
    ConcurrentEvent() = default;
    ConcurrentEvent(const ConcurrentEvent& other) : chain_(other.Chain()) {}
    ConcurrentEvent& operator=(const ConcurrentEvent& other) {
        if (this != &other) {
            Event<A...> copy = other.Chain();
            std::lock_guard<std::mutex> lock(mutex_);
            chain_ = std::move(copy);
        }
        return *this;
    }

    ConcurrentEvent& operator+=(const Action<A...>& callback) {
        std::lock_guard<std::mutex> lock(mutex_);
        chain_ = chain_.Added(callback);
        return *this;
    }
    ConcurrentEvent& operator-=(const Action<A...>& callback) {
        std::lock_guard<std::mutex> lock(mutex_);
        chain_ = chain_.Removed(callback);
        return *this;
    }

    Event<A...> Chain() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return chain_;
    }
    void operator()(A... args) const {
        const Event<A...> chain = Chain();
        chain(args...);
    }
    bool empty() const { return Chain().empty(); }

private:
    mutable std::mutex mutex_;
    Event<A...> chain_;
};

}  // namespace Tsrn
