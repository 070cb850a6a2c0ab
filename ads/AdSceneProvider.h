#pragma once
// One ad scene's provider, as the ad entry sees it. The scene provider with its pacing rules implements it; until it
// does, every scene gets `DefaultAdSceneProvider`, and tests install their own.
#include <cstdint>
#include <string>

#include "ads/IAdViewPosition.h"
#include "framework/Delegates.h"

class AdSceneProvider {
public:
    virtual ~AdSceneProvider() = default;
    // Requests a full-screen ad; `onContinue` (may be empty) gets the close code: 1 shown and closed or refused by
    // pacing, 0 nothing shown, 2 failed.
    virtual void ShowAd(bool isNewCall, Tsrn::Action<std::int32_t> onContinue) = 0;
    virtual void ShowViewAd(IAdViewPosition position) = 0;
    virtual void HideViewAd() = 0;
    virtual bool needShow() = 0;
    virtual bool hasAd() = 0;
    virtual bool isAdShowing() = 0;
    virtual void resetUserType(std::int32_t userType) = 0;
    // Whether the last answered full-screen request came less than 5 s ago (device clock).
    virtual bool answeredIn5s() { return false; }
};

// A scene without a strategy record: no ad is ever offered, so every request goes on as after a watched ad (1, at
// once), behind the repeat guard: a request less than 1.0 s of unscaled time after the scene's last accepted one,
// or in the first second of the run, is dropped without an answer. Views ask nothing and show nothing.
class DefaultAdSceneProvider : public AdSceneProvider {
public:
    DefaultAdSceneProvider(std::int64_t sceneId, std::string sceneName, bool needShowTip, std::int32_t userType);

    void ShowAd(bool isNewCall, Tsrn::Action<std::int32_t> onContinue) override;
    void ShowViewAd(IAdViewPosition /*position*/) override {}
    void HideViewAd() override {}
    bool needShow() override { return false; }
    bool hasAd() override { return false; }
    bool isAdShowing() override { return false; }
    void resetUserType(std::int32_t userType) override { userType_ = userType; }

    std::int64_t sceneId() const { return sceneId_; }
    const std::string& sceneName() const { return sceneName_; }
    bool needShowTip() const { return needShowTip_; }
    std::int32_t userType() const { return userType_; }

private:
    std::int64_t sceneId_;
    std::string sceneName_;
    bool needShowTip_;
    std::int32_t userType_;
    double lastAccepted_ = 0.0;  // unscaled seconds
};
