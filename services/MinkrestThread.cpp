/*
 * Keeps two static queues, one for actions due at the next step and one for timers, each under its
 * own lock. Posting and cancelling touch a queue only while its lock is held. Update records the
 * main thread's id and the frame's time, then runs the posted actions and after them the due
 * timers. Both halves move their work into a local list under the lock and run it unlocked, so an
 * action may itself post or cancel without deadlock.
 */
#include "services/MinkrestThread.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/runtime/NoDestructor.h"

namespace {

struct Queues {
    std::mutex updateLock;  // guards NoUpdate's writes and UpdateQueue
    // Changes together with UpdateQueue under updateLock, so UpdateNow can leave at once on a
    // frame with nothing posted.
    bool NoUpdate = true;
    std::vector<Tsrn::Action<>> UpdateQueue;

    std::mutex timerLock;  // guards the timer queue and the id counter
    std::vector<MinkrestThread::Timer> UpdateTimerQueue;
    std::int64_t instanceIdGenerator = 0;

    std::atomic<double> lastUnscaledTime{0.0};  // for posters off the main thread
    // The default id matches no running thread, so until Awake or Update stores one every caller
    // gets lastUnscaledTime, which starts at 0.
    std::atomic<std::thread::id> mainThread{};
};

// Never destroyed: a worker may still post while the process exits.
Queues& State() {
    static Tsrn::NoDestructor<Queues> queues;
    return *queues;
}

// Floors the time to whole seconds (7.9 gives 7). It takes neither lock, so UpdateDelay can call
// it while holding timerLock.
std::int64_t WholeSecondsNow() {
    Queues& q = State();
    const double now = std::this_thread::get_id() == q.mainThread.load() ? engine::Time::unscaledTimeAsDouble()
                                                                         : q.lastUnscaledTime.load();
    return static_cast<std::int64_t>(std::floor(now));
}

// One failing action is logged and does not stop the others.
void RunGuarded(const Tsrn::Action<>& action, const char* what) {
    if (action.IsEmpty()) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("MinkrestThread: ") + what + " failed: " + e.what());
    } catch (...) {
        engine::Debug::LogError(std::string("MinkrestThread: ") + what + " failed with an unknown exception");
    }
}

}  // namespace

void MinkrestThread::ExecuteUpdate(Tsrn::Action<> action) {
    Queues& q = State();
    std::lock_guard<std::mutex> lock(q.updateLock);
    q.UpdateQueue.push_back(std::move(action));
    q.NoUpdate = false;
}

// The start time is floored, so a wait can fall short by up to a second: posted at 10.9 with
// timeSec 2, the timer is due at 12 and runs 1.1 s later. A zero or negative timeSec is due at the
// next UpdateDelay. Ids start at 0, so 0 is a real timer and cannot mean "none".
std::int64_t MinkrestThread::ExcuteUpdateDelay(Tsrn::Action<> action, std::int64_t timeSec) {
    const std::int64_t now = WholeSecondsNow();
    Queues& q = State();
    std::lock_guard<std::mutex> lock(q.timerLock);
    const std::int64_t id = q.instanceIdGenerator++;
    q.UpdateTimerQueue.push_back(Timer{id, timeSec + now, std::move(action)});
    return id;
}

// Finds only timers still queued. Once UpdateDelay has moved a timer to its due list, a cancel
// from another action of that step no longer stops it.
void MinkrestThread::CancelUpdateDelay(std::int64_t id) {
    Queues& q = State();
    std::lock_guard<std::mutex> lock(q.timerLock);
    for (auto it = q.UpdateTimerQueue.begin(); it != q.UpdateTimerQueue.end(); ++it) {
        if (it->Id == id) {
            q.UpdateTimerQueue.erase(it);
            return;
        }
    }
}

void MinkrestThread::UpdateNow() {
    Queues& q = State();
    std::vector<Tsrn::Action<>> run;  // this step's actions; a re-entrant step cannot disturb them
    {
        std::lock_guard<std::mutex> lock(q.updateLock);
        if (q.NoUpdate) return;
        run.swap(q.UpdateQueue);
        q.NoUpdate = true;
    }
    for (const Tsrn::Action<>& action : run) RunGuarded(action, "a posted action");
}

void MinkrestThread::UpdateDelay() {
    Queues& q = State();
    std::vector<Timer> due;
    {
        std::lock_guard<std::mutex> lock(q.timerLock);
        if (q.UpdateTimerQueue.empty()) return;
        const std::int64_t now = WholeSecondsNow();
        std::vector<Timer> later;
        // Splitting in queue order keeps posting order in both lists, so timers that fall due
        // together run in the order they were posted, not by due time.
        for (Timer& timer : q.UpdateTimerQueue) {
            (now >= timer.Time ? due : later).push_back(std::move(timer));
        }
        // Taken off the queue before running, so a failing timer cannot run twice.
        q.UpdateTimerQueue.swap(later);
    }
    for (const Timer& timer : due) RunGuarded(timer.Action, "a delayed action");
}

std::size_t MinkrestThread::PendingCount() {
    Queues& q = State();
    std::lock_guard<std::mutex> lock(q.updateLock);
    return q.UpdateQueue.size();
}

void MinkrestThread::Awake() { State().mainThread.store(std::this_thread::get_id()); }

void MinkrestThread::Update() {
    Queues& q = State();
    q.mainThread.store(std::this_thread::get_id());
    q.lastUnscaledTime.store(engine::Time::unscaledTimeAsDouble());
    // Posted actions go first, so a zero-delay timer they add still runs in this frame, while an
    // action posted by a timer waits for the next one.
    UpdateNow();
    UpdateDelay();
}
