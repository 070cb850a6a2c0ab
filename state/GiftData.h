#pragma once
// Gift fragments held per fragment id ("GiftFragment-{id}", default 0) and the lucky spin's refresh stamp
// ("LastRefreshTime": ticks of 100 ns since year 1 of the local clock, as decimal text). Main thread only.
#include <cstdint>

class GiftData {
public:
    static std::int32_t GetGiftFragmentCount(std::int32_t id);
    // The default, taken at each read, is the local time two hours ago, so a shorter cooldown has already run out.
    // Text that is no 64-bit integer reads as that default, with an error line.
    static std::int64_t LastRefreshTime();
    static void SetLastRefreshTime(std::int64_t ticks);
};
