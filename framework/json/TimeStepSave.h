#pragma once
// A calendar stamp kept as seven integer fields, cut off after a chosen field and compared field by field.
// `<` and `>` are field-wise dominance, not time order: 2024-01-31 and 2023-12-01 are neither.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/DateTime.h"

namespace Tsrn {

struct TimeStepSave {
    enum class Element { Year = 0, Month = 1, Day = 2, Hour = 3, Minute = 4, Second = 5, Millisecond = 6 };

    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Second = 0;
    std::int32_t Millisecond = 0;

    TimeStepSave() = default;
    explicit TimeStepSave(const engine::DateTime& dateTime) : TimeStepSave(dateTime, Element::Millisecond) {}
    // The year always; each later field when its Element number is at most `toElement`, else 0.
    TimeStepSave(const engine::DateTime& dateTime, Element toElement);

    // The fields from Year up to and including `toElement` are equal (Year alone for 0 or less).
    static bool Equals(const TimeStepSave& stp1, const TimeStepSave& stp2, Element toElement);

    friend bool operator==(const TimeStepSave& a, const TimeStepSave& b) { return Equals(a, b, Element::Millisecond); }
    friend bool operator>(const TimeStepSave& a, const TimeStepSave& b);
    friend bool operator<(const TimeStepSave& a, const TimeStepSave& b) { return b > a; }

    // nullopt (and a logged error) when the fields are no calendar date, as a stamp cut to Year or Month is not.
    std::optional<engine::DateTime> ToDateTime() const;
    std::string ToString() const;

private:
    std::int32_t Field(int element) const;  // by Element number
};

}  // namespace Tsrn
