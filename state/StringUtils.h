#pragma once
// Small text helpers: composite formatting of a format and its arguments in one list, and the money texts shown to
// the player (en-US, no trailing zeros). Main thread only.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>

#include "engine/text/Decimal.h"

class StringUtils {
public:
    // One element of a format list: a text or a number, formatted by the placeholder's format ("{0:F2}").
    using Arg = std::variant<std::string, std::int32_t, std::int64_t, float, double, engine::Decimal, bool>;

    // With 2 to 9 elements the first is a format ("{0}-{1}", with optional ",alignment" and ":format") and the rest
    // are its arguments {0} to {7}; with fewer or more the result is empty. A malformed format gives the empty text
    // with an error line.
    static std::string StringAppendFormat(std::span<const Arg> strs);
    static std::string StringAppendFormat(std::initializer_list<Arg> strs) {
        return StringAppendFormat(std::span<const Arg>(strs.begin(), strs.size()));
    }

    // A cash amount as shown: rounded to `decimals` places (halves to even), then "0.###########" in en-US.
    static std::string MoneyText(const engine::Decimal& value, std::int32_t decimals);
    // The same without the rounding step.
    static std::string MoneyText(const engine::Decimal& value);
};
