#pragma once
// Resumable routines: C++20 coroutines owned by a component. Write a member function returning Routine and start it
// with MonoBehaviour::StartRoutine; its first step runs inside that call. Inside, co_await one of the Wait kinds, a
// nested Routine (started at once, awaited to its end) or a RoutineHandle. Do not start a routine from a capturing
// lambda temporary: its captures die with the lambda; use a member function or pass values as parameters.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class MonoBehaviour;

enum class WaitKind : unsigned char { None, Frame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until };

// What a suspended routine waits for; `seconds` is relative, the scheduler turns it into a deadline.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
};

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;
        MonoBehaviour* owner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await a nested routine: it starts at once under the same owner and the caller resumes after it ends.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A handle to a started routine; empty once it ended or was stopped. Awaitable: waits until the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state_.reset(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    friend class RoutineScheduler;
    std::weak_ptr<detail::RoutineState> state_;
};

// Shared state of an operation finished elsewhere (an HTTP reply, a load); co_await Wait::Done(op) resumes the routine
// at the first frame stage after `Complete` was called.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    void Complete() { done_ = true; }

private:
    bool done_ = false;
};

// The suspension itself; the scheduler reads the request when the step returns.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

struct Wait {
    // Resumes after the per-frame callbacks of the next frame.
    static WaitAwaiter Frame() { return {{WaitKind::Frame, 0.0, {}}}; }
    // Seconds of scaled game time (frozen at time scale 0), checked after the per-frame callbacks.
    static WaitAwaiter Seconds(double seconds) { return {{WaitKind::Seconds, seconds, {}}}; }
    // Seconds of real time, whatever the time scale.
    static WaitAwaiter Realtime(double seconds) { return {{WaitKind::Realtime, seconds, {}}}; }
    // Resumes at the end of the next physics step (after its contact callbacks).
    static WaitAwaiter FixedUpdate() { return {{WaitKind::FixedUpdate, 0.0, {}}}; }
    // Resumes at the end of this frame, after rendering and the GUI pass.
    static WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0.0, {}}}; }
    // Checked once a frame from the next frame on, after the per-frame callbacks.
    static WaitAwaiter Until(std::function<bool()> predicate) {
        return {{WaitKind::Until, 0.0, std::move(predicate)}};
    }
    static WaitAwaiter While(std::function<bool()> predicate) {
        return Until([p = std::move(predicate)] { return !p(); });
    }
    // Until the shared operation completes (the extension point for awaiting replies).
    static WaitAwaiter Done(std::shared_ptr<const AsyncOperation> operation) {
        return Until([op = std::move(operation)] { return op == nullptr || op->isDone(); });
    }
};

struct RoutineHandle::Awaiter {
    RoutineHandle target;
    bool await_ready() const { return !target.IsRunning(); }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait = WaitRequest{WaitKind::Until, 0.0, [t = target] { return !t.IsRunning(); }};
    }
    void await_resume() const noexcept {}
};
inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{*this}; }

struct Routine::NestedAwaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    // Starts the child inside the parent's step; does not suspend when the child ended at once.
    bool await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this), {}}; }

}  // namespace engine
