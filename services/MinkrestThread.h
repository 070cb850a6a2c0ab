#pragma once
// The SDK's main-thread dispatcher. Any thread posts with ExecuteUpdate; every frame the component runs, on the main
// thread, each action posted before that frame's step, once, in posting order. The queues are static and outlive the
// component, so actions posted before it exists run on its first frame. The queue is swapped out under its lock and
// run outside it, so a poster never waits for a run and an action posted during a run goes to the next frame.
#include <cstdint>

#include "framework/Delegates.h"
#include "framework/runtime/Inst.h"

class MinkrestThread : public Tsrn::Inst<MinkrestThread> {
public:
    // A delayed action; two timers are equal when all three fields are.
    struct Timer {
        std::int64_t Id = 0;
        std::int64_t Time = 0;  // due, in whole seconds of unscaled time since start
        Tsrn::Action<> Action;

        friend bool operator==(const Timer& a, const Timer& b) {
            return a.Id == b.Id && a.Time == b.Time && a.Action == b.Action;
        }
    };

    // Any thread. An empty action is accepted and skipped when its turn comes.
    static void ExecuteUpdate(Tsrn::Action<> action);
    // Any thread. Runs `action` in the first frame whose whole-second unscaled time reaches now + timeSec. From a
    // thread other than the main one, "now" is the unscaled time of the dispatcher's latest frame.
    static std::int64_t ExcuteUpdateDelay(Tsrn::Action<> action, std::int64_t timeSec);
    // Any thread; an id not queued is ignored.
    static void CancelUpdateDelay(std::int64_t id);

    // The per-frame halves (main thread); Update runs both.
    static void UpdateNow();
    static void UpdateDelay();

    // Actions waiting for the next step (any thread).
    static std::size_t PendingCount();

    void Awake() override;
    void Update() override;
};
