/*
 * Applies the app record's switch and placement id to the interactive-ads SDK. init registers one
 * listener and reads the record straight away; later notices arrive through onUpdate and take the
 * same updateStrategy path. Init success then loads the icon placement with whatever id is stored
 * at that moment.
 */
#include "ads/AppLuckManager.h"

#include "ads/AdUnitServices.h"
#include "engine/sdk/SimSideSdks.h"
#include "framework/runtime/Singleton.h"

AppLuckManager& AppLuckManager::Instance() { return Tsrn::Singleton<AppLuckManager>::Instance(); }

engine::sdk::InteractiveAdsSdk& AppLuckManager::sdk() { return *engine::sdk::SideSdks::Interactive(); }

std::int32_t AppLuckManager::getFunId() { return AdUnitServices::FunStrategyIdApp(); }

void AppLuckManager::init() {
    // The flag keeps a second init from adding another listener; the record is still read again.
    if (!listening_) {
        listening_ = true;
        AdUnitServices::AddAppListener(getFunId(), [] { AppLuckManager::Instance().onUpdate(); });
    }
    updateStrategy();
}

void AppLuckManager::OnInitSuccess() {
    const AppLuckManager& manager = Instance();
    sdk().LoadPlacement(manager.placementId.value_or(""), "icon", 200, 200);
}

void AppLuckManager::updateStrategy() {
    const std::optional<AppSwitchRecord> record = AdUnitServices::AppRecord(getFunId(), AdUnitServices::UserType());
    // Without a record the previous switch and id stay, and the SDK is not started.
    if (!record) return;
    isSwitch = record->appluckSwitch;
    placementId = record->appluckSk;
    // Hooked before Init, so a success reported from inside that call is not missed.
    sdk().AddInitSuccess(&AppLuckManager::OnInitSuccess);
    sdk().Init(placementId.value_or(""));
}

void AppLuckManager::ShowWeb() {
    AdUnitServices::AddMessage(WebEntryShowMessage("appluck", AdConstant::APPLUCK, placementId));
    AdUnitServices::Statisics("appluck_Btn", AdStatMap{});
    sdk().Open(placementId.value_or(""), 0);
}
