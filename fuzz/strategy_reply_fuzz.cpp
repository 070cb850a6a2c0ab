// libFuzzer target: any bytes as a strategy reply, through unwrapping, the envelope, the analysis of the body and the
// records of functions 124, 132 and 139. Nothing may crash or trip a sanitizer. Links the game library.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdTypeIntervalConfig.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "services/AppStategyConfig.h"
#include "services/AppTableConfig.h"
#include "services/AppUserTypeSwitchConfig.h"
#include "services/LoadStrategyTask.h"
#include "services/RequestWrapping.h"
#include "services/StrategyManager.h"

namespace {

template <class T>
void Records(std::int32_t id, const engine::json::Json& item) {
    if (auto bean = StrategyBean<T>::create(id, item)) {
        for (const auto& config : bean->getConfigs()) (void)config->getConfigId();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::testing::HeadlessHost* host = [] {
        engine::Debug::SetStderrSink(false);
        auto* made = new engine::testing::HeadlessHost();  // kept for the whole run on purpose
        engine::GameObject* canvas = engine::GameObject::Create("MinkrestCanvas");
        Tsrn::InstHost::SetObject(canvas);
        return made;
    }();
    (void)host;
    engine::Prefs::DeleteAll();
    const std::string text(reinterpret_cast<const char*>(data), size);
    WrapSettings wrap;
    wrap.enabled = true;
    wrap.key = "909b4a778ec65d09891e812195b23071";
    const std::string reply = RequestWrapping::Unwrap(text, wrap).value_or(text);
    auto envelope = LoadStrategyTask::ReadEnvelope(reply);
    if (auto* body = std::get_if<engine::json::Json>(&envelope)) {
        StrategyManager* strategies = StrategyManager::Instance();
        strategies->mStrategyJsonStrSoftRef.clear();
        strategies->mStrategyBeansSoftRef.clear();
        strategies->analysisStrategy(*body);
        for (const auto& [name, item] : body->items()) {
            Records<AppStategyConfig>(124, item);
            Records<AppUserTypeSwitchConfig>(124, item);
            Records<AdTypeIntervalConfig>(132, item);
            Records<AppTableConfig>(139, item);
        }
    }
    return 0;
}
