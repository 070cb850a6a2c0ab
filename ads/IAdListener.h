#pragma once
// What a unit tells its listeners (the placement loader), in declaration order of the design. The unit passes itself
// as a shared_ptr, so a listener may keep it. A listener may start another load of the same unit from inside a call.
#include <memory>
#include <string>

#include "ads/IAd.h"

class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void onAdRequest(const std::shared_ptr<IAd>& ad) = 0;
    virtual void onLoadError(const std::string& error) = 0;
    virtual void onShowError(const std::shared_ptr<IAd>& ad, const std::string& error) = 0;
    virtual void onAdLoaded(const std::shared_ptr<IAd>& ad) = 0;
    virtual void onAdClicked(const std::shared_ptr<IAd>& ad) = 0;
    virtual void onAdShow(const std::shared_ptr<IAd>& ad) = 0;
    virtual void onAdClose(const std::shared_ptr<IAd>& ad) = 0;
    virtual void onVideoComplete() = 0;
    virtual void onSkippedVideo() = 0;
};
