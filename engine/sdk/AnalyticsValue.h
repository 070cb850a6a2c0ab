#pragma once
// One analytics property value and the insertion-ordered property map that every analytics call takes.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/Decimal.h"

namespace engine::sdk {

using AnalyticsValue =
    std::variant<std::string, bool, std::int32_t, std::int64_t, float, double, engine::Decimal, engine::DateTime>;
using AnalyticsProperties = engine::OrderedMap<std::string, AnalyticsValue>;

// The JSON form the analytics service receives: numbers as numbers (a decimal by its exact text), a date-time as
// "yyyy-MM-dd HH:mm:ss.fff".
engine::json::Json ToJson(const AnalyticsValue& value);
engine::json::Json ToJson(const AnalyticsProperties& properties);
// The value as text, as the debug lines show it.
std::string ToText(const AnalyticsValue& value);
// True for the number kinds (a user "add" takes only these).
bool IsNumber(const AnalyticsValue& value);

}  // namespace engine::sdk
