#include "services/MinkrestManager.h"

#include <algorithm>

#include "ads/AdStartupHooks.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "framework/runtime/LogUtils.h"
#include "services/BuyUserManager.h"
#include "services/MinkrestScript.h"
#include "services/MinkrestThread.h"
#include "services/SpUtils.h"
#include "services/StatisticsUserPropertyTmpManager.h"
#include "services/StatisticsUtils.h"
#include "services/StrategyManager.h"
#include "services/StrategySdk.h"
#include "services/SystemUtil.h"
#include "services/UploadHooks.h"
#include "state/TimeConstant.h"
#include "state/TimeUtils.h"

MinkrestManager::MinkrestManager()
    : appVersionCode(SystemUtil::GetAppVersionCode()),
      appVersionName(SystemUtil::GetAppVersionName()),
      appPackageName(SystemUtil::GetAppPackageName()) {
    saveBootTime();
}

void MinkrestManager::setup() {
    MinkrestScript* script = MinkrestScript::Get();
    if (script == nullptr) {
        engine::Debug::LogError("MinkrestManager.setup: the SDK host has not started");
        return;
    }
    const std::string appKey = script->StrategyId;
    sDebug = script->LogEnabled;
    Tsrn::LogUtils::EnableLog(sDebug);
    StatisticsUtils::sDebug = sDebug;
    StatisticsUtils::init();
    checkUserType();
    StatisticsUtils::Properties startup;
    startup.insert_or_assign("if_first", isNewUser());
    StatisticsUtils::statisics("startup", startup);
    BuyUserManager::getInstance().init(sDebug);
    StrategySdk::GetInstance().setUtmSource(BuyUserManager::getInstance().channel);
    StrategySdk::GetInstance().initSdk(script->AppUrl + "/" + script->StrategyResProxy);
    if (StrategyManager* strategies = StrategyManager::Instance()) strategies->init(appKey, {});
    AdStartupHooks::Call(AdStartupHooks::adUnitPriorityInit, script->AppUrl + "/" + script->AdUnitPriorityProxy);
    if (engine::GameObject* host = MinkrestScript::game.Get()) AdStartupHooks::Call(AdStartupHooks::unityAdsHelper, *host);
    AdStartupHooks::Call(AdStartupHooks::maxAdsHelper);
    AdStartupHooks::Call(AdStartupHooks::ironSourceAdHelper);
    UploadHooks::Call(UploadHooks::uploadInit, appPackageName, std::string(), appVersionName, sDebug);
    TimeUtils::getNetNowTime();
    MinkrestThread::Instance();
    script->OnlineTables.push_back("key_user");
    UploadHooks::Call(UploadHooks::onlineTableInit);
    UploadHooks::Call(UploadHooks::keyUserInit);
    AdStartupHooks::Call(AdStartupHooks::okSpinInit);
    AdStartupHooks::Call(AdStartupHooks::appLuckInit);
}

void MinkrestManager::checkUserType() {
    using engine::text::ToString;
    mUserType = UserUpdateStyle::OldUser;
    const std::string versionKey = KEY_INSTALL_TIME + "_" + ToString(appVersionCode);
    mLastInstallTimeInCurrentVersion = SpUtils::get(versionKey, std::int64_t{0});
    if (mLastInstallTimeInCurrentVersion == 0) {
        mUserType = UserUpdateStyle::updateUser;
        mLastInstallTimeInCurrentVersion = TimeUtils::CurrentTimeMillis();
        SpUtils::set(versionKey, mLastInstallTimeInCurrentVersion);
    }
    mFirstInstallTime = SpUtils::get(KEY_INSTALL_TIME, std::int64_t{0});
    if (mFirstInstallTime == 0) {
        // One listing instead of a read per version code: the lowest older version with a non-zero time.
        std::optional<std::int32_t> lowest;
        std::int64_t found = 0;
        const std::string prefix = KEY_INSTALL_TIME + "_";
        for (const std::string& key : engine::Prefs::KeysWithPrefix(prefix)) {
            const std::string digits = key.substr(prefix.size());
            const std::optional<std::int32_t> v = engine::text::ParseInt32(digits);
            if (!v || *v < 0 || ToString(*v) != digits || *v >= appVersionCode) continue;
            if (lowest && *v >= *lowest) continue;
            const std::int64_t time = SpUtils::get(key, std::int64_t{0});
            if (time == 0) continue;
            lowest = v;
            found = time;
        }
        if (found != 0) {
            mFirstInstallTime = found;
            SpUtils::set(KEY_INSTALL_TIME, found);
        }
    }
    if (mFirstInstallTime == 0) {
        mUserType = UserUpdateStyle::newUser;
        mFirstInstallTime = TimeUtils::CurrentTimeMillis();
        SpUtils::set(KEY_INSTALL_TIME, mFirstInstallTime);
        SpUtils::set(SP_KEY_LAST_RELATIVELY_BOOT_TIME, TimeUtils::elapsedRealtime());
    }
    // The local date and time of the instant itself, in whole seconds (its own zone offset, not 1970's).
    const std::int64_t wholeSecondsMs = mFirstInstallTime / 1000 * 1000;
    const engine::DateTime local = engine::DateTime::FromUnixTimeMilliseconds(
        wholeSecondsMs + TimeUtils::getOffset(wholeSecondsMs), engine::DateTimeKind::Local);
    StatisticsUtils::Properties firstOpen;
    firstOpen.insert_or_assign("first_open_dt", local);
    StatisticsUserPropertyTmpManager::Instance().addUserPropertyOnce(firstOpen);
}

void MinkrestManager::saveBootTime() {
    std::int64_t total = SpUtils::get(SP_KEY_SYSTEM_RUN_TIME, std::int64_t{0});
    const std::int64_t last = SpUtils::get(SP_KEY_LAST_RELATIVELY_BOOT_TIME, std::int64_t{0});
    const std::int64_t now = TimeUtils::elapsedRealtime();
    if (last != 0 && now - last >= 0) total += now - last;
    if (last != 0) SpUtils::set(SP_KEY_SYSTEM_RUN_TIME, total);
    SpUtils::set(SP_KEY_LAST_RELATIVELY_BOOT_TIME, now);
    Tsrn::LogUtils::d("save system run time: " + engine::text::ToString(total));
}

bool MinkrestManager::isSatisfyDelayed(std::int64_t time) {
    saveBootTime();
    return time < SpUtils::get(SP_KEY_SYSTEM_RUN_TIME, std::int64_t{0});
}

std::int64_t MinkrestManager::getSatisfyDelayed(std::int64_t time) {
    saveBootTime();
    return std::max<std::int64_t>(time - SpUtils::get(SP_KEY_SYSTEM_RUN_TIME, std::int64_t{0}), 0);
}

bool MinkrestManager::checkEnterAppTime() const {
    const std::int64_t distance = TimeUtils::CurrentTimeMillis() - mEnterAppTime;
    return (distance < 0 ? -distance : distance) < 2 * TimeConstant::ONE_SEC;
}

std::string MinkrestManager::getAppVersionName() const { return SystemUtil::GetAppVersionName(); }
std::int32_t MinkrestManager::getAppVersionCode() const { return SystemUtil::GetAppVersionCode(); }
bool MinkrestManager::isDebug() const { return engine::Debug::isDebugBuild(); }
