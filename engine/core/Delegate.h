#pragma once
// Delegate<R(Args...)>: a callback with identity, and DelegateChain<R(Args...)>, an immutable list of them.
// Identity: a callback made from an object and a member operation equals another made from the same pair (the object
// known by its anchor for engine objects, by its shared_ptr control block and complete object for plain ones, never
// by a reusable address), whatever pointer type made it: the operation is the function the call reaches (a virtual
// member resolved on the object). A free function equals itself; a closure equals only itself and its copies.
// Calling a delegate whose target was destroyed or freed does nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

namespace delegate_detail {

template <class M>
struct MemberClass;
template <class F, class C>
struct MemberClass<F C::*> {
    using type = C;
};

// The code a member function pointer reaches on `object`: the function itself when it is not virtual, the object's
// virtual-table entry when it is, so a member named through a base and through a derived class is one operation.
// The Itanium C++ ABI's layout (GCC and Clang): {function or 1 + table offset, this adjustment}; on ARM the virtual
// flag is the adjustment's low bit instead. An override reached through a base that is not the first (a second
// interface) sits behind an adjusting thunk, which is its own entry.
template <class T, class M>
const void* CalledFunction(T* object, M method) {
    struct Raw {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    };
    static_assert(sizeof(M) == sizeof(Raw), "member function pointers of another layout");
    Raw raw;
    std::memcpy(&raw, &method, sizeof raw);
#if defined(__arm__) || defined(__aarch64__)
    const bool isVirtual = (raw.adj & 1) != 0;
    const std::ptrdiff_t adjust = raw.adj >> 1;
    const std::uintptr_t slot = raw.ptr;
#else
    const bool isVirtual = (raw.ptr & 1) != 0;
    const std::ptrdiff_t adjust = raw.adj;
    const std::uintptr_t slot = raw.ptr - 1;
#endif
    if (!isVirtual) return reinterpret_cast<const void*>(raw.ptr);
    using C = typename MemberClass<M>::type;
    const auto* self = reinterpret_cast<const char*>(static_cast<const C*>(object)) + adjust;
    const char* table = nullptr;
    std::memcpy(&table, self, sizeof table);
    const void* entry = nullptr;
    std::memcpy(&entry, table + slot, sizeof entry);
    return entry;
}

// The complete object a plain target belongs to, whatever base it is seen through.
template <class T>
const void* CompleteObject(T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(object);
    } else {
        return static_cast<const void*>(object);
    }
}

}  // namespace delegate_detail

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Signature = R(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A free (or static) function.
    Delegate(R (*function)(Args...)) {
        if (function != nullptr) impl_ = std::make_shared<FunctionImpl>(function);
    }

    // A closure: any callable that is not a function pointer or a delegate. Copies share one identity.
    template <class F>
        requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
                 !std::is_convertible_v<F, R (*)(Args...)> && !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
    Delegate(F&& callable) : impl_(std::make_shared<ClosureImpl<std::decay_t<F>>>(std::forward<F>(callable))) {}

    // A member operation of an engine object: empty (does nothing) once the object is destroyed.
    template <class T, class M>
        requires(std::is_base_of_v<Object, T> && std::is_member_function_pointer_v<M>)
    Delegate(T* target, M method) {
        if (target == nullptr || method == nullptr) return;
        engine_ = Ref<Object>(static_cast<Object*>(target));
        impl_ = std::make_shared<EngineMemberImpl<T, M>>(method, delegate_detail::CalledFunction(target, method));
    }
    template <class T, class M>
        requires(std::is_base_of_v<Object, T> && std::is_member_function_pointer_v<M>)
    Delegate(const Ref<T>& target, M method) : Delegate(target.Get(), method) {}

    // A member operation of a plain object held by shared_ptr; the delegate does not keep it alive.
    template <class T, class M>
        requires(std::is_member_function_pointer_v<M>)
    Delegate(const std::shared_ptr<T>& target, M method) {
        if (target == nullptr || method == nullptr) return;
        plain_ = target;
        plainRaw_ = const_cast<void*>(static_cast<const void*>(target.get()));
        plainKey_ = delegate_detail::CompleteObject(target.get());
        impl_ = std::make_shared<PlainMemberImpl<T, M>>(method, delegate_detail::CalledFunction(target.get(), method));
    }
    template <class T, class M>
        requires(std::is_member_function_pointer_v<M>)
    Delegate(const std::weak_ptr<T>& target, M method) : Delegate(target.lock(), method) {}

    // Runs the callback; does nothing (returns R{}) when empty or when its target is gone.
    R operator()(Args... args) const { return Run<true>(std::forward<Args>(args)...); }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }
    // The same, for a caller that keeps this very delegate object alive and unchanged until the call returns (a
    // chain's pass over its immutable snapshot): it skips holding an extra reference to the implementation, which
    // costs two atomic operations per call. Anyone else uses operator().
    R InvokeHeld(Args... args) const { return Run<false>(std::forward<Args>(args)...); }

    explicit operator bool() const { return impl_ != nullptr; }
    bool IsEmpty() const { return impl_ == nullptr; }
    // False when empty or when the engine or plain target is gone.
    bool IsAlive() const {
        if (!impl_) return false;
        if (engine_.id() != 0) return static_cast<bool>(engine_);
        if (plainRaw_ != nullptr) return !plain_.expired();
        return true;
    }
    // The engine object a member callback targets (empty for other kinds or once destroyed).
    Object* Target() const { return engine_.Get(); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.impl_ == b.impl_) return true;
        if (!a.impl_ || !b.impl_) return false;
        if (a.engine_.id() != b.engine_.id()) return false;
        if (a.plainKey_ != b.plainKey_) return false;
        if (a.plainKey_ != nullptr && (a.plain_.owner_before(b.plain_) || b.plain_.owner_before(a.plain_))) {
            return false;
        }
        return a.impl_->SameOperation(*b.impl_);
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) { return a.impl_ == nullptr; }

    // Cloning a tree points a member callback at the copy of its target.
    void VisitRefs(RefVisitor& visitor) { visitor(engine_); }

