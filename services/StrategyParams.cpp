/*
 * Turns one request's settings, together with device, install and user facts, into the parameters
 * sent to the strategy service.
 */
#include "services/StrategyParams.h"

#include "engine/text/NumberFormat.h"
#include "services/BuyUserManager.h"
#include "services/IdTool.h"
#include "services/SpUtils.h"
#include "services/StrategySdk.h"
#include "services/SystemUtil.h"
#include "state/TimeUtils.h"

// Prefers network time to the device clock, where 0 means it is not known yet. Whole days are
// compared, not hours: installed on day 100 and asked on day 102 gives 3, and any time on the
// install day gives 1.
std::int64_t StrategyParams::InstallDay() {
    const std::int64_t netNow = TimeUtils::getNetNowTime();
    const std::int64_t now = netNow != 0 ? netNow : TimeUtils::CurrentTimeMillis();
    const std::int64_t installed = StrategySdk::GetInstance().getInstallTime();
    if (installed == 0) {
        StrategySdk::GetInstance().saveInstallTime(now);
        return 1;
    }
    return TimeUtils::toDay(now) - TimeUtils::toDay(installed) + 1;
}

ReqParams StrategyParams::getParams() {
    std::string ids;
    // Ids 124 and 130 become "124,130"; an empty list gives an empty text.
    for (std::int32_t id : mCfg.mFunIds) {
        if (!ids.empty()) ids += ',';
        ids += engine::text::ToString(id);
    }
    const std::int32_t versionCode = SystemUtil::GetAppVersionCode();
    const std::int32_t firstVersion = SpUtils::get(SpUtils::SP_KEY_APP_PREVIOUS_VERSION, std::int32_t{0});
    ReqParams params;
    params.insert_or_assign("bid", SystemUtil::GetAppPackageName());
    params.insert_or_assign("a", std::int64_t{0});
    params.insert_or_assign("stgid", ids);
    params.insert_or_assign("stgkey", mCfg.mAppkey);
    params.insert_or_assign("vsc", std::int64_t{versionCode});
    params.insert_or_assign("country", BuyUserManager::getInstance().country);
    params.insert_or_assign("channel", SpUtils::get(SpUtils::SP_KEY_INSTALL_UTM_SOURCE, ""));
    params.insert_or_assign("b", std::int64_t{mCfg.mEntranceId});
    params.insert_or_assign("insd", InstallDay());
    // 1 for an app updated since its first recorded version, 2 otherwise: 5 stored and 7 running
    // gives 1, while 7 and 7, or nothing stored, gives 2.
    params.insert_or_assign("c", std::int64_t{firstVersion > 0 && firstVersion < versionCode ? 1 : 2});
    params.insert_or_assign("uid", IdTool::GetDeviceCode());
    params.insert_or_assign("d", std::int64_t{mCfg.mIsOpenedStats ? 1 : 0});
    params.insert_or_assign("e", std::int64_t{PVERSION});
    return params;
}
