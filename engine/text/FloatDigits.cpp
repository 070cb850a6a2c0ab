#include "engine/text/FloatDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine::text::detail {
namespace {

// Digits of |v| in scientific form with `count` significant digits, correctly rounded (ties to even).
template <typename F>
SignificantDigits Scientific(F v, int count) {
    // The longest exact expansion: 767 significant digits for a double, 112 for a float.
    char buf[800];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, count - 1);
    SignificantDigits out;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') out.digits.push_back(*p);
    }
    int exp = 0;
    if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exp);
    out.scale = exp + 1;
    return out;
}

template <typename F>
SignificantDigits Rounded(F value, int count, int exactDigits) {
    SignificantDigits n;
    const F v = std::fabs(value);
    if (v == 0 || count <= 0) return n;
    count = std::min(count, exactDigits);
    // One guard digit past the kept ones decides the rounding, unless it shows a 5: that may be an exact half or a
    // rounded neighbour of one, so the exact expansion decides instead.
    n = Scientific(v, count + 1);
    if (n.digits[static_cast<std::size_t>(count)] == '5') n = Scientific(v, exactDigits);
    const bool up = n.digits.size() > static_cast<std::size_t>(count) && n.digits[static_cast<std::size_t>(count)] >= '5';
    n.digits.resize(std::min(n.digits.size(), static_cast<std::size_t>(count)));
    if (up) {
        std::size_t i = n.digits.size();
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i == 0) {
            n.digits = "1";
            ++n.scale;
        } else {
            n.digits.resize(i);
            ++n.digits[i - 1];
        }
    }
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
    return n;
}

}  // namespace

SignificantDigits RoundedDigits(double value, int count) { return Rounded(value, count, 767); }
SignificantDigits RoundedDigits(float value, int count) { return Rounded(value, count, 112); }

}  // namespace engine::text::detail
