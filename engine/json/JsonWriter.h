#pragma once
// The general JSON writer, driven by member tables and type descriptors. A record is an object of its public
// instance properties, then its public instance fields (not-serialized ones left out), each group the record's own
// class before its base, in declaration order; no whitespace; absent texts, lists and records are null; a float is
// written through its own shortest text (0.1f as 0.1), a double through its shortest round-trip text; a Decimal keeps
// its scale (12.50); enums are numbers; a char is a one-character text. Never throws.
#include <string>

#include "engine/json/Describe.h"

namespace engine::json {

std::string ToJson(const void* value, const TypeInfo& type);

template <class T>
std::string ToJson(const T& value) {
    return ToJson(&value, Describe<T>());
}

// The shortest texts that read back to the same value ("0.1" for 0.1f); NaN and infinities give "NaN",
// "Infinity" and "-Infinity".
std::string FloatText(float v);
std::string DoubleText(double v);

// ISO 8601 as the writer stores a DateTime: "2024-05-06T07:08:09.5", "Z" for UTC, "+08:00" for local.
std::string DateTimeText(const engine::DateTime& d);

}  // namespace engine::json
