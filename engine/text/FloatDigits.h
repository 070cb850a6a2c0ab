#pragma once
// The significant digits of a float's or double's exact binary value, kept to a count and rounded half away from
// zero, as the runtime's number text and decimal conversion do (the C++ library rounds exact ties to even).
#include <string>

namespace engine::text::detail {

// |value| = 0.d1d2d3... x 10^scale; no trailing zeros; empty digits for zero. Finite values only.
struct SignificantDigits {
    std::string digits;
    int scale = 0;
};

SignificantDigits RoundedDigits(double value, int count);
SignificantDigits RoundedDigits(float value, int count);

}  // namespace engine::text::detail
