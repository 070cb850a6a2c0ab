#pragma once
// List helpers for lists whose slots may be empty (null pointers or empty optionals).
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace Tsrn {

class ListEX {
public:
    inline static std::int32_t i = 0;  // index scratch; j and k are declared and unused
    inline static std::int32_t j = 0;
    inline static std::int32_t k = 0;

    // Puts item into the first empty slot from index 0, else appends it.
    template <class T, class U>
    static void AddOrOverrideNull(std::vector<T>& ts, U&& item) {
        for (i = 0; i < static_cast<std::int32_t>(ts.size()); ++i) {
            if (IsNull(ts[static_cast<std::size_t>(i)])) {
                ts[static_cast<std::size_t>(i)] = std::forward<U>(item);
                return;
            }
        }
        ts.push_back(std::forward<U>(item));
    }

private:
    template <class T>
    static bool IsNull(const std::optional<T>& v) { return !v.has_value(); }
    template <class T>
    static bool IsNull(const T& v) {
        if constexpr (requires { v == nullptr; }) return v == nullptr;
        else return false;
    }
};

}  // namespace Tsrn
