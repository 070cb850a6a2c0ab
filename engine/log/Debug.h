#pragma once
// The engine log: information, warning, error and exception lines, the development-build flag and subscriptions to
// every message. Safe to call from any thread; listeners run on the calling thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numbers are part of the interface (the debug tool shows them).
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
    std::string text;
    std::string stack;
    LogType type = LogType::Log;
};

// Ends its subscription when destroyed; move-only.
class LogSubscription {
public:
    LogSubscription() = default;
    explicit LogSubscription(std::uint64_t id) : id_(id) {}
    LogSubscription(LogSubscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    LogSubscription& operator=(LogSubscription&& other) noexcept;
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;
    ~LogSubscription() { Reset(); }
    void Reset();
    bool Active() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

class Debug {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogAssertion(std::string_view text);
    static void LogException(const std::exception& error);
    static void LogException(std::string_view text);
    static void Write(LogType type, std::string_view text, std::string_view stack = {});

    static bool isDebugBuild();
    static void SetDebugBuild(bool on);

    // Lines are echoed to stderr unless switched off (tests switch it off to keep their output small).
    static void SetStderrSink(bool on);

    [[nodiscard]] static LogSubscription Subscribe(Listener listener);
};

// Records every line written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    const std::vector<LogMessage>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(LogType type) const;
    std::size_t CountContaining(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogMessage> lines_;
    LogSubscription subscription_;
};

}  // namespace engine
