#pragma once
// A device clock that moves only when told to (tests and the headless host).
#include <atomic>
#include <cstdint>

#include "engine/time/DeviceClock.h"

namespace engine::testing {

class FakeDeviceClock final : public DeviceClock {
public:
    // 2026-01-01 00:00:00 UTC, one hour after boot, in UTC.
    static constexpr std::int64_t kDefaultNowMs = 1767225600000;

    std::int64_t NowUnixMs() const override { return now_.load(); }
    std::int64_t ZoneOffsetMs() const override { return zone_.load(); }
    std::int64_t UptimeMs() const override { return uptime_.load(); }

    void SetNowUnixMs(std::int64_t ms) { now_ = ms; }
    void SetZoneOffsetMs(std::int64_t ms) { zone_ = ms; }
    void SetUptimeMs(std::int64_t ms) { uptime_ = ms; }
    // Moves wall time and uptime together, as a running device does.
    void Advance(std::int64_t ms) {
        now_ += ms;
        uptime_ += ms;
    }

private:
    std::atomic<std::int64_t> now_{kDefaultNowMs};
    std::atomic<std::int64_t> zone_{0};
    std::atomic<std::int64_t> uptime_{3600000};
};

}  // namespace engine::testing
