#pragma once
// Per-skin counters in the key-value store: fragments held ("P{n}", default 0) and video claims left ("P_{n}",
// default 5), n being the skin's id - 1. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

class SkinData {
public:
    static std::int32_t GetSkinCount(std::int32_t id);
    // Adds count (which may be negative) to the fragments held; the sum saturates at the int's range.
    static void RewardGiftFragment(std::int32_t id, std::int32_t count);
    static std::int32_t GetSkin(std::int32_t id);
    // Uses one video claim; the count stops at 0 (a claim with none left is refused with a warning).
    static void RewardSkin(std::int32_t id);

    // Nothing reads or writes it; kept for the stored format.
    static std::string CDData();
    static void SetCDData(std::string_view v);
};
