/*
 * Answers full-screen requests for scenes without ads, dropping quick repeats.
 */
#include "ads/AdSceneProvider.h"

#include <utility>

#include "engine/time/Time.h"

DefaultAdSceneProvider::DefaultAdSceneProvider(std::int64_t sceneId, std::string sceneName, bool needShowTip,
                                               std::int32_t userType)
    : sceneId_(sceneId), sceneName_(std::move(sceneName)), needShowTip_(needShowTip), userType_(userType) {}

void DefaultAdSceneProvider::ShowAd(bool /*isNewCall*/, Tsrn::Action<std::int32_t> onContinue) {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (now - lastAccepted_ < 1.0) return;
    // Stored before the continuation runs, so a request made from inside it is dropped as a
    // repeat.
    lastAccepted_ = now;
    onContinue(1);
}
