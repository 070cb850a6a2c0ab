#pragma once
// The game's only entry to ads. Each of the 23 scenes has one provider, registered once in a fixed order; requests
// and queries name the scene by its `AdStrategyConfig` id. Unknown ids answer false to every query; a full-screen
// request for one answers 0 with an error line. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdSceneProvider.h"
#include "ads/AdStrategyConfig.h"
#include "ads/IAdViewPosition.h"
#include "engine/core/OrderedMap.h"
#include "framework/Delegates.h"

class AdProviderManager {
public:
    // Makes a scene's provider: (scene id, scene name, whether a refused reward scene shows the no-ad tip, user type).
    using ProviderFactory = std::function<std::shared_ptr<AdSceneProvider>(std::int64_t, const std::string&, bool,
                                                                           std::int32_t)>;

    // Scene id -> provider, in registration order; filled by the constructor.
    engine::OrderedMap<std::int64_t, std::shared_ptr<AdSceneProvider>> adProviderDic;

    static AdProviderManager& getInstance();

    // The factory the manager uses when first built (default: `AppAdProvider`). Set it before the first
    // getInstance; later calls change nothing already built.
    static void SetProviderFactory(ProviderFactory factory);
    // Replaces one scene's provider (tests); false for an id that is not one of the 23.
    bool ReplaceProvider(std::int64_t sceneId, std::shared_ptr<AdSceneProvider> provider);

    AdProviderManager();

    bool needShowAd(std::int64_t sceneId);
    bool hasAd(std::int64_t sceneId);
    bool isShowingAd(std::int64_t sceneId);
    bool isShowAdIn5s();
    void showInterstitialAd(std::int64_t sceneId, bool isNewCall, Tsrn::Action<std::int32_t> onContinue);
    void showViewAd(std::int64_t sceneId, IAdViewPosition position);
    void hideViewAd(std::int64_t sceneId);
    // Hands every provider, in registration order, the current user-type code.
    void onUserTypeChange();

private:
    void addAdProvider(std::int64_t sceneId, bool needShowTip, std::int32_t userType);
    AdSceneProvider* Find(std::int64_t sceneId);

    inline static ProviderFactory factory_;
};
