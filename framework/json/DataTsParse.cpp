/*
 * Joins a millisecond stamp and its data into one text and splits such a text again at a fixed
 * width.
 */
#include "framework/json/DataTsParse.h"

#include <charconv>

namespace Tsrn {

namespace {
constexpr std::size_t kStampDigits = 13;
}

std::string DataTsParse::toString() const {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, mTs);
    std::string digits(buf, r.ptr);
    // A stamp of 1234 becomes 0000000001234.
    if (mTs >= 0 && digits.size() < kStampDigits) digits.insert(0, kStampDigits - digits.size(), '0');
    return digits + mData;
}

std::optional<DataTsParse> DataTsParse::parse(std::string_view data) {
    if (data.size() < kStampDigits + 1) return std::nullopt;
    std::int64_t ts = 0;
    for (std::size_t i = 0; i < kStampDigits; ++i) {
        if (data[i] < '0' || data[i] > '9') return std::nullopt;
        // Thirteen digits reach at most 9999999999999, far inside 64 bits, so this cannot
        // overflow.
        ts = ts * 10 + (data[i] - '0');
    }
    return DataTsParse(ts, std::string(data.substr(kStampDigits)));
}

}  // namespace Tsrn
