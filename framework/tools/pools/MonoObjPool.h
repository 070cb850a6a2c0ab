#pragma once
// The pool for scene objects: a size routine grows or shrinks it by one item per frame, and a search routine walks
// the cursor one slot per frame while it stands on a busy slot, so GetOut needs no scan. Both run on the runner
// component and end with it (or with the pool, or at the next StartInit). Main thread only.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/tools/pools/ObjPool.h"

namespace Tsrn {

template <class T>
class MonoObjPool : public ObjPool<T> {
public:
    MonoObjPool() = default;
    ~MonoObjPool() override { StopRoutines(); }

    engine::Ref<engine::MonoBehaviour> runner;

    void Set(engine::MonoBehaviour* runner_, T obj, Function<T> onAdd, Action<T> onRemove, Function<T> onGetOut_,
             Action<T> onSetBack_) {
        runner = engine::Ref<engine::MonoBehaviour>(runner_);
        ObjPool<T>::Set(std::move(obj), std::move(onAdd), std::move(onRemove), std::move(onGetOut_),
                        std::move(onSetBack_));
    }
    void Set(engine::MonoBehaviour* runner_, T obj, IPool<T>& itf) {
        runner = engine::Ref<engine::MonoBehaviour>(runner_);
        ObjPool<T>::Set(std::move(obj), itf);
    }

    // The size routine's first step runs inside this call; the search runs only for a positive count.
    void StartInit(std::int32_t count) {
        if (!runner) {
            engine::Debug::LogError("MonoObjPool.StartInit: no live runner; nothing started");
            return;
        }
        if (initRoutine_) runner->StopRoutine(initRoutine_);
        initRoutine_ = runner->StartRoutine(SizeRoutine(count));
        if (searchRoutine_) runner->StopRoutine(searchRoutine_);
        if (count > 0) searchRoutine_ = runner->StartRoutine(SearchRoutine());
    }

    // In place of the pool's own: once the search found the cursor busy, a new item (autoAdd) or none, unscanned.
    T GetOut() {
        if (this->isEmpty) {
            if (!this->autoAdd) return T{};
            const std::size_t before = this->pool.size();
            this->Create();
            if (this->pool.size() == before) return T{};
            this->isEmpty = false;
            this->idx.cur = this->idx.max - 1;
        }
        return ObjPool<T>::GetOut();
    }

    bool isEmptyFlag() const { return this->isEmpty; }
    bool IsSearching() const { return searchRoutine_.IsRunning(); }
    bool IsSizing() const { return initRoutine_.IsRunning(); }

private:
    void StopRoutines() {
        if (!runner) return;
        if (initRoutine_) runner->StopRoutine(initRoutine_);
        if (searchRoutine_) runner->StopRoutine(searchRoutine_);
    }

    engine::Routine SizeRoutine(std::int32_t count) {
        while (count >= 0 && this->Count() != count) {
            if (this->Count() < count) {
                const std::int32_t before = this->Count();
                this->Create();
                if (this->Count() == before) co_return;  // no onCreate: Create said so
            } else {
                this->Delete();
            }
            co_await engine::Wait::Frame();
        }
        if (this->onInitFinish) this->onInitFinish();
    }

    bool CursorFree() const { return !this->isGetOut[this->Cursor()]; }

    engine::Routine SearchRoutine() {
        for (;;) {
            this->DropDead();
            if (this->pool.empty()) {
                co_await engine::Wait::Frame();
                continue;
            }
            bool free = CursorFree();
            if (!free) {
                this->isEmpty = true;
                ObjPool<T>::i = 0;
                for (;;) {
                    if (ObjPool<T>::i >= this->Count() || this->pool.empty()) break;
                    this->MoveCursorOn();
                    if (CursorFree()) {
                        free = true;
                        break;
                    }
                    co_await engine::Wait::Frame();
                    ++ObjPool<T>::i;
                    // Items may have gone while waiting; Delete and Remove keep the cursor inside.
                }
            }
            if (free) {
                this->isEmpty = false;
                co_await engine::Wait::Frame();
            }
        }
    }

    engine::RoutineHandle initRoutine_;
    engine::RoutineHandle searchRoutine_;
};

}  // namespace Tsrn
