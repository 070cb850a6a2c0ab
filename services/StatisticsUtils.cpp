#include "services/StatisticsUtils.h"

#include <utility>

void StatisticsUtils::statisics(std::string_view name, std::span<const std::string> attributes) {
    engine::json::Json map = engine::json::Json::object();
    for (std::size_t i = 0; i + 1 < attributes.size(); i += 2) {
        if (attributes[i].empty() || attributes[i + 1].empty()) continue;
        map[attributes[i]] = attributes[i + 1];
    }
    statisics(name, map);
}

void StatisticsUtils::statisics(std::string_view name, const engine::json::Json& map) {
    if (!sink_) return;
    // Copied so a sink that replaces itself while running stays alive until it returns.
    Sink sink = sink_;
    if (map.is_object()) {
        sink(name, map);
    } else {
        sink(name, engine::json::Json::object());
    }
}

StatisticsUtils::Sink StatisticsUtils::SetSink(Sink sink) {
    Sink previous = std::move(sink_);
    sink_ = std::move(sink);
    return previous;
}
