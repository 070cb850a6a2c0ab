/*
 * Keeps one process-wide clock behind a mutex and implements the default clock on system calls.
 * Readers and the installer go through the same lock, which covers access to the shared pointer,
 * not later use of the clock it points to.
 */
#include "engine/time/DeviceClock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

// Call with ClockMutex held. The default clock is created on first use, so it is also there for
// code that runs during static initialisation.
std::shared_ptr<const DeviceClock>& InstalledClock() {
    static std::shared_ptr<const DeviceClock> clock = std::make_shared<SystemDeviceClock>();
    return clock;
}

}  // namespace

// The reference outlives the lock but not the clock: it holds until SetDeviceClock replaces a
// clock that has no other owner.
const DeviceClock& GetDeviceClock() {
    std::lock_guard lock(ClockMutex());
    return *InstalledClock();
}

std::shared_ptr<const DeviceClock> ShareDeviceClock() {
    std::lock_guard lock(ClockMutex());
    return InstalledClock();
}

// A replaced clock without other owners is destroyed under the lock, so its destructor must not
// call back into these functions.
void SetDeviceClock(std::shared_ptr<const DeviceClock> clock) {
    std::lock_guard lock(ClockMutex());
    InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
}

std::int64_t SystemDeviceClock::NowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemDeviceClock::ZoneOffsetMs() const { return ZoneOffsetMsAt(NowUnixMs()); }

std::int64_t SystemDeviceClock::ZoneOffsetMsAt(std::int64_t unixMs) const {
    // Whole seconds toward negative infinity, so the last millisecond before a change still has the old offset.
    const std::int64_t seconds = unixMs / 1000 - (unixMs % 1000 < 0 ? 1 : 0);
    const auto when = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return 0;  // beyond what the C library can convert: counted as UTC
    // tm_gmtoff is in seconds east of UTC with daylight saving included: two hours ahead is 7200,
    // giving 7,200,000 ms.
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

std::int64_t SystemDeviceClock::UptimeMs() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace engine
