#pragma once
// The shared en-US culture (Global::lang_en): "." for the point and no group separators unless a format asks for
// them, whatever the device's region. Every number or date the game shows, stores as text or parses goes through it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"
#include "engine/text/Decimal.h"
#include "engine/text/NumberFormat.h"

class GlobalCulture {
public:
    std::string_view Name() const { return "en-US"; }

    // The default form (floats to 7 significant digits, doubles to 15, decimals keep their scale).
    template <class T>
    std::string ToString(const T& value) const {
        return engine::text::ToString(value);
    }
    // A standard or custom format ("F2", "0.###########"); an invalid format gives the empty text.
    template <class T>
    std::string ToString(const T& value, std::string_view format) const {
        return engine::text::ToString(value, format);
    }
    std::string ToString(const engine::DateTime& value) const { return value.ToString(); }
    std::string ToString(const engine::DateTime& value, std::string_view format) const {
        return value.ToString(format);
    }

    std::optional<std::int32_t> ParseInt32(std::string_view text) const { return engine::text::ParseInt32(text); }
    std::optional<std::int64_t> ParseInt64(std::string_view text) const { return engine::text::ParseInt64(text); }
    std::optional<float> ParseFloat(std::string_view text) const { return engine::text::ParseFloat(text); }
    std::optional<double> ParseDouble(std::string_view text) const { return engine::text::ParseDouble(text); }
    std::optional<engine::Decimal> ParseDecimal(std::string_view text) const {
        return engine::text::ParseDecimal(text);
    }
};
