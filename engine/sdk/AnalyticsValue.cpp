/*
 * Converts analytics values to JSON and to display text by visiting the variant and choosing a
 * branch by its type at compile time. The JSON side keeps numbers as numbers, whereas the text
 * side renders everything as a string. A property map is converted entry by entry through the
 * single-value overload.
 */
#include "engine/sdk/AnalyticsValue.h"

#include "engine/text/NumberFormat.h"

namespace engine::sdk {

engine::json::Json ToJson(const AnalyticsValue& value) {
    using engine::json::Json;
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, engine::Decimal>) {
                // The exact decimal text parsed as a JSON number keeps every digit that a double can carry.
                engine::json::ParseResult parsed = engine::json::Parse(v.ToString());
                // Text that the parser rejects falls back to the decimal's double value.
                return parsed.ok ? parsed.value : Json(v.ToDouble());
            } else if constexpr (std::is_same_v<T, engine::DateTime>) {
                return v.ToString("yyyy-MM-dd HH:mm:ss.fff");
            } else if constexpr (std::is_same_v<T, float>) {
                // Widened without rounding, so 0.1f becomes the double 0.10000000149011612.
                return static_cast<double>(v);
            } else {
                return v;
            }
        },
        value);
}

engine::json::Json ToJson(const AnalyticsProperties& properties) {
    engine::json::Json object = engine::json::Json::object();
    for (const auto& [key, value] : properties) object[key] = ToJson(value);
    return object;
}

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, engine::Decimal>) {
                return v.ToString();
            } else if constexpr (std::is_same_v<T, engine::DateTime>) {
                return v.ToString("yyyy-MM-dd HH:mm:ss.fff");
            } else {
                return engine::text::ToString(v);  // the en-US default form, as the C# runtime prints it
            }
        },
        value);
}

bool IsNumber(const AnalyticsValue& value) {
    // Works by exclusion: the integers, float, double and Decimal remain. A kind added to the
    // variant counts as a number until it is listed here.
    return !std::holds_alternative<std::string>(value) && !std::holds_alternative<bool>(value) &&
           !std::holds_alternative<engine::DateTime>(value);
}

}  // namespace engine::sdk
