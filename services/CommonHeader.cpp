/*
 * Gathers device, app and settings values into one ordered table of request parameters. The table
 * is filled in a local map and moved into static storage at the end, so callers get a reference
 * that stays valid for the life of the process.
 */
#include "services/CommonHeader.h"

#include "engine/text/NumberFormat.h"
#include "services/IdTool.h"
#include "services/MinkrestManager.h"
#include "services/MinkrestScript.h"
#include "services/SystemUtil.h"
#include "services/Utils.h"
#include "state/TimeUtils.h"

namespace {

// Changes ASCII letters alone, whatever the locale; bytes of multi-byte UTF-8 characters pass
// through as they are.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

const CommonHeader::Map& CommonHeader::getCommonHeader() {
    // Once built, nothing is read again: a network type or country that changes later does not
    // show. If MinkrestScript is absent on the first call, the app key stays empty too.
    if (commonHeader) return *commonHeader;
    using engine::text::ToString;
    Map map;
    const MinkrestScript* script = MinkrestScript::Get();
    map.insert_or_assign(PARAM_PVERSION, ToString(std::int32_t{P_VERSION}));
    map.insert_or_assign(PARAM_REQUEST_ID, ToString(TimeUtils::CurrentTimeMillis()));
    map.insert_or_assign(PARAM_APPKEY, script != nullptr ? script->StrategyId : std::string());
    // The key is kept with no value, which differs from the empty strings given to entries such as
    // PARAM_RAM.
    map.insert_or_assign(PARAM_CHANNEL, std::nullopt);
    map.insert_or_assign(PARAM_ADV_ID, IdTool::GetAndroidID());
    map.insert_or_assign(PARAM_AID, IdTool::GetAndroidID());
    map.insert_or_assign(PARAM_LOCAL, Utils::GetCountry());
    // Language "EN" with country "US" gives "en_us", while PARAM_LOCAL above keeps the country's
    // own case.
    map.insert_or_assign(PARAM_LANG, Lower(Utils::GetLauguage()) + "_" + Lower(Utils::GetCountry()));
    map.insert_or_assign(PARAM_SYS_NAME, SystemUtil::GetPhoneSystemVerionName());
    map.insert_or_assign(PARAM_SYS_CODE, ToString(SystemUtil::GetPhoneSystemVerionCode()));
    map.insert_or_assign(PARAM_CVERSION, ToString(SystemUtil::GetAppVersionCode()));
    map.insert_or_assign(PARAM_CVNAME, SystemUtil::GetAppVersionName());
    map.insert_or_assign(PARAM_PKG_NAME, MinkrestManager::GetInstance().appPackageName);
    map.insert_or_assign(PARAM_SDK_NAME, std::string("Velmorine"));
    map.insert_or_assign(PARAM_SDK_CODE, std::string("3.1.5"));
    map.insert_or_assign(PARAM_NET_TYPE, SystemUtil::GetNetworkType());
    map.insert_or_assign(PARAM_RAM, std::string());
    map.insert_or_assign(PARAM_IS_TABLET, ToString(SystemUtil::GetDeviceType()));
    map.insert_or_assign(PARAM_OPERATOR, std::string());
    map.insert_or_assign(PARAM_ROM, std::string());
    map.insert_or_assign(PARAM_CPU, std::string());
    map.insert_or_assign(PARAM_MODE, std::string());
    // Stored last, so an exception from a getter leaves nothing half built and the next call
    // starts over.
    commonHeader = std::move(map);
    return *commonHeader;
}
