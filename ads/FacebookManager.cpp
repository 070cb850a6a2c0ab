/*
 * Reports activations and app events to the social SDK. Awake activates at once when the SDK is
 * already initialised, otherwise it starts it and leaves the activation to the completion
 * callback. A return from the background takes the same path. Events have their typed values
 * turned into text before they are sent.
 */
#include "ads/FacebookManager.h"

#include "engine/sdk/SimSideSdks.h"
#include "framework/runtime/Singleton.h"

namespace {

void Activate() { engine::sdk::SideSdks::Social()->ActivateApp(); }

std::string Text(const AdStatValue& value) {
    struct Visit {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return std::to_string(v); }
        std::string operator()(double v) const { return std::to_string(v); }
    };
    return std::visit(Visit{}, value);
}

}  // namespace

FacebookManager& FacebookManager::Instance() { return Tsrn::Singleton<FacebookManager>::Instance(); }

void FacebookManager::Awake() {
    auto social = engine::sdk::SideSdks::Social();
    if (social->IsInitialized()) {
        social->ActivateApp();
        return;
    }
    // A resume before this completes starts another one; each completion activates the app.
    social->Init(&Activate);
}

void FacebookManager::OnApplicationPause(bool pauseStatus) {
    // Only the resume, pauseStatus false, counts as an activation.
    if (pauseStatus) return;
    Awake();
}

void FacebookManager::LogAppEvent(const std::string& name, double valueToSum, const AdStatMap& parameters) {
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(parameters.size());
    for (const auto& [key, value] : parameters) pairs.emplace_back(key, Text(value));
    engine::sdk::SideSdks::Social()->LogAppEvent(name, valueToSum, pairs);
}
