/*
 * Starts the ad helpers by asking for their shared instances, either at once or through callables
 * stored in AdStartupHooks to be run later. The same helper and init calls appear in both forms,
 * so a change to one start-up call belongs in both places.
 */
#include "ads/AdSdkStartup.h"

#include "ads/AdStartupHooks.h"
#include "ads/AppLuckManager.h"
#include "ads/FacebookManager.h"
#include "ads/IronSourceAdHelper.h"
#include "ads/MaxAdsHelper.h"
#include "ads/OkSpinManager.h"
#include "ads/UnityAdsHelper.h"

void AdSdkStartup::StartNetworks() {
    UnityAdsHelper::Instance();
    MaxAdsHelper::Instance();
    IronSourceAdHelper::Instance();
}

void AdSdkStartup::StartEntries() {
    OkSpinManager::Instance().init();
    AppLuckManager::Instance().init();
}

// Starts nothing itself; a second call just replaces each callable with an equal one.
void AdSdkStartup::InstallHooks() {
    AdStartupHooks::unityAdsHelper = [](engine::GameObject&) { UnityAdsHelper::Instance(); };
    AdStartupHooks::maxAdsHelper = [] { MaxAdsHelper::Instance(); };
    AdStartupHooks::ironSourceAdHelper = [] { IronSourceAdHelper::Instance(); };
    AdStartupHooks::okSpinInit = [] { OkSpinManager::Instance().init(); };
    AdStartupHooks::appLuckInit = [] { AppLuckManager::Instance().init(); };
    AdStartupHooks::facebookAwake = [] { FacebookManager::Instance().Awake(); };
    AdStartupHooks::facebookOnApplicationPause = [](bool paused) {
        FacebookManager::Instance().OnApplicationPause(paused);
    };
}
