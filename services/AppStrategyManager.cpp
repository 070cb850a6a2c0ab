/*
 * Fetches strategy records from the strategy client and passes its refresh notices on to the
 * game's listeners. The header's templates register updateCallback for a function id; the client
 * then calls it with that id, and onUpdate picks the listeners.
 */
#include "services/AppStrategyManager.h"

#include "ads/AdTypeIntervalConfig.h"
#include "engine/text/NumberFormat.h"
#include "services/StrategyConstant.h"

const StrategyManager::Callback& AppStrategyManager::updateCallback() {
    static const StrategyManager::Callback callback([](std::int32_t funId) {
        AppStrategyManager::GetInstance().onUpdate(funId);
    });
    return callback;
}

std::shared_ptr<AdTypeIntervalConfig> AppStrategyManager::GetAdTypeIntervalConfig() {
    StrategyManager* strategies = StrategyManager::Existing();
    if (strategies == nullptr) return nullptr;
    // Replaces the kept pointer with the result of this read; without a strategy client the return
    // above leaves the field untouched.
    adTypeIntervalConfig = strategies->getStrategyFirstConfig<AdTypeIntervalConfig>(StrategyConstant::FUN_ID_AD_TYPE);
    return adTypeIntervalConfig;
}

void AppStrategyManager::addAppAdStrategyListener(AppAdStrategyListener* listener) {
    // Refusing duplicates keeps a listener from being called twice for one refresh.
    if (listener == nullptr || std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end()) return;
    mListeners.push_back(listener);
}

void AppStrategyManager::removeAppAdStrategyListener(AppAdStrategyListener* listener) {
    std::erase(mListeners, listener);
}

void AppStrategyManager::onUpdate(std::int32_t funId) {
    // A copy: a listener may add or remove listeners while it runs.
    const std::vector<AppAdStrategyListener*> listeners = mListeners;
    for (AppAdStrategyListener* listener : listeners) {
        // Skips a listener that an earlier one removed during this pass. The pointer is only
        // compared here, before any call through it, because its object may be gone. A listener
        // added during the pass waits for the next refresh.
        if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end()) continue;
        if (listener->getFunId() == funId) listener->onUpdate();
    }
}

std::string AppStrategyManager::getKey(std::int32_t funId, std::int32_t entranceId) {
    return "sttg" + engine::text::ToString(funId) + engine::text::ToString(entranceId);
}
