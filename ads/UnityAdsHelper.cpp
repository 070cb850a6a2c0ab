/*
 * Answers every request for an unsupported network: starting logs a warning, readiness is refused,
 * and each way of showing an ad logs the same error.
 */
#include "ads/UnityAdsHelper.h"

#include "framework/runtime/LogUtils.h"

namespace {
constexpr const char* kShowFailed = "Failed to show ad. Unity Ads is not supported under the current build platform.";
}

void UnityAdsHelper::Start() {
    Tsrn::LogUtils::w("Unity Ads is not supported under the current build platform.");
}

bool UnityAdsHelper::IsReady(const std::string&) const { return false; }
// The load callback is dropped, so a caller must go by the returned false.
bool UnityAdsHelper::IsReady(const std::string&, const Tsrn::Action<>&) const { return false; }
void UnityAdsHelper::ShowAd() { Tsrn::LogUtils::e(kShowFailed); }
void UnityAdsHelper::ShowAd(const std::string&) { Tsrn::LogUtils::e(kShowFailed); }
void UnityAdsHelper::ShowAd(const std::string&, const Tsrn::Action<>&) { Tsrn::LogUtils::e(kShowFailed); }
// No callback runs in any ShowAd overload, not even the one for failure; a caller that waits for
// one would wait forever.
void UnityAdsHelper::ShowAd(const std::string&, const Tsrn::Action<>&, const Tsrn::Action<>&) {
    Tsrn::LogUtils::e(kShowFailed);
}
void UnityAdsHelper::ShowAd(const std::string&, const Tsrn::Action<>&, const Tsrn::Action<>&, const Tsrn::Action<>&) {
    Tsrn::LogUtils::e(kShowFailed);
}
void UnityAdsHelper::ShowAd(const std::string&, const Tsrn::Action<>&, const Tsrn::Action<>&, const Tsrn::Action<>&,
                            const Tsrn::Action<>&) {
    Tsrn::LogUtils::e(kShowFailed);
}
