#pragma once
// The analytics entry of the game: every event goes through `statisics`, which hands it to one installable sink (the
// recorder by default; an empty sink drops events). The facade behind it (key-user detection, the upload gate, the
// analytics SDK) installs itself as that sink. Main thread only.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "services/StatisticsRecorder.h"

class StatisticsUtils {
public:
    // One event: its name and its properties in order (an empty object for a bare event).
    using Sink = std::function<void(std::string_view name, const engine::json::Json& properties)>;

    // `attributes` holds key, value, key, value...; pairs with an empty key or value are left out, and a key without a
    // value (an odd count) is dropped.
    static void statisics(std::string_view name, std::span<const std::string> attributes);
    static void statisics(std::string_view name, std::initializer_list<std::string> attributes) {
        statisics(name, std::span<const std::string>(attributes.begin(), attributes.size()));
    }
    // `map` is an object; anything else is sent as a bare event.
    static void statisics(std::string_view name, const engine::json::Json& map);

    // Replaces the sink (an empty one drops every event) and returns the one it replaced.
    static Sink SetSink(Sink sink);

private:
    inline static Sink sink_ = &StatisticsRecorder::Record;  // until the facade installs itself
};
