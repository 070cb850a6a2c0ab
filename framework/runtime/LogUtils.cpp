/*
 * Writes prefixed lines at three severities, testing the shared switch before the line is built,
 * so a disabled call creates no string.
 */
#include "framework/runtime/LogUtils.h"

#include <string>

#include "engine/log/Debug.h"

namespace Tsrn {
namespace {
constexpr std::string_view kPrefix = "LogUtils: ";

std::string Line(std::string_view message) {
    std::string line;
    line.reserve(kPrefix.size() + message.size());
    line.append(kPrefix).append(message);
    return line;
}
}  // namespace

void LogUtils::d(std::string_view message) {
    // Relaxed order is enough because the flag publishes no other data.
    if (!enableLog.load(std::memory_order_relaxed)) return;
    engine::Debug::Log(Line(message));
}

void LogUtils::w(std::string_view message) {
    if (!enableLog.load(std::memory_order_relaxed)) return;
    engine::Debug::LogWarning(Line(message));
}

void LogUtils::e(std::string_view message) {
    if (!enableLog.load(std::memory_order_relaxed)) return;
    engine::Debug::LogError(Line(message));
}

}  // namespace Tsrn
