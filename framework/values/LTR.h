#pragma once
// Listened values: setting `val` moves the window, raises the set callbacks, and raises the change callbacks unless
// the comparer (or the kind's own equality) finds the previous and current value equal. The forms for references
// also raise the null-change callbacks when exactly one of the two is null.
//   Struct::LTR<T>        value form, comparer onValueCompare
//   Class::LTR<T>         reference form, comparer onObjectCompare, null-change callbacks, Set
//   Class::LTR_Struct<T>  reference form for value T, comparer onValueCompare
//   Struct::LTR_Class<T>  value form for reference T, comparer onValueCompare, null-change callbacks, Set
// A value form kept inside another value must be reached by reference, or its events fire on a copy.
#include <array>
#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/math/Quaternion.h"
#include "framework/Delegates.h"
#include "framework/values/STP.h"

namespace Tsrn {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

// Null for pointers, shared pointers and engine handles; other kinds are never null.
template <class T>
bool IsNull(const T& v) {
    if constexpr (requires { v == nullptr; }) return v == nullptr;
    else return false;
}

// The kind's own equality: floats exactly (two NaN count as equal), quaternions per component, shared objects by
// their own equality when they have one (null equals only null), anything else by ==.
template <class T>
bool KindEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (!a || !b) return !a && !b;
        if constexpr (std::equality_comparable<typename T::element_type>) return a == b || *a == *b;
        else return a == b;
    } else if constexpr (std::equality_comparable<T>) {
        return static_cast<bool>(a == b);
    } else {
        return false;
    }
}

// The set rule shared by every form; each step reads the window afresh, as callbacks may change it.
template <class T, class Owner, class Window>
void SetListened(Owner& o, Window& stp, const Checks<T>& compare, T v) {
    stp.SetCur(std::move(v));
    o.onValueSet();
    o.onValueSet1(stp.cur);
    bool same;
    if (compare) {
        const std::array<T, 2> prm{stp.pre, stp.cur};
        same = compare(std::span<const T>(prm));
    } else {
        same = KindEquals(stp.pre, stp.cur);
    }
    if (!same) {
        o.onValueChange();
        o.onValueChange1(stp.cur);
        o.onValueChange2(stp.pre, stp.cur);
    }
    if constexpr (requires { o.onNullChange; }) {
        if (IsNull(stp.pre) != IsNull(stp.cur)) {
            o.onNullChange();
            o.onNullChange1(stp.cur);
            o.onNullChange2(stp.pre, stp.cur);
        }
    }
}

// Copies another value's window through two moves: pre back, then cur; no value callback runs.
template <class Window>
void CopyWindow(Window& mine, const Window& other) {
    auto otherPre = other.pre;
    auto otherCur = other.cur;
    mine.SetPre(std::move(otherPre));
    mine.SetCur(std::move(otherCur));
}
}  // namespace detail

namespace Struct {
template <class T>
struct LTR {
    STP<T> stp;
    Event<> onValueSet;
    Event<T> onValueSet1;
    Event<> onValueChange;
    Event<T> onValueChange1;
    Event<T, T> onValueChange2;
    Checks<T> onValueCompare;

    T val() const { return stp.cur; }
    void Setval(T v) { detail::SetListened<T>(*this, stp, onValueCompare, std::move(v)); }
};

template <class T>
struct LTR_Class {
    STP<T> stp;
    Event<> onValueSet;
    Event<T> onValueSet1;
    Event<> onValueChange;
    Event<T> onValueChange1;
    Event<T, T> onValueChange2;
    Checks<T> onValueCompare;
    Event<> onNullChange;
    Event<T> onNullChange1;
    Event<T, T> onNullChange2;

    T val() const { return stp.cur; }
    void Setval(T v) { detail::SetListened<T>(*this, stp, onValueCompare, std::move(v)); }
    void Set(const LTR_Class& value) { detail::CopyWindow(stp, value.stp); }
};
}  // namespace Struct

namespace Class {
// Reference forms: the window is made with the value and shared through it; not copyable.
template <class T>
class LTR {
public:
    std::shared_ptr<Class::STP<T>> stp = std::make_shared<Class::STP<T>>();
    Event<> onValueSet;
    Event<T> onValueSet1;
    Event<> onValueChange;
    Event<T> onValueChange1;
    Event<T, T> onValueChange2;
    Checks<T> onObjectCompare;
    Event<> onNullChange;
    Event<T> onNullChange1;
    Event<T, T> onNullChange2;

    LTR() = default;
    LTR(const LTR&) = delete;
    LTR& operator=(const LTR&) = delete;
    virtual ~LTR() = default;

    T val() const { return stp->cur; }
    void Setval(T v) { detail::SetListened<T>(*this, *stp, onObjectCompare, std::move(v)); }
    void Set(const LTR& value) { detail::CopyWindow(*stp, *value.stp); }
};

template <class T>
class LTR_Struct {
public:
    std::shared_ptr<Class::STP<T>> stp = std::make_shared<Class::STP<T>>();
    Event<> onValueSet;
    Event<T> onValueSet1;
    Event<> onValueChange;
    Event<T> onValueChange1;
    Event<T, T> onValueChange2;
    Checks<T> onValueCompare;

    LTR_Struct() = default;
    LTR_Struct(const LTR_Struct&) = delete;
    LTR_Struct& operator=(const LTR_Struct&) = delete;

    T val() const { return stp->cur; }
    void Setval(T v) { detail::SetListened<T>(*this, *stp, onValueCompare, std::move(v)); }
};
}  // namespace Class

}  // namespace Tsrn
