/*
 * Keeps scheduled answers in one list; each Step takes out those that are due, sorts them, and
 * runs them in place or posts them to a worker's queue. A SimWorker owns one thread that runs its
 * queue in posting order and signals when it goes idle. The hub's mutex guards the list, the
 * sequence counter and the worker map, and is released before an answer runs, so answers may
 * schedule more. Get, called off the worker threads, ties Step to the current World.
 */
#include "engine/sdk/SimHub.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"
#include "engine/time/DeviceClock.h"

namespace engine::sdk {
namespace {
thread_local bool tOnWorker = false;
}  // namespace

bool SimHub::OnWorkerThread() { return tOnWorker; }

// The thread starts inside the initialiser list. It is declared last in the class, so the mutex,
// queue and flags that Loop uses already exist.
SimWorker::SimWorker(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {}

SimWorker::~SimWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Loop empties the queue before it obeys stop_, so this join blocks until the answers already
    // posted have run.
    if (thread_.joinable()) thread_.join();
}

void SimWorker::Post(std::function<void()> run) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(run));
    }
    wake_.notify_one();
}

void SimWorker::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // running_ covers an answer that has left the queue but is still executing. An answer must not
    // wait on its own worker: running_ stays true until it returns.
    idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void SimWorker::Loop() {
    tOnWorker = true;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stop with nothing left
        std::function<void()> run = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        // Unlocked while the answer runs, so it can post to this same worker.
        lock.unlock();
        // An exception leaving the thread function would end the process, so it is logged and the
        // loop goes on.
        try {
            run();
        } catch (const std::exception& failure) {
            Debug::LogError("sim ad worker " + name_ + ": an answer failed: " + failure.what());
        }
        lock.lock();
        running_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

SimHub& SimHub::Get() {
    static SimHub hub;
    // The frame step belongs to the main thread's world; a worker only schedules.
    if (!tOnWorker) hub.EnsureInstalled();
    return hub;
}

void SimHub::EnsureInstalled() {
    // Without a world nothing is installed; a later Get tries again.
    if (!World::HasCurrent()) return;
    // The step's closure holds the sentinel; a world torn down frees it, and the next world gets the step anew.
    if (!installed_.expired()) return;
    auto sentinel = std::make_shared<int>(0);
    installed_ = sentinel;
    frameStep_ = World::Current().AddSystem(FrameStage::BeginFrame, "sim sdk",
                                            [this, sentinel] {
                                                (void)sentinel;
                                                Step();
                                            });
}

std::int64_t SimHub::Now() const { return GetDeviceClock().NowUnixMs(); }

void SimHub::Schedule(std::int64_t dueMs, CallbackThread thread, SimWorker* worker, std::function<void()> run) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(Item{dueMs, nextSeq_++, thread, worker, std::move(run)});
}

void SimHub::Step() {
    std::vector<Item> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::int64_t now = Now();
        // Future items stay in front and the tail is taken out. With now = 1000, an item due at
        // 1200 stays while those due at 900 and 1000 go.
        auto split = std::stable_partition(items_.begin(), items_.end(), [now](const Item& i) { return i.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(items_.end()));
        items_.erase(split, items_.end());
    }
    std::sort(due.begin(), due.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (Item& item : due) {
        if (item.thread == CallbackThread::Worker && item.worker != nullptr) {
            item.worker->Post(std::move(item.run));
            // Waiting after each post also keeps the order between different workers and the main
            // thread.
            if (deterministic_) item.worker->WaitIdle();
            continue;
        }
        try {
            item.run();
        } catch (const std::exception& failure) {
            Debug::LogError(std::string("sim ad: an answer failed: ") + failure.what());
        }
    }
}

std::size_t SimHub::Pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.size();
}

void SimHub::DrainWorkers() {
    std::vector<SimWorker*> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Pointers are copied so the lock is not held while waiting; a running answer may need it
        // to schedule another.
        for (auto& [name, worker] : workers_) workers.push_back(worker.get());
    }
    for (SimWorker* worker : workers) worker->WaitIdle();
}

void SimHub::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Answers already posted to a worker are not in this list and still run.
    items_.clear();
}

SimWorker& SimHub::Worker(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& slot = workers_[name];
    // Held by pointer, so a worker's address stays fixed for the items that refer to it.
    if (!slot) slot = std::make_unique<SimWorker>(name);
    return *slot;
}

void SimHub::Log(std::string_view line) { Debug::Log(std::string("sim ad ").append(line)); }

}  // namespace engine::sdk
