#pragma once
// Whether a callback argument is empty: delegates, std::function and function pointers can be; closures cannot.
#include <type_traits>

namespace Tsrn::detail {

template <class F>
bool IsEmptyCallback(const F& f) {
    if constexpr (requires { f.IsEmpty(); }) return f.IsEmpty();
    else if constexpr (requires { f.target_type(); }) return !static_cast<bool>(f);
    else if constexpr (std::is_pointer_v<F>) return f == nullptr;
    else return false;
}

}  // namespace Tsrn::detail
