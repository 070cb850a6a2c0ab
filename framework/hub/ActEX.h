#pragma once
// Timed actions kept per target object, without the caller holding the runner: one animation runner per target
// (SetAct and its fluent setters) and one delayed-call runner per target and callback (DelayInvoke). Runners step in
// the FixedUpdate phase of the hub unless SetUpdateModel names another.
// Targets: engine::Ref<X>, X* or std::shared_ptr<X>; engine objects are known by their never-reused ids, plain
// objects by address and their shared owner (a freed object never matches again, even when a new one takes its
// address). A plain object given by pointer must be shared-owned (enable_shared_from_this); any other is refused
// with an error line. One registry serves all target types; a runner
// looked up under another target type than it was made for is logged and treated as none. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "framework/hub/ActRunner.h"
#include "framework/Delegates.h"
#include "framework/runtime/NoDestructor.h"

namespace Tsrn {

namespace detail {
struct TargetKey {
    engine::ObjectId id = 0;
    const void* address = nullptr;
    friend bool operator==(const TargetKey&, const TargetKey&) = default;
};
struct TargetKeyHash {
    std::size_t operator()(const TargetKey& k) const {
        return std::hash<std::uint64_t>()(k.id) ^ (std::hash<const void*>()(k.address) << 1);
    }
};

// Identity, staleness and the destroyed-target test of one target.
struct TargetInfo {
    TargetKey key;
    engine::Ref<engine::Object> engineObject;  // engine targets: empty once destroyed
    std::weak_ptr<const void> guard;           // shared plain targets: expired once freed
    bool guarded = false;
    bool refused = false;  // a plain target without a shared owner: its lifetime cannot be known

    bool Stale() const { return guarded && guard.expired(); }
    bool Destroyed() const { return key.id != 0 && !engineObject; }
};

template <class X>
TargetInfo InfoOf(const engine::Ref<X>& target) {
    TargetInfo info;
    if (target.id() != 0) {
        info.key.id = target.id();
        if constexpr (std::is_base_of_v<engine::Object, X>) {
            info.engineObject = engine::Ref<engine::Object>(target.Get());
        } else if constexpr (std::is_polymorphic_v<X>) {
            info.engineObject = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(target.Get()));
        }
    } else {
        info.key.address = target.Get();
    }
    return info;
}
template <class X>
TargetInfo InfoOf(X* target) {
    TargetInfo info = InfoOf(engine::Ref<X>(target));
    if (info.key.id != 0 || target == nullptr) return info;
    if constexpr (requires { target->weak_from_this(); }) {
        info.guard = std::weak_ptr<const void>(target->weak_from_this());
        info.guarded = true;
    } else {
        static_assert(std::is_polymorphic_v<X>,
                      "ActEX: a plain target given by pointer must be shared-owned; pass its shared_ptr");
        info.refused = true;  // not an engine object behind the interface either
    }
    return info;
}
template <class X>
TargetInfo InfoOf(const std::shared_ptr<X>& target) {
    TargetInfo info;
    info.key.address = target.get();
    info.guard = std::static_pointer_cast<const void>(target);
    info.guarded = target != nullptr;
    return info;
}

struct ActEntry {
    TargetInfo info;
    std::shared_ptr<ActBase<>> runner;
};
struct DelayCall {
    std::any act;  // the Action<> or Action<T> the runner calls
    bool (*same)(const std::any&, const std::any&);
    std::shared_ptr<ActBase<>> runner;
};
struct DelayTable {
    TargetInfo info;
    std::vector<DelayCall> calls;
};
struct ActRegistry {
    std::unordered_map<TargetKey, ActEntry, TargetKeyHash> dic;
    std::unordered_map<TargetKey, DelayTable, TargetKeyHash> dicDelayInvoke;
    // Sizes at which the next sweep of freed and destroyed targets runs.
    std::size_t dicSweepAt = 64;
    std::size_t delaySweepAt = 64;
};
ActRegistry& ActStatics();
// Drops the entries of freed and destroyed targets once a map has grown enough since the last sweep.
void SweepStale(ActRegistry& registry);
// Logs a refused target and says whether `info` may be used.
bool Usable(const TargetInfo& info, const char* operation);
}  // namespace detail

class ActEX {
public:
    template <class T>
    using Runner = std::shared_ptr<ActRunner<T>>;