private:
    struct Impl {
        virtual ~Impl() = default;
        virtual R Call(void* target, Args&&... args) const = 0;
        virtual bool SameOperation(const Impl& other) const = 0;
    };

    struct FunctionImpl final : Impl {
        explicit FunctionImpl(R (*f)(Args...)) : function(f) {}
        R Call(void*, Args&&... args) const override { return function(std::forward<Args>(args)...); }
        bool SameOperation(const Impl& other) const override {
            auto* same = dynamic_cast<const FunctionImpl*>(&other);
            return same != nullptr && same->function == function;
        }
        R (*function)(Args...);
    };

    template <class F>
    struct ClosureImpl final : Impl {
        template <class G>
        explicit ClosureImpl(G&& g) : callable(std::forward<G>(g)) {}
        R Call(void*, Args&&... args) const override {
            if constexpr (std::is_void_v<R>) {
                std::invoke(callable, std::forward<Args>(args)...);
            } else {
                return std::invoke(callable, std::forward<Args>(args)...);
            }
        }
        // A closure equals only itself; copies of the delegate share this object.
        bool SameOperation(const Impl& other) const override { return this == &other; }
        mutable F callable;
    };

    // Member callbacks of any target type compare by the function they reach.
    struct MemberIdentity : Impl {
        explicit MemberIdentity(const void* f) : called(f) {}
        bool SameOperation(const Impl& other) const override {
            auto* same = dynamic_cast<const MemberIdentity*>(&other);
            return same != nullptr && same->called == called;
        }
        const void* called;
    };

    template <class T, class M>
    struct MemberImplBase : MemberIdentity {
        MemberImplBase(M m, const void* called) : MemberIdentity(called), method(m) {}
        M method;
    };

    template <class T, class M>
    struct EngineMemberImpl final : MemberImplBase<T, M> {
        using MemberImplBase<T, M>::MemberImplBase;
        R Call(void* target, Args&&... args) const override {
            T* object = static_cast<T*>(static_cast<Object*>(target));
            if constexpr (std::is_void_v<R>) {
                std::invoke(this->method, object, std::forward<Args>(args)...);
            } else {
                return std::invoke(this->method, object, std::forward<Args>(args)...);
            }
        }
    };

    template <class T, class M>
    struct PlainMemberImpl final : MemberImplBase<T, M> {
        using MemberImplBase<T, M>::MemberImplBase;
        R Call(void* target, Args&&... args) const override {
            T* object = static_cast<T*>(target);
            if constexpr (std::is_void_v<R>) {
                std::invoke(this->method, object, std::forward<Args>(args)...);
            } else {
                return std::invoke(this->method, object, std::forward<Args>(args)...);
            }
        }
    };

    static R Default() {
        if constexpr (!std::is_void_v<R>) return R{};
    }

    template <bool HoldImpl>
    R Run(Args&&... args) const {
        if (!impl_) return Default();
        void* target = nullptr;
        std::shared_ptr<void> keep;  // a plain target lives through the call even if the callback drops it
        if (engine_.id() != 0) {
            // Engine objects are freed only at the end of the frame, so a callback destroying its target is safe.
            target = engine_.Get();
            if (target == nullptr) return Default();
        } else if (plainRaw_ != nullptr) {
            keep = plain_.lock();
            if (!keep) return Default();
            target = plainRaw_;
        }
        if constexpr (HoldImpl) {
            // The callback may reassign the variable this delegate lives in.
            std::shared_ptr<const Impl> impl = impl_;
            return impl->Call(target, std::forward<Args>(args)...);
        } else {
            return impl_->Call(target, std::forward<Args>(args)...);
        }
    }

    // What a call reads first sits together at the front.
    std::shared_ptr<const Impl> impl_;
    void* plainRaw_ = nullptr;     // the target as the member's class sees it, for the call
    const void* plainKey_ = nullptr;  // the complete object, for identity
    Ref<Object> engine_;
    std::weak_ptr<void> plain_;
};

