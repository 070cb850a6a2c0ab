#pragma once
// A pool of items made from one template, each slot free or handed out. GetOut hands out the cursor's slot (searching
// on from it when busy), SetBack frees an item and puts the cursor on it, so the item taken back last goes out next.
// Items that are engine handles and died (their object was destroyed elsewhere) are dropped from their slot, without
// onDelete, when the pool meets them, so a dead object is never handed out. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "framework/Delegates.h"
#include "framework/tools/pools/IPool.h"
#include "framework/values/MCN.h"

namespace Tsrn {

namespace detail {
template <class T>
struct IsEngineRef : std::false_type {};
template <class U>
struct IsEngineRef<engine::Ref<U>> : std::true_type {};

// Only engine handles can die under the pool; a null handle also counts as dead.
template <class T>
bool PoolItemDead(const T& item) {
    if constexpr (IsEngineRef<T>::value) return !item;
    else return false;
}
}  // namespace detail

template <class T>
class ObjPool {
public:
    ObjPool() = default;
    ObjPool(const ObjPool&) = delete;  // owners' functions are bound to one pool
    ObjPool& operator=(const ObjPool&) = delete;
    virtual ~ObjPool() = default;

    T baseObj{};
    Function<T> onCreate;
    Action<T> onDelete;
    Action<> onInitFinish;
    Function<T> onGetOut;
    Action<T> onSetBack;
    bool autoAdd = false;

    std::int32_t ActiveCount() const { return activeCount_; }

    void Set(T obj, Function<T> onAdd, Action<T> onRemove, Function<T> onGetOut_, Action<T> onSetBack_) {
        baseObj = std::move(obj);
        onCreate = std::move(onAdd);
        onDelete = std::move(onRemove);
        onGetOut = std::move(onGetOut_);
        onSetBack = std::move(onSetBack_);
    }
    // The interface must outlive the pool's use of it.
    void Set(T obj, IPool<T>& itf) {
        IPool<T>* owner = &itf;
        Set(std::move(obj), Function<T>([owner](T item) { return owner->OnCreate(std::move(item)); }),
            Action<T>([owner](T item) { owner->OnDelete(std::move(item)); }),
            Function<T>([owner](T item) { return owner->OnGetOut(std::move(item)); }),
            Action<T>([owner](T item) { owner->OnReturn(std::move(item)); }));
    }

    void Create() {
        if (!onCreate) {
            engine::Debug::LogError("ObjPool.Create: no onCreate set; nothing made");
            return;
        }
        Append(onCreate(baseObj));
    }

    void Delete() {
        if (pool.empty()) return;
        RemoveSlot(pool.size() - 1, true);
    }

    void Init(std::int32_t count) {
        if (count >= 0) {
            while (static_cast<std::int32_t>(pool.size()) < count) {
                const std::size_t before = pool.size();
                Create();
                if (pool.size() == before) break;  // no onCreate: Create already said so
            }
            while (static_cast<std::int32_t>(pool.size()) > count) Delete();
        }
        if (onInitFinish) onInitFinish();
    }

    // The default of T when no slot is free.
    T GetOut() {
        DropDead();
        Search();
        if (pool.empty() || isGetOut[Cursor()]) return T{};
        const std::size_t slot = Cursor();
        isGetOut[slot] = true;
        ++activeCount_;
        if (!onGetOut) {
            engine::Debug::LogError("ObjPool.GetOut: no onGetOut set; the item goes out unprepared");
            return pool[slot];
        }
        return onGetOut(pool[slot]);
    }

    void SetBack(const T& obj) {
        DropDead();
        const std::int64_t slot = Find(obj);
        if (slot < 0) return;
        idx.cur = static_cast<std::int32_t>(slot);
        if (isGetOut[static_cast<std::size_t>(slot)]) {
            isGetOut[static_cast<std::size_t>(slot)] = false;
            --activeCount_;
        }
        if (onSetBack) onSetBack(pool[static_cast<std::size_t>(slot)]);
    }

