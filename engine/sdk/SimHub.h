#pragma once
// The clock and the delivery of every simulated SDK (ad networks, offerwall, interactive ads, social). A stand-in draws
// an outcome when it is called and schedules its answers on the device clock; at the start of each frame the hub
// delivers the answers that are due, in (due time, scheduling order):
//   1. an answer for the main thread runs there, inside the step;
//   2. an answer for a worker is handed to that network's worker thread. In the deterministic mode (tests, headless)
//      the step waits until the worker has run it before it goes on, so one seed gives one event log; in the free
//      mode the worker runs it while the main thread goes on.
// Answers scheduled during a step wait for the next one, so an answer that asks again never re-enters.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace engine::sdk {

enum class CallbackThread { Main, Worker };

// One thread of a stand-in that answers off the main thread.
class SimWorker {
public:
    explicit SimWorker(std::string name);
    SimWorker(const SimWorker&) = delete;
    SimWorker& operator=(const SimWorker&) = delete;
    ~SimWorker();

    void Post(std::function<void()> run);
    // Returns once every posted answer has run.
    void WaitIdle();
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stop_ = false;
    std::thread thread_;
};

class SimHub {
public:
    // The process-wide hub; it installs its frame step into the current world on first use.
    static SimHub& Get();

    // Deterministic by default; the free mode is for the thread tests.
    void SetDeterministic(bool on) { deterministic_ = on; }
    bool deterministic() const { return deterministic_; }

    // Device-clock ms since 1970 UTC.
    std::int64_t Now() const;
    // Any thread. `worker` is used when thread is Worker (null runs on the main thread).
    void Schedule(std::int64_t dueMs, CallbackThread thread, SimWorker* worker, std::function<void()> run);
    // Delivers what is due (the frame step; tests may call it between frames).
    void Step();
    // Answers waiting for their time.
    std::size_t Pending() const;
    // Waits until every worker has run what it was handed (free-mode tests, before they read results).
    void DrainWorkers();
    // Drops every pending answer (a test's clean slate).
    void Clear();

    // The worker of a stand-in, made on first use.
    SimWorker& Worker(const std::string& name);

    // True on a stand-in's worker thread (an adapter then hands the answer to the main thread).
    static bool OnWorkerThread();

    // A "sim ad ..." line in the engine log, so a headless run shows what a person would have seen.
    static void Log(std::string_view line);

    // Re-installs the frame step if the world changed since it was installed.
    void EnsureInstalled();

private:
    SimHub() = default;
    ~SimHub() = default;
    struct Item {
        std::int64_t due = 0;
        std::uint64_t seq = 0;
        CallbackThread thread = CallbackThread::Main;
        SimWorker* worker = nullptr;
        std::function<void()> run;
    };

    mutable std::mutex mutex_;
    std::vector<Item> items_;
    std::uint64_t nextSeq_ = 0;
    bool deterministic_ = true;
    std::map<std::string, std::unique_ptr<SimWorker>> workers_;
    SystemHandle frameStep_;
    std::weak_ptr<int> installed_;
};

}  // namespace engine::sdk