    // A fresh runner for the target (an earlier one is reset and dropped) that resets itself once its target is
    // destroyed or freed; `onRunning` becomes its onRunning. Not started. Null for a refused target.
    template <class T>
    static Runner<T> SetAct(T target, const Action<>& onRunning) {
        Runner<T> runner = Fresh(target);
        if (runner) runner->onRunning = onRunning;
        return runner;
    }
    template <class T>
    static Runner<T> SetAct(T target, const std::type_identity_t<Action<T>>& onRunning) {
        Runner<T> runner = Fresh(target);
        if (runner) runner->onTRunning = onRunning;
        return runner;
    }
    // smooth true: the linear progress; false: the eased progress.
    template <class T>
    static Runner<T> SetAct(T target, const Action<float>& onRunning, bool smooth) {
        Runner<T> runner = Fresh(target);
        if (!runner) return runner;
        std::weak_ptr<ActRunner<T>> weak = runner;
        runner->onRunning = Action<>([weak, onRunning, smooth] {
            auto r = weak.lock();
            if (r && onRunning) onRunning(smooth ? r->Linear() : r->T());
        });
        return runner;
    }
    // The opposite sense, as designed: smooth true gives the eased progress, false the linear one.
    template <class T>
    static Runner<T> SetAct(T target, const std::type_identity_t<Action<T, float>>& onRunning, bool smooth) {
        Runner<T> runner = Fresh(target);
        if (!runner) return runner;
        std::weak_ptr<ActRunner<T>> weak = runner;
        runner->onRunning = Action<>([weak, onRunning, smooth] {
            auto r = weak.lock();
            if (r && onRunning) onRunning(r->target, smooth ? r->T() : r->Linear());
        });
        return runner;
    }

    template <class T>
    static Runner<T> SetTime(Runner<T> actUpd, float time) {
        if (actUpd) actUpd->time.max = time;
        return actUpd;
    }
    // Takes effect at the runner's next registration.
    template <class T>
    static Runner<T> SetUpdateModel(Runner<T> actUpd, UpdateModel model) {
        if (actUpd) actUpd->model = model;
        return actUpd;
    }
    template <class T>
    static Runner<T> OnStart(Runner<T> actUpd, const Action<>& f) {
        if (actUpd) actUpd->onStart = f;
        return actUpd;
    }
    template <class T>
    static Runner<T> OnStart(Runner<T> actUpd, const std::type_identity_t<Action<T>>& f) {
        if (actUpd) actUpd->onTStart = f;
        return actUpd;
    }
    template <class T>
    static Runner<T> OnStop(Runner<T> actUpd, const Action<>& f) {
        if (actUpd) actUpd->onStop = f;
        return actUpd;
    }
    template <class T>
    static Runner<T> OnStop(Runner<T> actUpd, const std::type_identity_t<Action<T>>& f) {
        if (actUpd) actUpd->onTStop = f;
        return actUpd;
    }
    // Replaces the destroyed-target condition set by SetAct.
    template <class T>
    static Runner<T> HowToReset(Runner<T> actUpd, const Check<>& check) {
        if (actUpd) actUpd->HowToReset(check);
        return actUpd;
    }
    template <class T>
    static Runner<T> HowToStop(Runner<T> actUpd, const Check<>& check) {
        if (actUpd) actUpd->HowToStop(check);
        return actUpd;
    }
    template <class T>
    static Runner<T> HowToReset(Runner<T> actUpd, const std::type_identity_t<Check<T>>& check) {
        if (actUpd) actUpd->HowToReset(check);
        return actUpd;
    }
    template <class T>
    static Runner<T> HowToStop(Runner<T> actUpd, const std::type_identity_t<Check<T>>& check) {
        if (actUpd) actUpd->HowToStop(check);
        return actUpd;
    }

    template <class T>
    static void StartAct(T target, bool restart) {
        Runner<T> runner = Find<T>(target);
        if (!runner) return;
        if (!restart && runner->IsRunning()) return;
        runner->Start();
    }
    template <class T>
    static void StopAct(T target) {
        if (Runner<T> runner = Find<T>(target)) runner->Stop();
    }
    template <class T>
    static bool IsActRunning(T target) {
        Runner<T> runner = Find<T>(target);
        return runner && runner->IsRunning();
    }

