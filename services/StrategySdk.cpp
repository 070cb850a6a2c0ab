/*
 * Passes strategy requests on to LoadStrategyTask and keeps the install facts they draw on. Apart
 * from the URL and the flags, the values live in SpUtils, so they outlast the process and each
 * getter reads them afresh. initSdk() records the install time and first version, which
 * StrategyParams later turns into the install day and the updated-app mark.
 */
#include "services/StrategySdk.h"

#include "services/LoadStrategyTask.h"
#include "services/MinkrestManager.h"
#include "services/SpUtils.h"
#include "services/SystemUtil.h"
#include "state/TimeUtils.h"

void StrategySdk::initSdk(std::string serverUrl) {
    if (mInited) return;
    mInited = true;
    mServerUrl = std::move(serverUrl);
    if (getInstallTime() == 0) {
        // A result of 0 means network time is not known yet, and the listener brings it later. It
        // checks the stored time again because StrategyParams::InstallDay() may have saved one in
        // the meantime, and the first saved time must stand.
        const std::int64_t now = TimeUtils::getNetNowTime(TimeUtils::NetTimeListener([](std::int64_t time) {
            if (time != 0 && StrategySdk::GetInstance().getInstallTime() == 0) {
                StrategySdk::GetInstance().saveInstallTime(time);
            }
        }));
        if (now != 0) saveInstallTime(now);
    }
    // Written only while nothing is stored, so the value survives app updates and can be compared
    // with the running version code.
    if (SpUtils::get(SpUtils::SP_KEY_APP_PREVIOUS_VERSION, std::int32_t{0}) == 0) {
        SpUtils::set(SpUtils::SP_KEY_APP_PREVIOUS_VERSION, SystemUtil::GetAppVersionCode());
    }
}

void StrategySdk::loadStrategyCfg(StrategyCfg cfg) {
    // Read at the moment of the request, so a source that was set after start-up is included.
    cfg.utmSource = getUtmSource();
    LoadStrategyTask::Run(std::move(cfg));
}

std::string StrategySdk::getUtmSource() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_UTM_SOURCE, ""); }
void StrategySdk::setUtmSource(const std::string& utmSource) { SpUtils::set(SpUtils::SP_KEY_INSTALL_UTM_SOURCE, utmSource); }
std::int64_t StrategySdk::getInstallTime() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_TIME, std::int64_t{0}); }
void StrategySdk::saveInstallTime(std::int64_t installTime) { SpUtils::set(SpUtils::SP_KEY_INSTALL_TIME, installTime); }
// The period is shared by the whole task class, not carried in each request's settings.
void StrategySdk::setStrategyPeriodTime(std::int64_t periodTime) { LoadStrategyTask::PERIOD_TIME = periodTime; }
std::string StrategySdk::getVersionName() const { return MinkrestManager::GetInstance().getAppVersionName(); }
std::int64_t StrategySdk::getNetTime() const { return TimeUtils::CurrentTimeMillis(); }
std::string StrategySdk::getUtmSourceReceiver() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_UTM_SOURCE_RECEIVER, ""); }
std::string StrategySdk::getUtmMediumReceiver() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_UTM_MEDIUM_RECEIVER, ""); }
std::string StrategySdk::getUtmTermReceiver() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_UTM_TERM_RECEIVER, ""); }
std::string StrategySdk::getUtmContentReceiver() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_UTM_CONTENT_RECEIVER, ""); }
std::string StrategySdk::getUtmCampaignReceiver() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_UTM_CAMPAIGN_RECEIVER, ""); }
std::string StrategySdk::getGclidReceiver() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_GCLID_RECEIVER, ""); }
std::string StrategySdk::getInstallReferrer() const { return SpUtils::get(SpUtils::SP_KEY_INSTALL_REFERRER, ""); }
