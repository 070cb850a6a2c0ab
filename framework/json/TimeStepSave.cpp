/*
 * Fills a stamp from a date, compares stamps and turns them back into a date or a text. Both
 * comparisons walk the fields from the year down through Field, which maps an element number to
 * its member. ToDateTime leaves the calendar check to DateTime::Create and logs a refused stamp in
 * the form ToString gives it.
 */
#include "framework/json/TimeStepSave.h"

#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"

namespace Tsrn {

// Cutting 2024-05-17 09:30 at Day keeps 2024, 5, 17 and four zeros. Zero is a real hour, minute,
// second and millisecond, so such a stamp still converts back, to midnight.
TimeStepSave::TimeStepSave(const engine::DateTime& dateTime, Element toElement) {
    const int to = static_cast<int>(toElement);
    Year = dateTime.Year();
    Month = to >= 1 ? dateTime.Month() : 0;
    Day = to >= 2 ? dateTime.Day() : 0;
    Hour = to >= 3 ? dateTime.Hour() : 0;
    Minute = to >= 4 ? dateTime.Minute() : 0;
    Second = to >= 5 ? dateTime.Second() : 0;
    Millisecond = to >= 6 ? dateTime.Millisecond() : 0;
}

std::int32_t TimeStepSave::Field(int element) const {
    switch (element) {
        case 0: return Year;
        case 1: return Month;
        case 2: return Day;
        case 3: return Hour;
        case 4: return Minute;
        case 5: return Second;
        // Any number outside 0 to 5 lands here, so callers keep theirs within 0 to 6.
        default: return Millisecond;
    }
}

bool TimeStepSave::Equals(const TimeStepSave& stp1, const TimeStepSave& stp2, Element toElement) {
    const int to = static_cast<int>(toElement);
    // The test for 0 keeps the year compared even when `toElement` is negative.
    for (int e = 0; e <= 6 && (e == 0 || e <= to); ++e)
        if (stp1.Field(e) != stp2.Field(e)) return false;
    return true;
}

bool operator>(const TimeStepSave& a, const TimeStepSave& b) {
    bool larger = false;
    for (int e = 0; e <= 6; ++e) {
        // One smaller field settles it, whatever the larger ones before it said; equal stamps fall
        // through with `larger` still false.
        if (a.Field(e) < b.Field(e)) return false;
        if (a.Field(e) > b.Field(e)) larger = true;
    }
    return larger;
}

std::optional<engine::DateTime> TimeStepSave::ToDateTime() const {
    auto d = engine::DateTime::Create(Year, Month, Day, Hour, Minute, Second, Millisecond);
    if (!d) engine::Debug::LogError("TimeStepSave.ToDateTime: " + ToString() + " is no calendar date");
    return d;
}

std::string TimeStepSave::ToString() const {
    return "Year(" + engine::text::ToString(Year) + ")Month(" + engine::text::ToString(Month) + ")Day(" + engine::text::ToString(Day) +
           ")Hour(" + engine::text::ToString(Hour) + ")Minute(" + engine::text::ToString(Minute) + ")Second(" +
           engine::text::ToString(Second) + ")Millisecond(" + engine::text::ToString(Millisecond) + ")";
}

}  // namespace Tsrn