    // The call happens when the pair's runner stops by its clock (more than `delay` of physics time). Asking again
    // before that restarts the wait with the new delay; the runner is kept and reused by the next call.
    template <class T>
    static void DelayInvoke(T target, float delay, const Action<>& act) {
        if (!act) {
            engine::Debug::LogError("ActEX.DelayInvoke: the callback is empty; nothing is scheduled");
            return;
        }
        auto runner = DelayRunner<ActRunner<>, Action<>>(target, std::any(act), [&] {
            return std::make_shared<ActRunner<>>(nullptr, UpdateModel::FixedUpdate);
        });
        if (!runner) return;
        runner->time.max = delay;
        runner->onStop = Action<>([act] { act(); });
        runner->Start();
    }
    template <class T>
    static void DelayInvoke(T target, float delay, const std::type_identity_t<Action<T>>& act) {
        if (!act) {
            engine::Debug::LogError("ActEX.DelayInvoke: the callback is empty; nothing is scheduled");
            return;
        }
        auto runner = DelayRunner<ActRunner<T>, Action<T>>(target, std::any(act), [&] {
            return std::make_shared<ActRunner<T>>(target, nullptr, UpdateModel::FixedUpdate);
        });
        if (!runner) return;
        runner->time.max = delay;
        // A target freed or destroyed meanwhile is not handed to the callback.
        runner->onStop = Action<>([act, weak = std::weak_ptr<ActRunner<T>>(runner), info = detail::InfoOf(target)] {
            if (info.Stale() || info.Destroyed()) return;
            if (auto r = weak.lock()) act(r->target);
        });
        runner->Start();
    }
    // Resets the pair's runner (its call does not happen), forgets the pair, and the target's table once empty.
    template <class T>
    static void StopDelayInvoke(T target, const Action<>& act) {
        StopDelay(detail::InfoOf(target), std::any(act), &SameAs<Action<>>, true);
    }
    // Resets the pair's runner.
    template <class T>
    static void StopDelayInvoke(T target, const std::type_identity_t<Action<T>>& act) {
        StopDelay(detail::InfoOf(target), std::any(act), &SameAs<Action<T>>, false);
    }

private:
    template <class T>
    static Runner<T> Fresh(const T& target) {
        detail::TargetInfo info = detail::InfoOf(target);
        if (!detail::Usable(info, "SetAct")) return nullptr;
        detail::SweepStale(detail::ActStatics());
        auto& dic = detail::ActStatics().dic;
        auto it = dic.find(info.key);
        if (it != dic.end()) {
            std::shared_ptr<ActBase<>> old = std::move(it->second.runner);
            if (old) old->Reset();  // it leaves the hub
        }
        auto runner = std::make_shared<ActRunner<T>>(target, nullptr, UpdateModel::FixedUpdate);
        engine::Ref<engine::Object> watched = info.engineObject;
        if (info.key.id != 0) {
            runner->HowToReset(Check<>([watched] { return !watched; }));
        } else if (info.guarded) {
            runner->HowToReset(Check<>([guard = info.guard] { return guard.expired(); }));
        } else {
            runner->HowToReset(Check<>([] { return false; }));
        }
        dic[info.key] = detail::ActEntry{info, runner};
        return runner;
    }

    template <class T>
    static Runner<T> Find(const T& target) {
        detail::TargetInfo info = detail::InfoOf(target);
        if (!detail::Usable(info, "a lookup")) return nullptr;
        auto& dic = detail::ActStatics().dic;
        auto it = dic.find(info.key);
        if (it == dic.end() || it->second.info.Stale() || !it->second.runner) return nullptr;
        auto runner = std::dynamic_pointer_cast<ActRunner<T>>(it->second.runner);
        if (!runner) {
            engine::Debug::LogError(std::string("ActEX: the runner of this target was made for another target type "
                                                "than ") +
                                    typeid(T).name() + "; it is not used");
        }
        return runner;
    }

    // The pair's runner, made by `make` when the pair has none.
    template <class R, class A, class T, class Make>
    static std::shared_ptr<R> DelayRunner(const T& target, std::any act, Make make) {
        detail::TargetInfo info = detail::InfoOf(target);
        if (!detail::Usable(info, "DelayInvoke")) return nullptr;
        detail::SweepStale(detail::ActStatics());
        auto& tables = detail::ActStatics().dicDelayInvoke;
        auto it = tables.find(info.key);
        if (it != tables.end() && it->second.info.Stale()) {
            tables.erase(it);
            it = tables.end();
        }
        if (it == tables.end()) it = tables.emplace(info.key, detail::DelayTable{info, {}}).first;
        for (auto& call : it->second.calls) {
            if (!call.same(call.act, act)) continue;
            auto runner = std::dynamic_pointer_cast<R>(call.runner);
            if (!runner) engine::Debug::LogError("ActEX.DelayInvoke: the pair's runner has another target type");
            return runner;
        }
        std::shared_ptr<R> runner = make();
        it->second.calls.push_back(detail::DelayCall{std::move(act), &SameAs<A>, runner});
        return runner;
    }

    template <class A>
    static bool SameAs(const std::any& a, const std::any& b) {
        const A* x = std::any_cast<A>(&a);
        const A* y = std::any_cast<A>(&b);
        return x != nullptr && y != nullptr && *x == *y;
    }

    static void StopDelay(const detail::TargetInfo& info, const std::any& act,
                          bool (*same)(const std::any&, const std::any&), bool forget);

};

}  // namespace Tsrn
