#pragma once
// Runs the routines of one world: resumes each at the frame stage its wait names, in start order. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

namespace detail {
struct RoutineState {
    Routine::Handle handle;
    MonoBehaviour* owner = nullptr;
    ObjectId ownerId = 0;
    WaitRequest wait;
    double deadline = 0.0;
    int suspendFrame = 0;
    // Physics steps begun when the routine suspended (the current one counts when it suspended inside a step).
    std::int64_t suspendFixedStep = 0;
    bool running = false;
    bool stopped = false;
    bool done = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step now; the handle is empty when the routine ended within it.
    RoutineHandle Start(MonoBehaviour& owner, Routine routine);
    // Safe from inside the routine's own step: it is destroyed once that step suspends.
    void Stop(const RoutineHandle& handle);
    void StopAll(const MonoBehaviour& owner);
    void StopEverything();

    void ResumeFixedStep();
    // Frame, scaled and real seconds, predicates.
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;

private:
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    void Finish(detail::RoutineState& state);
    void Prune();
    template <class Ready>
    void ResumeWhere(Ready ready);

    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace engine
