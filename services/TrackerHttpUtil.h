#pragma once
// Tracker.HttpUtil: a plain JSON poster on the scene object "Canvas", never wrapped. Nothing in the game calls it.
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "framework/Delegates.h"

namespace Tracker {

class HttpUtil : public engine::MonoBehaviour {
public:
    // Added to "Canvas" on first use; null when the scene has no "Canvas".
    static HttpUtil* GetInstance();
    // The reply text, or none on an error status or a failed connection.
    void PostJson(std::string url, const engine::json::Json& body, Tsrn::Action<std::optional<std::string>> callback);

private:
    engine::Routine Send(std::string url, std::string body, Tsrn::Action<std::optional<std::string>> callback);
};

}  // namespace Tracker
