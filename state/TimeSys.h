#pragma once
// The timer service: delayed and repeating work on the main thread, measured in real time since the application
// started. A task runs in the first frame that starts after it is due, at most once per frame; tasks due in one frame
// run in the order they were added. Lives on the SDK host (Inst<TimeSys>), so tasks survive scene loads. Tasks may be
// added and deleted from any thread; one added from another thread counts from the start of the latest frame.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "framework/Delegates.h"
#include "framework/runtime/Inst.h"
#include "state/TimeType.h"

struct TimerTask {
    Tsrn::Action<> callback;
    double bsetTime = 0.0;  // due, ms of real time since start
    std::int32_t currNum = 0;  // runs left; -1 without end
    double delayTime = 0.0;    // interval, ms
    std::int32_t tID = 0;
};

// Counted in frames; nothing in the game adds one, extensions may.
struct FrameTask {
    Tsrn::Action<> callback;
    std::int32_t bsetTime = 0;  // due frame number
    std::int32_t currNum = 0;
    std::int32_t delayTime = 0;  // frames
    std::int32_t tID = 0;
};

class TimeSys : public Tsrn::Inst<TimeSys> {
public:
    // Never handed out: a refused AddTimerTask returns it.
    static constexpr std::int32_t kNoTask = -1;

    std::vector<TimerTask> timerTasks;  // in the order of adding
    std::vector<FrameTask> frameTasks;
    // Ids handed out and not released. A task that ends by using up its runs keeps its id here, so the id comes
    // back only after the counter wraps; only DelTimerTask and DelFrameTimerTask release ids.
    std::unordered_set<std::int32_t> tIDs;
    std::int32_t tID = 0;  // the last id handed out
    std::int32_t frame = 0;
    // Guards the three lists and the id choice; timer actions run after it is released.
    inline static std::recursive_mutex mutex;

    // num: runs, at least 1, or -1 for without end; anything else is refused with an error line (kNoTask).
    // A delay of 0 or below runs at the next per-frame step.
    std::int32_t AddTimerTask(float delayTime, Tsrn::Action<> action, TimeType timeType = TimeType::Second,
                              std::int32_t num = 1);
    bool DelTimerTask(std::int32_t taskId);
    bool TaskIdIsExistence(std::int32_t taskId);
    bool DelFrameTimerTask(std::int32_t taskId);

    // Waits delayTime seconds of scaled game time, then runs action.
    engine::RoutineHandle RunCoroutine(float delayTime, Tsrn::Action<> action);
    engine::RoutineHandle RunCoroutine(engine::Routine routine);

    void Update() override;

private:
    // The frame's real time in ms as the main thread last published it: another thread's AddTimerTask reads this,
    // never the frame clock, which only the main thread may read while frames run.
    struct PublishedClock {
        std::atomic<double> ms;
        explicit PublishedClock(double now) : ms(now) {}
        PublishedClock(const PublishedClock& other) : ms(other.ms.load()) {}
    };
    double NowMs() const;

    std::thread::id mainThread_ = std::this_thread::get_id();  // components are made on the main thread
    PublishedClock published_{engine::Time::realtimeSinceStartupAsDouble() * 1000.0};

    std::int32_t NextId();
    void RunTimerTasks();
    void RunFrameTasks();
    engine::Routine WaitThenRun(float delayTime, Tsrn::Action<> action);
};
