/*
 * Keeps lists of delayed callbacks and starts the due ones from the per-frame Update. AddTimerTask
 * turns the delay into milliseconds and stores an absolute due time; Update publishes the clock,
 * advances the frame number, then passes over timer tasks and frame tasks. A pass first collects
 * the due callbacks and reschedules or removes their tasks, and calls them afterwards through
 * RunGuarded. Both kinds of task share the mutex and one set of ids. RunCoroutine bypasses the
 * lists and waits inside a routine.
 */
#include "state/TimeSys.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"

namespace {

// Milliseconds in one unit, so a delay of 2 with TimeType::Minute becomes 120000. A number outside
// the enum counts as milliseconds.
double UnitMs(TimeType type) {
    switch (type) {
        case TimeType::Millisecond: return 1.0;
        case TimeType::Second: return 1000.0;
        case TimeType::Minute: return 60000.0;
        case TimeType::Hour: return 3600000.0;
        case TimeType::Day: return 86400000.0;
    }
    return 1.0;
}

double RealtimeMs() { return engine::Time::realtimeSinceStartupAsDouble() * 1000.0; }

// Turns an exception into an error line naming the kind and id, so it does not leave the pass and
// cut off the callbacks behind it.
void RunGuarded(const Tsrn::Action<>& action, std::int32_t id, const char* kind) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("TimeSys: ") + kind + " " + engine::text::ToString(id) +
                                " failed: " + e.what());
    } catch (...) {
        engine::Debug::LogError(std::string("TimeSys: ") + kind + " " + engine::text::ToString(id) +
                                " failed with an unknown exception");
    }
}

}  // namespace

// Call with the mutex held, since it reads tIDs and moves tID. With 5 given last and 6 still in
// tIDs it returns 7; after 2147483646 the search goes on from 0.
std::int32_t TimeSys::NextId() {
    std::int32_t next = tID;
    do {
        next = next >= 2147483646 ? 0 : next + 1;  // 2147483647 is never given
    } while (tIDs.contains(next));
    tID = next;
    return next;
}

std::int32_t TimeSys::AddTimerTask(float delayTime, Tsrn::Action<> action, TimeType timeType, std::int32_t num) {
    if (num == 0 || num < -1) {
        engine::Debug::LogError("TimeSys.AddTimerTask: " + engine::text::ToString(num) +
                                " runs refused; give at least 1, or -1 for without end");
        return kNoTask;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex);
    const double delay = static_cast<double>(delayTime) * UnitMs(timeType);
    TimerTask task;
    task.callback = std::move(action);
    task.currNum = num;
    task.delayTime = delay;
    // An absolute time on the clock that RunTimerTasks compares with, so the delay is added once
    // and not counted down.
    task.bsetTime = delay + NowMs();
    task.tID = NextId();
    timerTasks.push_back(std::move(task));
    // NextId has just set the member tID to the new task's id. The lock is still held, so the
    // insert and the return below see that same id.
    tIDs.insert(tID);
    return tID;
}

bool TimeSys::DelTimerTask(std::int32_t taskId) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (auto it = timerTasks.begin(); it != timerTasks.end(); ++it) {
        if (it->tID == taskId) {
            timerTasks.erase(it);
            tIDs.erase(taskId);
            return true;
        }
    }
    return false;
}

// Searches the list and not tIDs, because tIDs also keeps the ids of tasks that have used up their
// runs.
bool TimeSys::TaskIdIsExistence(std::int32_t taskId) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const TimerTask& task : timerTasks) {
        if (task.tID == taskId) return true;
    }
    return false;
}

bool TimeSys::DelFrameTimerTask(std::int32_t taskId) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (auto it = frameTasks.begin(); it != frameTasks.end(); ++it) {
        if (it->tID == taskId) {
            frameTasks.erase(it);
            tIDs.erase(taskId);
            return true;
        }
    }
    return false;
}

// The action is taken by value, so the routine owns it for the whole wait.
engine::Routine TimeSys::WaitThenRun(float delayTime, Tsrn::Action<> action) {
    co_await engine::Wait::Seconds(delayTime);
    action();
}

engine::RoutineHandle TimeSys::RunCoroutine(float delayTime, Tsrn::Action<> action) {
    return StartRoutine(WaitThenRun(delayTime, std::move(action)));
}

engine::RoutineHandle TimeSys::RunCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }

void TimeSys::RunTimerTasks() {
    // A copy of what a call needs, so it can still be made after its task is erased or the list
    // reallocates. A due task deleted by an earlier action of the same pass therefore still runs.
    struct Due {
        Tsrn::Action<> callback;
        std::int32_t id;
    };
    std::vector<Due> run;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        const double now = RealtimeMs();
        for (auto it = timerTasks.begin(); it != timerTasks.end();) {
            TimerTask& task = *it;
            // The comparison is strict: a task due exactly at now waits for a later pass. An empty
            // callback is passed over without using up a run.
            if (!(task.bsetTime < now) || task.callback.IsEmpty()) {
                ++it;
                continue;
            }
            run.push_back({task.callback, task.tID});
            task.bsetTime = now + task.delayTime;  // from this frame, not from the old due time
            // -1 is tested first, so an endless task is not counted down. With 3 runs the count
            // goes 2, 1, 0, and the third pass removes the task while its copied callback still
            // runs.
            if (task.currNum != -1 && --task.currNum == 0) {
                it = timerTasks.erase(it);  // its id stays in tIDs
                continue;
            }
            ++it;
        }
    }
    // Outside the lock, so an action may add or delete tasks; one failing action does not stop the rest.
    for (const Due& due : run) RunGuarded(due.callback, due.id, "task");
}

void TimeSys::RunFrameTasks() {
    // Frame-task actions run while the mutex is held; each task is rescheduled before its action runs, so an
    // action that changes the list cannot disturb the pass.
    std::lock_guard<std::recursive_mutex> lock(mutex);
    std::vector<std::pair<Tsrn::Action<>, std::int32_t>> run;
    for (auto it = frameTasks.begin(); it != frameTasks.end();) {
        FrameTask& task = *it;
        if (!(task.bsetTime < frame) || task.callback.IsEmpty()) {
            ++it;
            continue;
        }
        run.emplace_back(task.callback, task.tID);
        task.bsetTime = frame + task.delayTime;
        if (task.currNum != -1 && --task.currNum == 0) {
            it = frameTasks.erase(it);
            continue;
        }
        ++it;
    }
    for (const auto& [callback, id] : run) RunGuarded(callback, id, "frame task");
}

double TimeSys::NowMs() const {
    // On other threads the due time starts from the value Update stored last, hence the atomic.
    return std::this_thread::get_id() == mainThread_ ? RealtimeMs() : published_.ms.load();
}

void TimeSys::Update() {
    published_.ms.store(RealtimeMs());
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        // Advanced before the frame pass, whose test is strict: a frame task with due number 10
        // first runs when frame is 11.
        ++frame;
    }
    RunTimerTasks();
    RunFrameTasks();
}
