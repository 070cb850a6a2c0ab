#pragma once
// The SDK's switchable logger: each line is "LogUtils: " followed by the message, written only while the switch is on
// (off until the SDK set-up copies its setting in). Any thread may call it.
#include <atomic>
#include <string_view>

namespace Tsrn {

class LogUtils {
public:
    inline static std::atomic<bool> enableLog{false};

    static void d(std::string_view message);
    static void w(std::string_view message);
    static void e(std::string_view message);
    static void EnableLog(bool enable) { enableLog.store(enable, std::memory_order_relaxed); }
};

}  // namespace Tsrn