    // The collection, over free and handed-out items alike, in slot order.
    std::int32_t Count() const { return static_cast<std::int32_t>(pool.size()); }
    bool IsReadOnly() const { return false; }
    void Add(T item) { Append(std::move(item)); }
    void Clear() { Init(0); }
    bool Contains(const T& item) const { return Find(item) >= 0; }
    // Refused with an error line when the items do not fit from `index` on.
    void CopyTo(std::span<T> array, std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) > array.size() ||
            array.size() - static_cast<std::size_t>(index) < pool.size()) {
            engine::Debug::LogError("ObjPool.CopyTo: the items do not fit the array from index " +
                                    std::to_string(index));
            return;
        }
        for (std::size_t k = 0; k < pool.size(); ++k) array[static_cast<std::size_t>(index) + k] = pool[k];
    }
    bool Remove(const T& item) {
        const std::int64_t slot = Find(item);
        if (slot < 0) return false;
        RemoveSlot(static_cast<std::size_t>(slot), true);
        return true;
    }
    auto begin() const { return pool.begin(); }
    auto end() const { return pool.end(); }

    // The cursor slot (tests and tools).
    std::int32_t cursor() const { return idx.cur; }
    bool IsOut(std::int32_t slot) const {
        return slot >= 0 && static_cast<std::size_t>(slot) < isGetOut.size() && isGetOut[slot];
    }

protected:
    std::vector<T> pool;
    std::vector<bool> isGetOut;
    Struct::MCN<std::int32_t> idx;  // cur: cursor; max: item count; min: 0, where the cursor wraps to
    // The slot counter of the free-slot search, shared by every pool of one item type.
    inline static std::int32_t i = 0;
    bool isEmpty = false;

    std::size_t Cursor() const { return static_cast<std::size_t>(idx.cur); }

    void MoveCursorOn() { idx.cur = idx.cur + 1 >= idx.max ? idx.min : idx.cur + 1; }

    // Free-slot search: the cursor's slot if free, else the next free one after it; with none, a new item (autoAdd)
    // or the cursor back on its busy start.
    void Search() {
        if (pool.empty()) {
            if (autoAdd) {
                Create();
                idx.cur = std::max(idx.max - 1, 0);
            }
            return;
        }
        if (!isGetOut[Cursor()]) return;
        for (i = 0; i < idx.max; ++i) {
            MoveCursorOn();
            if (!isGetOut[Cursor()]) return;
        }
        if (autoAdd) {
            Create();
            idx.cur = idx.max - 1;
        }
    }

    void Append(T item) {
        pool.push_back(std::move(item));
        isGetOut.push_back(false);
        idx.max = static_cast<std::int32_t>(pool.size());
    }

    // Removes one slot; later slots move down; a cursor on the old last slot moves to the new last (0 when empty).
    void RemoveSlot(std::size_t slot, bool tellOwner) {
        const bool cursorOnLast = Cursor() + 1 == pool.size();
        T item = std::move(pool[slot]);
        if (isGetOut[slot]) --activeCount_;
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(slot));
        isGetOut.erase(isGetOut.begin() + static_cast<std::ptrdiff_t>(slot));
        idx.max = static_cast<std::int32_t>(pool.size());
        if (cursorOnLast || Cursor() >= pool.size()) idx.cur = std::max(idx.max - 1, 0);
        if (tellOwner && onDelete) onDelete(item);
    }

    void DropDead() {
        for (std::size_t k = pool.size(); k-- > 0;) {
            if (detail::PoolItemDead(pool[k])) RemoveSlot(k, false);
        }
    }

    std::int64_t Find(const T& item) const {
        for (std::size_t k = 0; k < pool.size(); ++k) {
            if (pool[k] == item) return static_cast<std::int64_t>(k);
        }
        return -1;
    }

private:
    std::int32_t activeCount_ = 0;
};

}  // namespace Tsrn
