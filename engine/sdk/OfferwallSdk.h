#pragma once
// The offerwall SDK as the offerwall entry sees it: an entry icon and a space of tasks and rewards for a placement,
// reward notices the app acknowledges, script methods whose results the app sets, and 27 callbacks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/SdkCallback.h"

namespace engine::sdk {

struct OfferwallEvents {
    SdkCallback<> SdkInitSuccessEvent;
    SdkCallback<std::string> SdkInitFailedEvent;
    SdkCallback<std::string> IconLoadSuccessEvent;
    SdkCallback<std::string, std::string> IconLoadFailedEvent;
    SdkCallback<std::string, std::string> IconShowFailedEvent;
    SdkCallback<std::string> IconClickedEvent;
    SdkCallback<std::string> InteractiveOpenEvent;
    SdkCallback<std::string, std::string> InteractiveOpenFailedEvent;
    SdkCallback<std::string> InteractiveCloseEvent;
    SdkCallback<std::string> OfferWallOpenEvent;
    SdkCallback<std::string, std::string> OfferWallOpenFailedEvent;
    SdkCallback<std::string> OfferWallCloseEvent;
    SdkCallback<std::string> GSpaceOpenEvent;
    SdkCallback<std::string, std::string> GSpaceOpenFailedEvent;
    SdkCallback<std::string> GSpaceCloseEvent;
    SdkCallback<std::string, std::string> UserInteractionEvent;
    SdkCallback<std::string> GetRewardEvent;
    SdkCallback<std::string> GetRewardErrorEvent;
    SdkCallback<std::int32_t> PayoutEvent;
    SdkCallback<std::string> PayoutErrorEvent;
    SdkCallback<std::string, std::string> ExecuteJsMethodEvent;  // method name, parameters
    SdkCallback<std::string> PubTaskNotifySuccessEvent;
    SdkCallback<std::string, std::string> PubTaskNotifyErrorEvent;
    SdkCallback<std::string> GetGSRewardsEvent;  // the reward notice, as the offerwall's server sent it
    SdkCallback<std::string> GetGSRewardsErrorEvent;
    SdkCallback<> GSPubTaskPayoutSuccess;
    SdkCallback<std::string> GSPubTaskPayoutError;
};

class OfferwallSdk {
public:
    virtual ~OfferwallSdk() = default;
    // The key is never logged.
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsInit() const = 0;
    virtual void LoadIcon(const std::string& placement) = 0;
    virtual bool IsIconReady(const std::string& placement) const = 0;
    virtual void ShowIcon(const std::string& placement, float width, float height, float left, float top) = 0;
    virtual void HideIcon(const std::string& placement) = 0;
    virtual void OpenSpace(const std::string& placement) = 0;
    virtual bool IsSpaceReady(const std::string& placement) const = 0;
    virtual void QuerySpaceRewards(const std::string& placement) = 0;
    virtual void NotifyPayout(const std::vector<std::string>& orderIds) = 0;
    virtual void SetJsResult(const std::string& method, const std::string& resultJson) = 0;
    virtual OfferwallEvents& events() = 0;
};

}  // namespace engine::sdk
