#pragma once
// How strategy records read JSON members: every member on its own, a missing or unreadable one giving the default.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace strategy_json {

using engine::json::Json;

// The member's text: a string as it is, anything else (number, flag) as its JSON text; none when missing or null.
std::optional<std::string> Text(const Json& object, const char* key);
// The member read as an int32 (a JSON integer, or a text that reads as one); none otherwise.
std::optional<std::int32_t> Int(const Json& object, const char* key);
// Text read as an int32 the way the runtime's int.Parse reads it (blanks around, a sign, decimal digits).
std::optional<std::int32_t> ParseInt(const std::string& text);

// Every piece between separators, empty pieces included ("a,,b" gives a, "", b).
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace strategy_json
