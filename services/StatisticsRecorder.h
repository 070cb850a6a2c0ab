#pragma once
// The default sink behind StatisticsUtils until the analytics facade takes its place: one information line per event
// ("statistics: " + name + " " + the properties as compact JSON, in order), ungated, and the newest kKept events kept
// for tests and the debug tool. Main thread only.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

class StatisticsRecorder {
public:
    static constexpr std::size_t kKept = 1000;

    struct Event {
        std::string name;
        engine::json::Json properties;
    };

    static void Record(std::string_view name, const engine::json::Json& properties);
    // Oldest first.
    static const std::deque<Event>& Events() { return events_; }
    static void Clear() { events_.clear(); }

private:
    inline static std::deque<Event> events_;
};
