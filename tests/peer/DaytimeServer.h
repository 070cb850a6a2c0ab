#pragma once
// A daytime (RFC 867) server stand-in on loopback: every connection gets one line in the form the public time servers
// use, "\nMJD YY-MM-DD HH:MM:SS TT L H msADV UTC(TEST) *\n", then the connection is closed.
#include <cstdint>
#include <cstdio>
#include <string>

#include "peer/LocalTcpServer.h"

namespace peer {

// The answer line for an instant (seconds since 1970 UTC, years 2000..2099).
inline std::string DaytimeLine(std::int64_t unixSeconds) {
    std::int64_t days = unixSeconds / 86400;
    const std::int64_t secondOfDay = unixSeconds % 86400;
    const std::int64_t mjd = days + 40587;
    // Civil date from days since 1970 (Howard Hinnant's algorithm).
    days += 719468;
    const std::int64_t era = days / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char line[96];
    std::snprintf(line, sizeof line, "\n%05lld %02lld-%02lld-%02lld %02lld:%02lld:%02lld 00 0 0  50.0 UTC(TEST) * \n",
                  static_cast<long long>(mjd), static_cast<long long>(year % 100), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(secondOfDay / 3600),
                  static_cast<long long>(secondOfDay / 60 % 60), static_cast<long long>(secondOfDay % 60));
    return line;
}

// Answers every connection with DaytimeLine(unixSeconds).
inline LocalTcpServer::Script DaytimeScript(std::int64_t unixSeconds) {
    return LocalTcpServer::Script{{{DaytimeLine(unixSeconds), std::chrono::milliseconds(0)}}, false};
}

}  // namespace peer
