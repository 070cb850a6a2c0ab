/*
 * Passes ad requests and queries on to the provider registered for a scene id. The constructor
 * fills adProviderDic from the two id tables, taking each provider from factory_ or, failing that,
 * building an AppAdProvider. After that the public calls look the id up and forward to what they
 * find; the two walks over the whole map serve the five-second query and user-type changes.
 * Unknown ids never reach a provider: queries answer false and requests write an error line.
 */
#include "ads/AdProviderManager.h"

#include <string>
#include <utility>

#include "ads/AppAdProvider.h"
#include "engine/log/Debug.h"
#include "framework/runtime/Singleton.h"
#include "gameplay/GameConfigController.h"
#include "services/MinkrestScript.h"

namespace {
// Registration order: the scenes without the no-ad tip, then the reward scenes (which have it).
constexpr std::int64_t kWithoutTip[] = {
    AdStrategyConfig::SCENE_Banner,           AdStrategyConfig::SCENE_inter_chestUI,
    AdStrategyConfig::SCENE_inter_levelfail_restart, AdStrategyConfig::SCENE_inter_returnmainUI,
    AdStrategyConfig::SCENE_inter_scorerewardUI, AdStrategyConfig::SCENE_inter_wake,
    AdStrategyConfig::SCENE_inter_slotUI,     AdStrategyConfig::SCENE_inter_targetrewardUI,
    AdStrategyConfig::SCENE_mrec_main,        AdStrategyConfig::SCENE_open_app,
};
// The ten ids above and these thirteen make up the 23 scenes. An id belongs in one table only:
// registering it again would replace the first provider and its tip setting.
constexpr std::int64_t kWithTip[] = {
    AdStrategyConfig::SCENE_reward_gamebubble,   AdStrategyConfig::SCENE_reward_levelfail_continue,
    AdStrategyConfig::SCENE_reward_login,        AdStrategyConfig::SCENE_reward_luckyspin,
    AdStrategyConfig::SCENE_reward_open_chest,   AdStrategyConfig::SCENE_reward_puzzlebuble,
    AdStrategyConfig::SCENE_reward_role,         AdStrategyConfig::SCENE_reward_scorereward_multiple,
    AdStrategyConfig::SCENE_reward_skin,         AdStrategyConfig::SCENE_reward_skip,
    AdStrategyConfig::SCENE_reward_levelmulti,   AdStrategyConfig::SCENE_reward_floatgift,
    AdStrategyConfig::SCENE_reward_targetlevelmulti,
};

// The SDK setting's default, for a scene started without the SDK object (as the play-loop tests do).
constexpr std::int32_t kDefaultFunStrategyIdAd = 125;

void LogUnknown(std::string_view operation, std::int64_t sceneId) {
    engine::Debug::LogError("AdProviderManager." + std::string(operation) + ": no ad scene " +
                            std::to_string(sceneId));
}
}  // namespace

AdProviderManager& AdProviderManager::getInstance() { return Tsrn::Singleton<AdProviderManager>::Instance(); }

// Static and read while a manager is being constructed, which is why it has to be set beforehand.
void AdProviderManager::SetProviderFactory(ProviderFactory factory) { factory_ = std::move(factory); }

AdProviderManager::AdProviderManager() {
    // Read once, so all providers start with the same code; later changes reach them through
    // onUserTypeChange.
    const std::int32_t userType = GameConfigController::Instance().UserTypeCode();
    for (std::int64_t id : kWithoutTip) addAdProvider(id, false, userType);
    for (std::int64_t id : kWithTip) addAdProvider(id, true, userType);
}

void AdProviderManager::addAdProvider(std::int64_t sceneId, bool needShowTip, std::int32_t userType) {
    const std::string name(AdStrategyConfig::SceneName(sceneId));
    std::shared_ptr<AdSceneProvider> provider;
    if (factory_) provider = factory_(sceneId, name, needShowTip, userType);
    // A factory may return null for scenes it does not care about; these get the standard
    // provider, so no scene is left without one. Its strategy id comes from MinkrestScript, or is
    // 125 when Get returns null.
    if (!provider) {
        const MinkrestScript* script = MinkrestScript::Get();
        const std::int32_t funId = script != nullptr ? script->FunStrategyIdAd : kDefaultFunStrategyIdAd;
        provider = std::make_shared<AppAdProvider>(funId, sceneId, userType, name, needShowTip);
    }
    adProviderDic.insert_or_assign(sceneId, std::move(provider));
}

bool AdProviderManager::ReplaceProvider(std::int64_t sceneId, std::shared_ptr<AdSceneProvider> provider) {
    // Refusing unknown ids keeps the set of scenes fixed, and refusing null lets the loops over
    // the map call providers without a check.
    if (!provider || !adProviderDic.contains(sceneId)) return false;
    adProviderDic.insert_or_assign(sceneId, std::move(provider));
    return true;
}

// The pointer is borrowed from the map and may dangle once ReplaceProvider swaps the entry, so use
// it at once and do not store it.
AdSceneProvider* AdProviderManager::Find(std::int64_t sceneId) {
    auto it = adProviderDic.find(sceneId);
    return it == adProviderDic.end() ? nullptr : it->second.get();
}

bool AdProviderManager::needShowAd(std::int64_t sceneId) {
    AdSceneProvider* p = Find(sceneId);
    return p != nullptr && p->needShow();
}

bool AdProviderManager::hasAd(std::int64_t sceneId) {
    AdSceneProvider* p = Find(sceneId);
    return p != nullptr && p->hasAd();
}

bool AdProviderManager::isShowingAd(std::int64_t sceneId) {
    AdSceneProvider* p = Find(sceneId);
    return p != nullptr && p->isAdShowing();
}

// Covers all scenes, not one: a recent answer in any of them makes it true.
bool AdProviderManager::isShowAdIn5s() {
    for (auto& [id, provider] : adProviderDic) {
        if (provider->answeredIn5s()) return true;
    }
    return false;
}

void AdProviderManager::showInterstitialAd(std::int64_t sceneId, bool isNewCall, Tsrn::Action<std::int32_t> onContinue) {
    // Held so a provider replaced from inside its own continuation lives until it returns.
    auto it = adProviderDic.find(sceneId);
    if (it == adProviderDic.end()) {
        LogUnknown("showInterstitialAd", sceneId);
        // The caller's flow may wait for this continuation, so an unknown scene still gets an
        // answer, with the code for nothing shown.
        onContinue(0);
        return;
    }
    std::shared_ptr<AdSceneProvider> provider = it->second;
    provider->ShowAd(isNewCall, std::move(onContinue));
}

void AdProviderManager::showViewAd(std::int64_t sceneId, IAdViewPosition position) {
    AdSceneProvider* p = Find(sceneId);
    // View requests have no continuation, so the error line is the only sign of a wrong id.
    if (p == nullptr) {
        LogUnknown("showViewAd", sceneId);
        return;
    }
    p->ShowViewAd(position);
}

void AdProviderManager::hideViewAd(std::int64_t sceneId) {
    AdSceneProvider* p = Find(sceneId);
    if (p == nullptr) {
        LogUnknown("hideViewAd", sceneId);
        return;
    }
    p->HideViewAd();
}

void AdProviderManager::onUserTypeChange() {
    // Fetched once before the loop, so all providers get the same code.
    const std::int32_t userType = GameConfigController::Instance().UserTypeCode();
    for (auto& [id, provider] : adProviderDic) provider->resetUserType(userType);
}
