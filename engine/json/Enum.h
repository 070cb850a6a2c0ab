#pragma once
// Registers an enum's names and numbers for the JSON writers and readers:
//   enum class Phase { Began, Moved = 4, Ended };
//   WK_ENUM(Phase, Began, Moved, Ended)            // at namespace scope, in the enum's own namespace
//   struct JsonObject { enum JsonType { Ary, Obj, Vle }; WK_ENUM_IN_CLASS(JsonType, Ary, Obj, Vle) };
// List the enumerators by name only; their numbers are taken from the enum itself.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/TypeInfo.h"

namespace engine::json::detail {

template <class E, std::size_t N>
EnumTable MakeEnumTable(std::string_view typeName, std::string_view names, const std::array<E, N>& values) {
    EnumTable t;
    if (auto colon = typeName.rfind("::"); colon != std::string_view::npos) typeName.remove_prefix(colon + 2);
    t.typeName = std::string(typeName);
    std::size_t i = 0;
    while (!names.empty() && i < N) {
        std::size_t comma = names.find(',');
        std::string_view part = names.substr(0, comma);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\n' || part.front() == '\t')) part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\n' || part.back() == '\t')) part.remove_suffix(1);
        t.entries.push_back({std::string(part), static_cast<std::int64_t>(values[i++])});
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return t;
}

}  // namespace engine::json::detail

#define WK_ENUM_TABLE_BODY_(E, ...)                                                                              \
    const ::engine::json::EnumTable& WkEnumTable(E*) {                                                           \
        static const ::engine::json::EnumTable table = ::engine::json::detail::MakeEnumTable(#E, #__VA_ARGS__, [] { \
            using enum E;                                                                                        \
            return std::array{__VA_ARGS__};                                                                      \
        }());                                                                                                    \
        return table;                                                                                            \
    }

#define WK_ENUM(E, ...) [[maybe_unused]] inline WK_ENUM_TABLE_BODY_(E, __VA_ARGS__)
#define WK_ENUM_IN_CLASS(E, ...) friend WK_ENUM_TABLE_BODY_(E, __VA_ARGS__)
