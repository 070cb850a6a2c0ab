/*
 * Connects the offerwall SDK to the remote configuration and to the game's statistics. init()
 * registers for configuration changes and applies the current record; each applied record stores
 * the key and placement, starts the SDK and subscribes the free functions above the class code.
 * Those handlers find their way back through Instance(), load the icon once the SDK is up, ask for
 * rewards after a click or a closed space, and acknowledge the orders a notice lists. The stored
 * placementId is shared by the handlers and the icon and space calls.
 */
#include "ads/OkSpinManager.h"

#include "ads/AdUnitServices.h"
#include "ads/OkSpinRewardNotice.h"
#include "engine/log/Debug.h"
#include "engine/sdk/SimSideSdks.h"
#include "framework/runtime/Singleton.h"
#include "services/MinkrestThread.h"

namespace {

// The 27 handlers are free functions: subscribing them again at every start is ignored by the SDK.
void SdkInitSuccessEvent() {
    OkSpinManager& m = OkSpinManager::Instance();
    // The hook runs before the icon is requested, so it must not expect an icon yet.
    if (m.onInitSuccessEvent) m.onInitSuccessEvent();
    m.loadIcon();
}
void SdkInitFailedEvent(std::string) {}
void IconLoadSuccessEvent(std::string) {
    OkSpinManager& m = OkSpinManager::Instance();
    if (m.onIconLoadSuccessEvent) m.onIconLoadSuccessEvent();
}
// Asks again from the next frame, so a network that fails inside the call cannot recurse.
void IconLoadFailedEvent(std::string, std::string) {
    // The unary plus turns the lambda into a plain function pointer. It can capture nothing, so it
    // looks the manager up when it runs and uses the placementId of that moment.
    MinkrestThread::ExecuteUpdate(+[] { OkSpinManager::Instance().loadIcon(); });
}
void IconShowFailedEvent(std::string, std::string) {}
void IconClickedEvent(std::string) {
    // Counted under the same event name as OpenSpace, so the two ways in add up in one figure.
    AdUnitServices::Statisics("okspin_Btn", AdStatMap{});
    OkSpinManager::sdk().QuerySpaceRewards(OkSpinManager::Instance().placementId);
}
// Handlers with an empty body are subscribed like the rest; their events arrive and change
// nothing.
void InteractiveOpenEvent(std::string) {}
void InteractiveOpenFailedEvent(std::string, std::string) {}
void InteractiveCloseEvent(std::string) {}
void OfferWallOpenEvent(std::string) {}
void OfferWallOpenFailedEvent(std::string, std::string) {}
void OfferWallCloseEvent(std::string) {}
void GSpaceOpenEvent(std::string) {}
void GSpaceOpenFailedEvent(std::string, std::string) {}
void GSpaceCloseEvent(std::string) { OkSpinManager::sdk().QuerySpaceRewards(OkSpinManager::Instance().placementId); }
void UserInteractionEvent(std::string, std::string) {}
void GetRewardEvent(std::string) {}
void GetRewardErrorEvent(std::string) {}
void PayoutEvent(std::int32_t) {}
void PayoutErrorEvent(std::string) {}
// Any method gets {"code":0}: harmless while no method does anything.
void ExecuteJsMethodEvent(std::string method, std::string) { OkSpinManager::sdk().SetJsResult(method, R"({"code":0})"); }
void PubTaskNotifySuccessEvent(std::string) {}
void PubTaskNotifyErrorEvent(std::string, std::string) {}
void GetGSRewardsEvent(std::string notice) {
    OkSpinManager& m = OkSpinManager::Instance();
    // The hook receives the raw text before it is parsed, so it also sees notices that are
    // rejected below.
    if (m.onGetGSRewardsEvent) m.onGetGSRewardsEvent(notice);
    const auto orders = OkSpinRewardNotice::ReadOrderIds(notice);
    // Only nullopt stops here. An empty order list is a valid result and goes on to NotifyPayout
    // with no ids.
    if (!orders) {
        engine::Debug::LogWarning("OkSpin: a reward notice did not read as an order list; not acknowledged");
        return;
    }
    // Acknowledged as paid out; no game balance changes (the offerwall's own server may pay).
    OkSpinManager::sdk().NotifyPayout(*orders);
}
void GetGSRewardsErrorEvent(std::string) {}
void GSPubTaskPayoutSuccess() {}
void GSPubTaskPayoutError(std::string) {}

}  // namespace

OkSpinManager& OkSpinManager::Instance() { return Tsrn::Singleton<OkSpinManager>::Instance(); }

// Offerwall() must yield an SDK before any method that goes through here is called, as the pointer
// is dereferenced directly.
engine::sdk::OfferwallSdk& OkSpinManager::sdk() { return *engine::sdk::SideSdks::Offerwall(); }

