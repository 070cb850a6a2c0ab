#include "services/StatisticsRecorder.h"

#include "engine/log/Debug.h"

void StatisticsRecorder::Record(std::string_view name, const engine::json::Json& properties) {
    engine::Debug::Log("statistics: " + std::string(name) + " " + engine::json::Dump(properties));
    events_.push_back({std::string(name), properties});
    while (events_.size() > kKept) events_.pop_front();
}
