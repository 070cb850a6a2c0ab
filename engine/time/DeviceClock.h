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
    virtual std::int64_t UptimeMs() const = 0;      // ms since the device booted, sleep included
};

// The clock in use (the system clock unless one was installed). Main thread sets it; any thread may read it.
const DeviceClock& GetDeviceClock();
// Installs a clock; nullptr restores the system clock.
void SetDeviceClock(std::shared_ptr<const DeviceClock> clock);

class SystemDeviceClock final : public DeviceClock {
public:
    std::int64_t NowUnixMs() const override;
    std::int64_t ZoneOffsetMs() const override;
    std::int64_t UptimeMs() const override;
};

}  // namespace engine
