#pragma once
// UiEvent<Args...>: the listener list of a widget event (a button's click, a slider's value change). Listeners run in
// the order they were added; a pass runs over the list as it stood when it began.
#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener) { chain_ += listener; }
    // Removes the last listener equal to `listener`.
    void RemoveListener(const Listener& listener) { chain_ -= listener; }
    void RemoveAllListeners() { chain_ = {}; }
    std::size_t listenerCount() const { return chain_.size(); }
    void Invoke(Args... args) const { chain_(args...); }

    void VisitRefs(RefVisitor& visitor) { chain_.VisitRefs(visitor); }

private:
    DelegateChain<void(Args...)> chain_;
};

}  // namespace engine
