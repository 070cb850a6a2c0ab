#pragma once
// One static slot per type, for the process. Main thread only.
#include <typeindex>
#include <unordered_map>

#include "engine/log/Debug.h"
#include "engine/json/Members.h"

namespace Tsrn::Tessaran::ITF {

template <class T>
class STC {
public:
    inline static std::unordered_map<std::type_index, T> dicStc;

    // The value stored for T; a made default, with a logged error, when none was stored.
    static const T& stc() {
        auto it = dicStc.find(std::type_index(typeid(T)));
        if (it != dicStc.end()) return it->second;
        engine::Debug::LogError("STC<" + engine::json::detail::ShortTypeName(typeid(T).name()) +
                                ">.stc: nothing was stored");
        static const T none{};
        return none;
    }
    static void SetStc(T obj) { dicStc.insert_or_assign(std::type_index(typeid(T)), std::move(obj)); }
};

}  // namespace Tsrn::Tessaran::ITF
