#pragma once
// The one table of spellings for design names that C++ cannot take as they stand (class templates overloaded by
// arity, a template beside a nested name, keywords, reserved identifiers). Include this for the named aliases.
//
//   design name                    C++ name
//   Action / Action<T>             Action<> / Action<T>              (Delegates.h)
//   Check / Check<T>               Check<> / Check<T>                (Delegates.h)
//   Calculate<T> / Calculate<T,T2> Calculate<T> / Calculate<T, T2>   (Delegates.h, defaulted second argument)
//   Struct.STP<T1,T2,T3>           Struct::STP3<T1, T2, T3>          (STP.h; Class::STP3 likewise)
//   Struct.MCN<T> / <T1,T2,T3>     Struct::MCN<T> / Struct::MCN<T1, T2, T3> (MCN.h, defaulted arguments)
//   Class.MCN<T> / <T1,T2> / <T1,T2,T3>  Class::MCN<T> / <T1, T2> / <T1, T2, T3> (= MCN<T,T,T>, MCN<T1,T2,T1>)
//   Struct.LTR.Class<T>            Struct::LTR_Class<T>              (LTR.h)
//   Class.LTR.Struct<T>            Class::LTR_Struct<T>              (LTR.h)
//   Struct.LV.Float / .Int         Struct::LV_Float / LV_Int         (below)
//   Class.LV.Float / .Int          Class::LV_Float / LV_Int          (below)
//   Class.MCN.LTR.Float / .Int     Class::MCN_LTR_Float / MCN_LTR_Int (below)
//   Class.MCN.LV.Float / .Int      Class::MCN_LV_Float / MCN_LV_Int  (below)
//   Class.LTR.Transform            Class::LTR_Transform              (below; over Ref<Transform>)
//   Filter<T>.not                  Filter<T>::not_                   (keyword)
//   Vctr2._X, Vctr3._X ...         Vctr2::X_, Vctr3::X_ ...          (reserved identifiers)
#include <cstdint>
#include <string>

#include "framework/Delegates.h"
#include "framework/values/Filter.h"
#include "framework/values/LTR.h"
#include "framework/values/LV.h"
#include "framework/values/MCN.h"
#include "framework/values/STP.h"

namespace engine {
class Transform;
template <class T>
class Ref;
}  // namespace engine

namespace Tsrn {

namespace Struct {
using LV_Float = LV<float>;
using LV_Int = LV<std::int32_t>;
}  // namespace Struct

namespace Class {
using LV_Float = LV<float>;
using LV_Int = LV<std::int32_t>;
using MCN_LTR_Float = MCN<Struct::LTR<float>>;
using MCN_LTR_Int = MCN<Struct::LTR<std::int32_t>>;
using MCN_LV_Float = MCN<Struct::LV_Float>;
using MCN_LV_Int = MCN<Struct::LV_Int>;
using LTR_Transform = LTR<engine::Ref<engine::Transform>>;
}  // namespace Class

using IntFilter = Filter<std::int32_t>;
using StrFilter = Filter<std::string>;

}  // namespace Tsrn
