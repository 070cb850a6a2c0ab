#pragma once
// en-US number text, locale-free, with the rules of the runtime the game was designed on:
//  - default forms: a float is rounded to 7 significant digits, a double to 15 (halves of the exact binary value away
//    from zero: the float 6653906.5 is "6653907"), then written in the general form,
//    switching to exponent notation where that runtime does ("1E-07", "1E+15", "-1.5E-05");
//  - formats: standard "F<n>", "N<n>", "D<n>", "E<n>", "G<n>", "P<n>", "R" (n 0..99, leading zeros allowed: "F00"),
//    and custom patterns of '0', '#', '.', ',' (grouping, and scaling when right before the point), '%', "E+0",
//    quoted literals, '\' escapes and ';' sections; a float/double is rounded to 7/15 significant digits first, then
//    the pattern rounds half away from zero (2.5 under "F0" is "3", 0.125 under "0.00" is "0.13");
//  - a negative value that prints as zero prints without its sign ("0", "0.00");
//  - NaN "NaN", infinities "Infinity" and "-Infinity".
// Numbers stored or sent as text use RoundTrip instead: the shortest text that reads back to the same value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Decimal.h"

namespace engine::text {

std::string ToString(std::int32_t v);
std::string ToString(std::int64_t v);
std::string ToString(std::uint32_t v);
std::string ToString(std::uint64_t v);
std::string ToString(float v);
std::string ToString(double v);
std::string ToString(const Decimal& v);

// An unknown or malformed standard format letter gives the empty text; custom patterns never fail.
std::string ToString(std::int32_t v, std::string_view format);
std::string ToString(std::int64_t v, std::string_view format);
std::string ToString(std::uint32_t v, std::string_view format);
std::string ToString(std::uint64_t v, std::string_view format);
std::string ToString(float v, std::string_view format);
std::string ToString(double v, std::string_view format);
std::string ToString(const Decimal& v, std::string_view format);

// Shortest text that parses back to the identical value ("0.1", "1e-07", "16777216"); NaN and the infinities as
// "NaN", "Infinity", "-Infinity". For stored and sent numbers, so nothing is lost (the runtime's 15-digit general
// double form would lose digits).
std::string RoundTrip(float v);
std::string RoundTrip(double v);

// en-US parsing. Integers: surrounding spaces, a leading '+' or '-', decimal digits; out of range fails.
// float/double: surrounding spaces, a sign, digits with optional ',' groups before the point, one '.', an exponent
// ("e"/"E", sign, digits), or "NaN", "Infinity", "-Infinity"; a finite text beyond the type's range fails.
// Decimal: as Decimal::TryParse (no exponent). Every TryParse leaves `out` unchanged on failure and never throws.
bool TryParse(std::string_view text, std::int32_t& out) noexcept;
bool TryParse(std::string_view text, std::int64_t& out) noexcept;
bool TryParse(std::string_view text, std::uint32_t& out) noexcept;
bool TryParse(std::string_view text, std::uint64_t& out) noexcept;
bool TryParse(std::string_view text, float& out) noexcept;
bool TryParse(std::string_view text, double& out) noexcept;
bool TryParse(std::string_view text, Decimal& out) noexcept;

// The same, as an optional: ParseInt32("12") == 12, ParseDouble("x") == nullopt.
std::optional<std::int32_t> ParseInt32(std::string_view text) noexcept;
std::optional<std::int64_t> ParseInt64(std::string_view text) noexcept;
std::optional<float> ParseFloat(std::string_view text) noexcept;
std::optional<double> ParseDouble(std::string_view text) noexcept;
std::optional<Decimal> ParseDecimal(std::string_view text) noexcept;

}  // namespace engine::text
