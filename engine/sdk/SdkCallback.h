#pragma once
// One callback of a simulated SDK to which the app subscribes handlers. A handler equal to one already subscribed
// (engine Delegate identity: the same object and member operation, or a copy of the same closure) is ignored, as the
// SDKs do. Fired on the stand-in's callback thread; subscription and firing may happen on different threads.
#include <mutex>

#include "engine/core/Delegate.h"

namespace engine::sdk {

template <class... Args>
class SdkCallback {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(const Handler& handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!handler || chain_.Contains(handler)) return;
        chain_ = chain_.Added(handler);
    }
    void Remove(const Handler& handler) {
        std::lock_guard<std::mutex> lock(mutex_);
        chain_ = chain_.Removed(handler);
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        chain_ = {};
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return chain_.size();
    }
    // Runs the handlers subscribed now; one that subscribes or unsubscribes during the pass changes the next pass.
    void Fire(Args... args) const {
        DelegateChain<void(Args...)> pass;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pass = chain_;
        }
        if (!pass.empty()) pass(args...);
    }

private:
    mutable std::mutex mutex_;
    DelegateChain<void(Args...)> chain_;
};

}  // namespace engine::sdk
