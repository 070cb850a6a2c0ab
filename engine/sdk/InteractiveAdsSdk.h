#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine::sdk {

// The interactive-ads SDK: web ads of a placement key, opened in a mode (0 its entry page, 1 a web interstitial, 2 a
// web rewarded ad that reports status 1 only after its countdown); the ads-hidden callback gives the key and status.
class InteractiveAdsSdk {
public:
    virtual ~InteractiveAdsSdk() = default;
    virtual void Init(const std::string& placementKey) = 0;
    virtual bool IsInit() const = 0;
    virtual void AddInitSuccess(const Delegate<void()>& handler) = 0;
    virtual void RemoveInitSuccess(const Delegate<void()>& handler) = 0;
    virtual void LoadPlacement(const std::string& placementKey, const std::string& kind, int width, int height) = 0;
    virtual void Open(const std::string& placementKey, int mode) = 0;
    virtual void AddAdsHidden(const Delegate<void(std::string, std::int32_t)>& handler) = 0;
    virtual void RemoveAdsHidden(const Delegate<void(std::string, std::int32_t)>& handler) = 0;
};

}  // namespace engine::sdk
