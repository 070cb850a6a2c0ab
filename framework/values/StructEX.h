#pragma once
// Operations on value triples, in place on the caller's triple: random draws, clamping and range length.
#include <cstdint>
#include <type_traits>

#include "framework/values/LV.h"
#include "framework/values/MCN.h"
#include "framework/random/Num.h"

namespace Tsrn {

class StructEX {
public:
    template <class T2>
    static void Random(Struct::MCN<float, T2, float>& vle) { vle.cur = Num::RF(vle.min, vle.max); }
    template <class T2>
    static void Random(Struct::MCN<std::int32_t, T2, std::int32_t>& vle) { vle.cur = Num::RD(vle.min, vle.max); }

    // Lowered to max, then raised to min, so with min above max the result is min.
    template <class T>
        requires std::is_arithmetic_v<T>
    static void Limit(Struct::MCN<T>& vle) {
        if (vle.cur > vle.max) vle.cur = vle.max;
        if (vle.cur < vle.min) vle.cur = vle.min;
    }

    // max - min for number bounds; for level-value bounds, the difference of their converted values, max first.
    template <class T1, class T2, class T3>
    static auto Length(const Struct::MCN<T1, T2, T3>& mcn) { return LengthOf(mcn.min, mcn.max); }

    template <class B>
        requires std::is_arithmetic_v<B>
    static B LengthOf(const B& min, const B& max) { return static_cast<B>(max - min); }
    template <class T>
    static T LengthOf(const Struct::LV<T>& min, const Struct::LV<T>& max) {
        const T hi = static_cast<T>(max);
        const T lo = static_cast<T>(min);
        return static_cast<T>(hi - lo);
    }
    template <class T>
    static T LengthOf(const std::shared_ptr<Class::LV<T>>& min, const std::shared_ptr<Class::LV<T>>& max) {
        if (!min || !max) return T{};
        const T hi = static_cast<T>(*max);
        const T lo = static_cast<T>(*min);
        return static_cast<T>(hi - lo);
    }
};

}  // namespace Tsrn
