#include "ads/AdSdkStartup.h"

#include "ads/AppLuckManager.h"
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
