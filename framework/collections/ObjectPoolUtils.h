#pragma once
// A static, capped stack of reusable objects per element type. The pool owns what it parks; GetObj hands ownership
// to the caller until Recycle hands it back. Main thread only.
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/collections/IObject.h"

template <class T>
    requires std::derived_from<T, IObject> && std::default_initializable<T>
class ObjectPoolUtils {
public:
    static std::int32_t maxCount() { return _maxCount; }
    static void SetmaxCount(std::int32_t value) { _maxCount = value; }

    static std::unique_ptr<T> GetObj() {
        std::unique_ptr<T> obj;
        if (pool.empty()) {
            obj = std::make_unique<T>();
            ++totalCreated;
        } else {
            obj = std::move(pool.back());
            pool.pop_back();
        }
        obj->Reset();
        return obj;
    }

    static void Recycle(std::unique_ptr<T> obj) {
        if (!obj) {
            engine::Debug::LogError("ObjectPoolUtils.Recycle: no object to recycle");
            return;
        }
        obj->Cleanup();
        if (static_cast<std::int32_t>(pool.size()) < _maxCount) pool.push_back(std::move(obj));
    }

    static std::int32_t GetSize() { return static_cast<std::int32_t>(pool.size()); }
    static std::int32_t GetTotalCreated() { return totalCreated; }
    static void Cleanup() {
        pool.clear();
        totalCreated = 0;
    }

private:
    inline static std::int32_t _maxCount = 500;
    inline static std::vector<std::unique_ptr<T>> pool;  // top of the stack at the back
    inline static std::int32_t totalCreated = 0;
};
