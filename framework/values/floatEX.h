#pragma once
// Single-precision power and square root.
#include <cmath>

namespace Tsrn {

class floatEX {
public:
    static float Pow(float vle, float p) {
        return static_cast<float>(std::pow(static_cast<double>(vle), static_cast<double>(p)));
    }
    static float Sqrt(float vle) { return std::sqrt(vle); }
};

}  // namespace Tsrn
