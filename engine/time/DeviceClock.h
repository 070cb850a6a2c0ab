#pragma once
// The device's clocks: wall time in ms since 1970 UTC, the local zone's offset and the uptime. Logic reads them only
// through here, so tests inject a fake (engine/testing FakeDeviceClock) and stepping a headless host moves them.
#include <cstdint>
#include <memory>

namespace engine {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual std::int64_t NowUnixMs() const = 0;    // ms since 1970-01-01 UTC
    virtual std::int64_t ZoneOffsetMs() const = 0;  // local time minus UTC, at NowUnixMs()
    // Local time minus UTC at the instant `unixMs` (daylight saving moves it). A clock with one fixed offset (a test's
    // or a headless host's) answers that offset for every instant.
    virtual std::int64_t ZoneOffsetMsAt(std::int64_t unixMs) const {
        (void)unixMs;
        return ZoneOffsetMs();
    }
    virtual std::int64_t UptimeMs() const = 0;      // ms since the device booted, sleep included
};

// The clock in use (the system clock unless one was installed). Main thread sets it; any thread may read it.
const DeviceClock& GetDeviceClock();
// The clock in use, kept alive for as long as the caller holds it: a worker thread reads through this, since the main
// thread may install another clock (and free the old one) while the worker is between two reads.
std::shared_ptr<const DeviceClock> ShareDeviceClock();
// Installs a clock; nullptr restores the system clock.
void SetDeviceClock(std::shared_ptr<const DeviceClock> clock);

class SystemDeviceClock final : public DeviceClock {
public:
    std::int64_t NowUnixMs() const override;
    std::int64_t ZoneOffsetMs() const override;
    // The system's zone rules through the C library.
    std::int64_t ZoneOffsetMsAt(std::int64_t unixMs) const override;
    std::int64_t UptimeMs() const override;
};

}  // namespace engine
