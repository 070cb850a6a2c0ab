#pragma once
// The analytics facade: every event, user property and super property of the game goes through here. Each event is
// handed to key-user detection first, then to the analytics SDK (ThinkingData) while the data-upload gate is open.
// A sink sees every event (before the gate) as JSON: the recorder by default (StatisticsRecorder); tests install
// their own. Main thread only.
//
// The gate (needUpload): open until a strategy's global ad record says "data_upload" 0; re-read on demand at most
// once a minute of device time, and at once when the device clock moved back.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/sdk/AnalyticsValue.h"
#include "services/StatisticsRecorder.h"

class StatisticsUtils {
public:
    using Properties = engine::sdk::AnalyticsProperties;
    // One event: its name and its properties in order (an empty object for a bare event).
    using Sink = std::function<void(std::string_view name, const engine::json::Json& properties)>;

    inline static bool sDebug = false;
    inline static const std::string TAG = "StatisticsUtils  ";
    inline static bool isNeedUpdate = true;
    inline static std::int64_t lastUpdateTime = 0;

    // Logs TAG + "init  " + "True"/"False" (gated), then starts the analytics SDK.
    static void init();

    // `attributes` holds key, value, key, value...; pairs with an empty key or value are left out. An odd count logs
    // the error "statisics attributes size %2 != 0" and leaves the last text out.
    static void statisics(std::string_view name, std::span<const std::string> attributes);
    static void statisics(std::string_view name, std::initializer_list<std::string> attributes) {
        statisics(name, std::span<const std::string>(attributes.begin(), attributes.size()));
    }
    static void statisics(std::string_view name, const Properties& map);
    // `map` is a JSON object (texts, flags, integers, numbers); anything else is sent as a bare event.
    static void statisics(std::string_view name, const engine::json::Json& map);

    static void updateUserProperty(const Properties& map);
    static void updateUserPropertySetOnce(const Properties& map);
    static void updateUserPropertyAdd(const Properties& map);
    static void SetSuperProperties(const Properties& map);
    static void SetDynamicSuperProperties(std::function<Properties()> provider);
    static bool needUpload();

    // Replaces the sink (an empty one: no sink) and returns the one it replaced.
    static Sink SetSink(Sink sink);
    // "key:value," for every entry, as the debug lines list a map.
    static std::string Listing(const Properties& map);
    // A JSON object's members as properties (numbers keep their kind: integer, 64-bit integer or double).
    static Properties FromJson(const engine::json::Json& map);

private:
    inline static Sink sink_ = &StatisticsRecorder::Record;
};
