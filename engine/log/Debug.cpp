/*
 * Sends each log line to stderr, when that sink is on, and to the subscribed listeners. The
 * listener list is an immutable vector behind a shared pointer: subscribing and unsubscribing copy
 * it, change the copy and swap it in under the mutex. Write holds the mutex only to copy that
 * pointer and calls the listeners after releasing it, so a listener can itself call Subscribe. The
 * two switches are atomics read without the lock.
 */
#include "engine/log/Debug.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    // Shared so that copying the list copies pointers, not the callables and their captures.
    std::shared_ptr<Debug::Listener> listener;
};

struct LogState {
    std::mutex mutex;
    std::shared_ptr<const std::vector<Entry>> entries = std::make_shared<const std::vector<Entry>>();
    // Starts at 1 because id 0 marks a LogSubscription that holds nothing.
    std::uint64_t nextId = 1;
    std::atomic<bool> debugBuild{true};
    std::atomic<bool> stderrSink{true};
};

LogState& State() {
    static LogState* state = new LogState();  // never freed: lines may be written while statics are torn down
    return *state;
}

const char* TypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "info";
        case LogType::Exception: return "exception";
    }
    // Reached only by a number outside the enumerators, such as one cast from an int.
    return "info";
}

void Unsubscribe(std::uint64_t id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<std::vector<Entry>>(*state.entries);
    std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
    state.entries = std::move(next);
}

}  // namespace

LogSubscription& LogSubscription::operator=(LogSubscription&& other) noexcept {
    if (this != &other) {
        // The held subscription must end first; overwriting its id would leave that listener
        // registered with no handle to remove it.
        Reset();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void LogSubscription::Reset() {
    // The id is zeroed before the call, so a repeated Reset, or the destructor after it, does
    // nothing.
    if (id_ != 0) Unsubscribe(std::exchange(id_, 0));
}

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogAssertion(std::string_view text) { Write(LogType::Assert, text); }
void Debug::LogException(const std::exception& error) { Write(LogType::Exception, error.what()); }
void Debug::LogException(std::string_view text) { Write(LogType::Exception, text); }

void Debug::Write(LogType type, std::string_view text, std::string_view stack) {
    LogState& state = State();
    std::shared_ptr<const std::vector<Entry>> snapshot;
    {
        std::lock_guard lock(state.mutex);
        // The snapshot keeps its listeners alive through the loop below; a change to the list made
        // meanwhile counts from the next message.
        snapshot = state.entries;
    }
    LogMessage message{std::string(text), std::string(stack), type};
    if (state.stderrSink.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %s\n", TypeName(type), message.text.c_str());
    }
    for (const Entry& entry : *snapshot) {
        // A failing listener must not turn a log line into a failure of whoever wrote it.
        try {
            (*entry.listener)(message);
        } catch (...) {
            // Goes straight to stderr, since Write would call the failing listener again.
            if (state.stderrSink.load(std::memory_order_relaxed)) std::fputs("[error] a log listener threw\n", stderr);
        }
    }
}

bool Debug::isDebugBuild() { return State().debugBuild.load(std::memory_order_relaxed); }
void Debug::SetDebugBuild(bool on) { State().debugBuild.store(on, std::memory_order_relaxed); }
void Debug::SetStderrSink(bool on) { State().stderrSink.store(on, std::memory_order_relaxed); }

LogSubscription Debug::Subscribe(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<std::vector<Entry>>(*state.entries);
    std::uint64_t id = state.nextId++;
    next->push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
    state.entries = std::move(next);
    return LogSubscription(id);
}

LogCapture::LogCapture()
    : subscription_(Debug::Subscribe([this](const LogMessage& message) { lines_.push_back(message); })) {}

bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

std::size_t LogCapture::Count(LogType type) const {
    std::size_t n = 0;
    for (const auto& line : lines_) n += line.type == type ? 1 : 0;
    return n;
}

// Counts lines, not occurrences: a line holding the fragment twice adds 1, and an empty fragment
// matches every line.
std::size_t LogCapture::CountContaining(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& line : lines_) n += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace engine
