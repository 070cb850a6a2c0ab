#pragma once
// Units of a timer-service delay; the numbers are part of the interface.
enum class TimeType : int {
    Millisecond = 0,
    Second = 1,
    Minute = 2,
    Hour = 3,
    Day = 4,
};
