#pragma once
// Operations on reference triples: random draws, clamping and range length. A null triple logs an error.
#include <memory>
#include <string_view>

#include "engine/log/Debug.h"
#include "framework/values/MCN.h"
#include "framework/random/Num.h"
#include "framework/values/StructEX.h"

namespace Tsrn {

class ClassEX {
public:
    template <class T2>
    static void Random(Class::MCN<float, T2, float>& vle) { vle.cur = Num::RF(vle.min, vle.max); }
    template <class T2>
    static void Random(Class::MCN<std::int32_t, T2, std::int32_t>& vle) { vle.cur = Num::RD(vle.min, vle.max); }

    // Lowered to max, then raised to min, so with min above max the result is min.
    template <class T>
        requires std::is_arithmetic_v<T>
    static void Limit(Class::MCN<T>& vle) {
        if (vle.cur > vle.max) vle.cur = vle.max;
        if (vle.cur < vle.min) vle.cur = vle.min;
    }

    template <class T1, class T2, class T3>
    static auto Length(const Class::MCN<T1, T2, T3>& mcn) { return StructEX::LengthOf(mcn.min, mcn.max); }

    template <class M>
    static void Random(const std::shared_ptr<M>& vle) {
        if (Present(vle, "ClassEX.Random")) Random(*vle);
    }
    template <class M>
    static void Limit(const std::shared_ptr<M>& vle) {
        if (Present(vle, "ClassEX.Limit")) Limit(*vle);
    }
    template <class M>
    static auto Length(const std::shared_ptr<M>& mcn) -> decltype(Length(*mcn)) {
        if (!Present(mcn, "ClassEX.Length")) return {};
        return Length(*mcn);
    }

private:
    template <class M>
    static bool Present(const std::shared_ptr<M>& p, std::string_view call) {
        if (p) return true;
        engine::Debug::LogError(std::string(call) + ": no triple");
        return false;
    }
};

}  // namespace Tsrn