// An immutable list of delegates. Adding or removing makes a new chain; a pass runs over the chain as it stood when
// the pass began, whatever the callbacks add or remove meanwhile.
template <class Sig>
class DelegateChain;

template <class R, class... Args>
class DelegateChain<R(Args...)> {
public:
    using Item = Delegate<R(Args...)>;

    DelegateChain() = default;
    DelegateChain(std::nullptr_t) {}
    DelegateChain(Item item) {
        if (item) entries_ = std::make_shared<const std::vector<Item>>(1, std::move(item));
    }

    std::size_t size() const { return entries_ ? entries_->size() : 0; }
    bool empty() const { return size() == 0; }
    explicit operator bool() const { return !empty(); }
    // A copy of the entries, in calling order.
    std::vector<Item> GetInvocationList() const { return entries_ ? *entries_ : std::vector<Item>{}; }

    // The chain with `item` appended (empty delegates add nothing).
    [[nodiscard]] DelegateChain Added(const Item& item) const {
        if (!item) return *this;
        std::vector<Item> next = GetInvocationList();
        next.push_back(item);
        return DelegateChain(std::move(next));
    }
    [[nodiscard]] DelegateChain Added(const DelegateChain& other) const {
        if (other.empty()) return *this;
        std::vector<Item> next = GetInvocationList();
        next.insert(next.end(), other.entries_->begin(), other.entries_->end());
        return DelegateChain(std::move(next));
    }
    // The chain without its last entry equal to `item` (unchanged when there is none).
    [[nodiscard]] DelegateChain Removed(const Item& item) const {
        if (empty() || !item) return *this;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i] == item) {
                std::vector<Item> next = GetInvocationList();
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
                return DelegateChain(std::move(next));
            }
        }
        return *this;
    }
    // The chain without the last run of entries equal to `other`'s entries, in order.
    [[nodiscard]] DelegateChain Removed(const DelegateChain& other) const {
        const std::size_t n = other.size();
        if (n == 0 || n > size()) return *this;
        for (std::size_t start = entries_->size() - n + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t k = 0; k < n && match; ++k) match = (*entries_)[start + k] == (*other.entries_)[k];
            if (match) {
                std::vector<Item> next = GetInvocationList();
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(start),
                           next.begin() + static_cast<std::ptrdiff_t>(start + n));
                return DelegateChain(std::move(next));
            }
        }
        return *this;
    }
    bool Contains(const Item& item) const {
        if (!entries_) return false;
        for (const auto& entry : *entries_) {
            if (entry == item) return true;
        }
        return false;
    }

    DelegateChain& operator+=(const Item& item) { return *this = Added(item); }
    DelegateChain& operator+=(const DelegateChain& other) { return *this = Added(other); }
    DelegateChain& operator-=(const Item& item) { return *this = Removed(item); }
    DelegateChain& operator-=(const DelegateChain& other) { return *this = Removed(other); }
    friend DelegateChain operator+(const DelegateChain& a, const Item& b) { return a.Added(b); }
    friend DelegateChain operator-(const DelegateChain& a, const Item& b) { return a.Removed(b); }

    // Runs every entry in order over the chain as it stands now; returns the last entry's result (R{} when empty).
    // An exception from an entry stops the pass and travels to the caller.
    R operator()(Args... args) const {
        // The snapshot keeps the entries (immutable) alive whatever the callbacks do to this chain or its owner, so
        // each entry runs without holding its own extra reference.
        std::shared_ptr<const std::vector<Item>> snapshot = entries_;
        if (!snapshot || snapshot->empty()) {
            if constexpr (!std::is_void_v<R>) return R{};
            else return;
        }
        const Item* items = snapshot->data();
        const std::size_t last = snapshot->size() - 1;
        for (std::size_t i = 0; i < last; ++i) items[i].InvokeHeld(args...);
        return items[last].InvokeHeld(std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    friend bool operator==(const DelegateChain& a, const DelegateChain& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!((*a.entries_)[i] == (*b.entries_)[i])) return false;
        }
        return true;
    }
    friend bool operator==(const DelegateChain& a, std::nullptr_t) { return a.empty(); }

    void VisitRefs(RefVisitor& visitor) {
        if (empty()) return;
        std::vector<Item> next = GetInvocationList();
        for (auto& item : next) item.VisitRefs(visitor);
        *this = DelegateChain(std::move(next));
    }

private:
    explicit DelegateChain(std::vector<Item> items) {
        if (!items.empty()) entries_ = std::make_shared<const std::vector<Item>>(std::move(items));
    }

    std::shared_ptr<const std::vector<Item>> entries_;
};

}  // namespace engine
