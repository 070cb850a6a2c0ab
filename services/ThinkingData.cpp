/*
 * Sends the game's analytics calls to the one SDK instance that GetAnalyticsSdk returns, keeping
 * no state of its own. init places a component in the scene that passes pause and quit on, then
 * starts the SDK and sets its identity. Each of the other calls is a direct forward to the SDK
 * method of the same name.
 */
#include "services/ThinkingData.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/time/DeviceClock.h"
#include "services/IdTool.h"
#include "services/MinkrestScript.h"

namespace {

// The SDK's scene component: hands the app's pause and quit to it.
class ThinkingAnalyticsComponent : public engine::MonoBehaviour {
public:
    void OnApplicationPause(bool paused) override { engine::sdk::GetAnalyticsSdk().OnPause(paused); }
    void OnApplicationQuit() override { engine::sdk::GetAnalyticsSdk().OnQuit(); }
};

}  // namespace

void ThinkingData::init() {
    // The lookup by name keeps a repeated init from adding a second holder, which would report
    // each pause and quit twice. The SDK calls below it run on every init.
    if (engine::GameObject::Find("ThinkingAnalytics") == nullptr) {
        engine::GameObject* holder = engine::GameObject::Create("ThinkingAnalytics");
        holder->AddComponent<ThinkingAnalyticsComponent>();
        // Without this the holder would go with its scene at the next scene load, and pause and
        // quit would no longer reach the SDK.
        engine::Object::DontDestroyOnLoad(holder);
    }
    const MinkrestScript* script = MinkrestScript::Get();
    engine::sdk::AnalyticsSdk& sdk = engine::sdk::GetAnalyticsSdk();
    // With no script object the SDK is still started, with empty texts for both values.
    sdk.Start(script != nullptr ? script->ThinkDataId : std::string(), script != nullptr ? script->AppUrl : std::string(),
              engine::GetDeviceClock().ZoneOffsetMs(), engine::sdk::AnalyticsMode::Normal);
    sdk.EnableLog(false);
    sdk.Identify(IdTool::GetDeviceCode());
    sdk.EnableAutoTrack();
}

void ThinkingData::Track(const std::string& eventName) { engine::sdk::GetAnalyticsSdk().Track(eventName); }
void ThinkingData::Track(const std::string& eventName, const Properties& properties) {
    engine::sdk::GetAnalyticsSdk().Track(eventName, properties);
}
void ThinkingData::SetSuperProperties(const Properties& map) { engine::sdk::GetAnalyticsSdk().SetSuperProperties(map); }
void ThinkingData::SetDynamicSuperProperties(std::function<Properties()> provider) {
    engine::sdk::GetAnalyticsSdk().SetDynamicSuperProperties(std::move(provider));
}
void ThinkingData::UserSet(const Properties& map) { engine::sdk::GetAnalyticsSdk().UserSet(map); }
void ThinkingData::UserSetOnce(const Properties& map) { engine::sdk::GetAnalyticsSdk().UserSetOnce(map); }
void ThinkingData::UserAdd(const Properties& map) { engine::sdk::GetAnalyticsSdk().UserAdd(map); }
void ThinkingData::UserUnset(const std::vector<std::string>& names) { engine::sdk::GetAnalyticsSdk().UserUnset(names); }
void ThinkingData::UserDelete() { engine::sdk::GetAnalyticsSdk().UserDelete(); }
