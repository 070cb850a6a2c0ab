/*
 * Supplies device time, uptime, local day numbers and a network clock. The network clock keeps one
 * pair, the network time and the uptime at which it arrived, and adds the uptime gone by since.
 * getNetNowTime tries the pair in memory, then the stored pair, and then starts a fetch and queues
 * the listener. networkTimeCallBack ends that fetch, renews both copies of the pair on success and
 * calls the queued listeners. isLoading keeps a second fetch from starting meanwhile.
 */
#include "state/TimeUtils.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/DeviceClock.h"
#include "framework/runtime/Inst.h"
#include "services/HttpTool.h"
#include "services/SpUtils.h"

// The static is set once, so a zone change while the program runs does not move the base that
// GetTime adds to.
engine::DateTime TimeUtils::startTime() {
    static const engine::DateTime start = engine::DateTime::UnixEpoch().ToLocalTime();
    return start;
}

std::int64_t TimeUtils::CurrentTimeMillis() { return engine::GetDeviceClock().NowUnixMs(); }

std::int64_t TimeUtils::ToUnixMillis(const engine::DateTime& date) {
    const engine::DateTime utc = date.Kind() == engine::DateTimeKind::Utc ? date : date.ToUniversalTime();
    return (utc.Ticks() - engine::DateTime::UnixEpochTicks) / 10'000;
}

// 0 doubles as the mark for a failed call, so both cases end at the device clock.
std::int64_t TimeUtils::elapsedRealtime() {
    std::int64_t uptime = 0;
    engine::BridgeResult<std::int64_t> answer = engine::GetDeviceBridge().ElapsedRealtimeMs();
    if (answer.ok()) {
        uptime = answer.value();
    } else {
        engine::Debug::LogError("elapsedRealtime error " + answer.error());
    }
    return uptime != 0 ? uptime : CurrentTimeMillis();
}

std::int64_t TimeUtils::getOffset(std::int64_t ms) {
    engine::BridgeResult<std::int64_t> answer = engine::GetDeviceBridge().ZoneOffsetMs(ms);
    if (answer.ok()) return answer.value();
    engine::Debug::LogError("getOffset error " + answer.error());
    return 0;
}

// Adding the offset first makes the division cut at local midnight. 23:00 UTC on day 0 is 82800000
// ms; at an offset of 7200000 the sum is 90000000, which is day 1.
std::int64_t TimeUtils::toDay(std::int64_t ms) { return (ms + getOffset(ms)) / MILLIS_IN_DAY; }

// Hours counted from 1970 in local time, not the hour within a day.
std::int64_t TimeUtils::toHour(std::int64_t ms) { return (ms + getOffset(ms)) / MILLIS_IN_HOUR; }

bool TimeUtils::isSameDayOfMillis(std::int64_t ms1, std::int64_t ms2) {
    // Compared in 128 bits so instants far apart cannot overflow the difference.
    const __int128 apart = static_cast<__int128>(ms1) - static_cast<__int128>(ms2);
    // A full day apart rules out one date without asking the platform for offsets. Closer instants
    // can still lie on either side of midnight, so toDay decides.
    if (apart >= MILLIS_IN_DAY || apart <= -MILLIS_IN_DAY) return false;
    return toDay(ms1) == toDay(ms2);
}

namespace {
// A stored reading so large that the elapsed uptime would overflow it is corrupt: treated as no reading.
bool ReadingUsable(std::int64_t uptimeNow) {
    // Both halves of the pair must be set. An uptime at or below the stored one, as after a device
    // restart, means the pair belongs to another uptime count.
    return TimeUtils::networkTime != 0 && TimeUtils::lastGetNetworkTimeMills != 0 &&
           TimeUtils::lastGetNetworkTimeMills < uptimeNow &&
           TimeUtils::networkTime <= std::numeric_limits<std::int64_t>::max() -
                                         (uptimeNow - TimeUtils::lastGetNetworkTimeMills);
}
}  // namespace

std::int64_t TimeUtils::getNetNowTime(NetTimeListener callback) {
    const std::int64_t uptime = elapsedRealtime();
    // With networkTime 1700000000000 taken at uptime 50000, an uptime of 80000 gives
    // 1700000030000. The callback is not called on this path; the return value is the answer.
    if (ReadingUsable(uptime)) return networkTime + uptime - lastGetNetworkTimeMills;
    networkTime = SpUtils::get(kNetworkTimeKey, std::int64_t{0});
    lastGetNetworkTimeMills = SpUtils::get(kLastGetNetworkTimeMillsKey, std::int64_t{0});
    if (ReadingUsable(uptime)) return networkTime + uptime - lastGetNetworkTimeMills;
    if (!isLoading) {
        if (HttpTool* tool = Tsrn::Inst<HttpTool>::Instance()) {
            // Set before the call: an answer arriving during it clears the flag, and setting it
            // afterwards would block later fetches.
            isLoading = true;
            tool->SetOnlineNetTime(HttpTool::NetTimeCallback(&TimeUtils::networkTimeCallBack));
        }
        // Without the SDK host no fetch can start; the callback waits for a later one.
    }
    if (!callback.IsEmpty()) list.push_back(std::move(callback));
    return 0;
}

void TimeUtils::networkTimeCallBack(std::optional<std::string> text) {
    isLoading = false;
    std::int64_t seconds = 0;
    if (text) seconds = engine::text::ParseInt64(*text).value_or(0);
    // A value whose milliseconds do not fit in 64 bits is no time at all.
    if (seconds > std::numeric_limits<std::int64_t>::max() / 1000 ||
        seconds < std::numeric_limits<std::int64_t>::min() / 1000) {
        seconds = 0;
    }
    // A failed fetch leaves 0 in memory, and the listeners hear that 0. The stored pair is
    // untouched, so the next getNetNowTime can load it again.
    networkTime = seconds;
    if (networkTime != 0) {
        networkTime *= 1000;
        // Read as the answer arrives, so that both halves of the pair describe the same moment.
        lastGetNetworkTimeMills = elapsedRealtime();
        SpUtils::set(kNetworkTimeKey, networkTime);
        SpUtils::set(kLastGetNetworkTimeMillsKey, lastGetNetworkTimeMills);
    }
    // Taken out first: a listener that asks again queues for the next fetch instead of being dropped.
    std::vector<NetTimeListener> waiting;
    waiting.swap(list);
    for (const NetTimeListener& listener : waiting) {
        try {
            listener(networkTime);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("TimeUtils: a network-time listener failed: ") + e.what());
        } catch (...) {
            engine::Debug::LogError("TimeUtils: a network-time listener failed with an unknown exception");
        }
    }
}

std::string TimeUtils::GetTimeStamp() {
    const std::int64_t ms = CurrentTimeMillis();
    // Nearest whole second, halves away from zero.
    const std::int64_t seconds = ms >= 0 ? (ms + 500) / 1000 : -((-ms + 500) / 1000);
    return engine::text::ToString(seconds);
}

engine::DateTime TimeUtils::GetTime(std::string_view seconds) {
    // Seven zeros appended as text multiply by the 10000000 ticks of a second: "12" is parsed as
    // 120000000.
    const std::optional<std::int64_t> parsed = engine::text::ParseInt64(std::string(seconds) + "0000000");
    if (!parsed) {
        engine::Debug::LogError("TimeUtils.GetTime: \"" + std::string(seconds) + "\" is not a number of seconds");
        return startTime();
    }
    return startTime().AddTicks(*parsed);
}
