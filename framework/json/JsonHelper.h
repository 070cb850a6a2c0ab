#pragma once
// The one JSON facade over the general writer and the tolerant general reader (engine/json): compact text with
// public properties, then public fields, own class before base; reading by exact member name.
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Debug.h"

namespace Tsrn {

// Marks nothing and is looked for by nothing; kept for records that name it.
struct ForJsonSerialize {};

class JsonHelper {
public:
    static std::string ToJson(std::nullptr_t) { return "null"; }
    template <class T>
    static std::string ToJson(const T& obj) {
        return engine::json::ToJson(obj);
    }

    // nullopt for an empty text, without asking the reader. Otherwise the reader's T: nullopt when the text is not
    // JSON. Problems (malformed text, values that do not fit) go to `report` when one is given, else to the log.
    template <class T>
    static std::optional<T> FromJson(std::string_view str, engine::json::ReadReport* report = nullptr) {
        if (str.empty()) return std::nullopt;
        engine::json::FromJsonResult<T> r = engine::json::FromJson<T>(str);
        if (report != nullptr) {
            *report = std::move(r.report);
        } else if (!r.report.ok()) {
            engine::Debug::LogError("JsonHelper.FromJson<" + engine::json::Describe<T>().Name() +
                                    ">: " + r.report.Summary());
        }
        if (r.value) {
            if constexpr (requires(T& t) { t.EndInit(); }) r.value->EndInit();
        }
        return std::move(r.value);
    }
    // A null text gives nullopt, as an empty one does.
    template <class T, class S>
        requires std::same_as<std::remove_cvref_t<S>, std::optional<std::string>>
    static std::optional<T> FromJson(const S& str, engine::json::ReadReport* report = nullptr) {
        if (!str) return std::nullopt;
        return FromJson<T>(std::string_view(*str), report);
    }

    // A deep copy through text.
    template <class T>
    static std::optional<T> Clone(const T& t) {
        return FromJson<T>(std::string_view(ToJson(t)));
    }
};

}  // namespace Tsrn
