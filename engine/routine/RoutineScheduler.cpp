/*
 * Drives coroutines one step at a time. Start runs the first step through Resume, which then
 * either finishes the routine or records what it waits for; the three stage methods pass a
 * readiness test to ResumeWhere, which resumes the routines that match. Handles see the shared
 * state through a weak_ptr, so a handle can outlive its routine. A step still on the stack is not
 * destroyed: stopping it sets a flag that Resume acts on once the step returns.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->done;
}

// Returning false lets the parent carry on without suspending: no owner, an empty child, or a
// child that ended in its first step. Otherwise the parent tests the child once a frame, so it
// also resumes when the child is stopped or throws.
bool Routine::NestedAwaiter::await_suspend(Routine::Handle handle) {
    MonoBehaviour* owner = handle.promise().owner;
    if (owner == nullptr || !child) return false;
    started = owner->StartRoutine(std::move(child));
    if (!started.IsRunning()) return false;
    handle.promise().wait = WaitRequest{WaitKind::Until, 0.0, [t = started] { return !t.IsRunning(); }};
    return true;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(MonoBehaviour& owner, Routine routine) {
    if (!routine) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().owner = &owner;
    state->owner = &owner;
    state->ownerId = owner.GetInstanceID();
    // Listed before the first step runs, so that a StopAll made inside that step finds it.
    routines_.push_back(state);
    Resume(state);
    if (state->done) return {};
    return RoutineHandle(state);
}

void RoutineScheduler::Finish(detail::RoutineState& state) {
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    state.done = true;
    state.owner = nullptr;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto state = handle.state_.lock();
    if (!state || state->done) return;
    state->stopped = true;
    if (!state->running) Finish(*state);
}

void RoutineScheduler::StopAll(const MonoBehaviour& owner) {
    const ObjectId id = owner.GetInstanceID();
    // Copy: finishing a frame runs destructors of its locals, which may start or stop routines.
    auto snapshot = routines_;
    for (auto& state : snapshot) {
        if (state->done || state->ownerId != id) continue;
        state->stopped = true;
        if (!state->running) Finish(*state);
    }
}

void RoutineScheduler::StopEverything() {
    auto snapshot = routines_;
    for (auto& state : snapshot) {
        state->stopped = true;
        if (!state->running) Finish(*state);
    }
    // A routine whose step is on the stack is not done yet, so Prune keeps it.
    Prune();
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineState>& state) {
    if (state->done || state->running) return;
    auto& promise = state->handle.promise();
    // Cleared so that a step suspending on a foreign awaitable leaves None here, not the previous
    // request.
    promise.wait = WaitRequest{};
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The exception ends this routine only: it is logged here and does not reach the code that
    // resumed it.
    if (promise.error) {
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("a routine threw an unknown exception");
        }
        Finish(*state);
        return;
    }
    if (state->stopped || state->handle.done()) {
        Finish(*state);
        return;
    }
    state->wait = std::move(promise.wait);
    state->suspendFrame = Time::frameCount();
    state->suspendFixedStep = Time::Clock().fixedStepCount();
    switch (state->wait.kind) {
        // Seconds(2) suspended at time 10 gives a deadline of 12.
        case WaitKind::Seconds: state->deadline = Time::timeAsDouble() + state->wait.seconds; break;
        case WaitKind::Realtime: state->deadline = Time::realtimeSinceStartupAsDouble() + state->wait.seconds; break;
        case WaitKind::None: state->wait.kind = WaitKind::Frame; break;  // an unknown awaitable: wait one frame
        default: break;
    }
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // A pass runs over the routines as they stood; those started during it wait for the next pass.
    auto snapshot = routines_;
    for (auto& state : snapshot) {
        // An earlier routine in this pass may have stopped this one.
        if (state->done || state->running) continue;
        bool go = false;
        try {
            go = ready(*state);
        } catch (const std::exception& e) {
            // A throwing predicate ends its own routine; the pass goes on with the rest.
            Debug::LogException(e);
            Finish(*state);
            continue;
        }
        if (go) Resume(state);
    }
    Prune();
}

void RoutineScheduler::ResumeFixedStep() {
    // A wait begun inside this very step waits for the next one.
    const std::int64_t step = Time::Clock().fixedStepCount();
    ResumeWhere([step](const detail::RoutineState& s) {
        return s.wait.kind == WaitKind::FixedUpdate && s.suspendFixedStep < step;
    });
}

void RoutineScheduler::ResumeAfterUpdate() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    ResumeWhere([&](const detail::RoutineState& s) {
        // A wait begun in frame 10 is first tested in frame 11, even Seconds(0).
        if (s.suspendFrame >= frame) return false;
        switch (s.wait.kind) {
            case WaitKind::Frame: return true;
            case WaitKind::Seconds: return now >= s.deadline;
            case WaitKind::Realtime: return real >= s.deadline;
            case WaitKind::Until: return !s.wait.predicate || s.wait.predicate();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // No frame test is needed: a pass resumes each routine at most once, so an EndOfFrame wait
    // begun here lasts until the next pass.
    ResumeWhere([](const detail::RoutineState& s) { return s.wait.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Prune() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return s->done && !s->running; }),
                    routines_.end());
}

// Ended routines can stay listed until the next Prune, so they are left out of the count.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