std::int32_t OkSpinManager::getFunId() { return AdUnitServices::FunStrategyIdApp(); }

void OkSpinManager::init() {
    // A second init() adds no second listener and only applies the record again.
    if (!listening_) {
        listening_ = true;
        AdUnitServices::AddAppListener(getFunId(), [] { OkSpinManager::Instance().onUpdate(); });
    }
    updateStrategy();
}

void OkSpinManager::updateStrategy() {
    const std::optional<AppSwitchRecord> record = AdUnitServices::AppRecord(getFunId(), AdUnitServices::UserType());
    // With no record for this user type the earlier key, placement and switch stay in force and
    // the SDK is not started.
    if (!record) return;
    // The fields are replaced before initSdk(), because Init reads appKey and the success handler
    // loads the icon with placementId.
    isSwitch = record->okspinSwitch;
    appKey = record->okspinKey;
    placementId = record->okspinPlacement;
    initSdk();
}

void OkSpinManager::initSdk() {
    sdk().Init(appKey);
    InitEvents();
}

// Handlers are passed by address, so every start hands over the same pointers. A lambda with
// captures would not keep that identity.
void OkSpinManager::InitEvents() {
    engine::sdk::OfferwallEvents& e = sdk().events();
    e.SdkInitSuccessEvent.Add(&SdkInitSuccessEvent);
    e.SdkInitFailedEvent.Add(&SdkInitFailedEvent);
    e.IconLoadSuccessEvent.Add(&IconLoadSuccessEvent);
    e.IconLoadFailedEvent.Add(&IconLoadFailedEvent);
    e.IconShowFailedEvent.Add(&IconShowFailedEvent);
    e.IconClickedEvent.Add(&IconClickedEvent);
    e.InteractiveOpenEvent.Add(&InteractiveOpenEvent);
    e.InteractiveOpenFailedEvent.Add(&InteractiveOpenFailedEvent);
    e.InteractiveCloseEvent.Add(&InteractiveCloseEvent);
    e.OfferWallOpenEvent.Add(&OfferWallOpenEvent);
    e.OfferWallOpenFailedEvent.Add(&OfferWallOpenFailedEvent);
    e.OfferWallCloseEvent.Add(&OfferWallCloseEvent);
    e.GSpaceOpenEvent.Add(&GSpaceOpenEvent);
    e.GSpaceOpenFailedEvent.Add(&GSpaceOpenFailedEvent);
    e.GSpaceCloseEvent.Add(&GSpaceCloseEvent);
    e.UserInteractionEvent.Add(&UserInteractionEvent);
    e.GetRewardEvent.Add(&GetRewardEvent);
    e.GetRewardErrorEvent.Add(&GetRewardErrorEvent);
    e.PayoutEvent.Add(&PayoutEvent);
    e.PayoutErrorEvent.Add(&PayoutErrorEvent);
    e.ExecuteJsMethodEvent.Add(&ExecuteJsMethodEvent);
    e.PubTaskNotifySuccessEvent.Add(&PubTaskNotifySuccessEvent);
    e.PubTaskNotifyErrorEvent.Add(&PubTaskNotifyErrorEvent);
    e.GetGSRewardsEvent.Add(&GetGSRewardsEvent);
    e.GetGSRewardsErrorEvent.Add(&GetGSRewardsErrorEvent);
    e.GSPubTaskPayoutSuccess.Add(&GSPubTaskPayoutSuccess);
    e.GSPubTaskPayoutError.Add(&GSPubTaskPayoutError);
}

// The message and the statistic go out before the SDK is asked, so they count the attempt, not a
// space that really opened. Neither the switch nor isSpaceReady() is tested here; that is left to
// the caller.
void OkSpinManager::OpenSpace() {
    AdUnitServices::AddMessage(WebEntryShowMessage("okspin", AdConstant::OKSPIN, placementId));
    AdUnitServices::Statisics("okspin_Btn", AdStatMap{});
    sdk().OpenSpace(placementId);
}

bool OkSpinManager::isInit() { return sdk().IsInit(); }
// The placement is read at each call, so after a new record the icon and space calls address the
// new one.
void OkSpinManager::loadIcon() { sdk().LoadIcon(placementId); }
bool OkSpinManager::isIconReady() { return sdk().IsIconReady(placementId); }
void OkSpinManager::showIcon(float width, float height, float left, float top) {
    sdk().ShowIcon(placementId, width, height, left, top);
}
void OkSpinManager::hideIcon() { sdk().HideIcon(placementId); }
bool OkSpinManager::isSpaceReady() { return sdk().IsSpaceReady(placementId); }
