/*
 * Answers questions about the device, the app and its network by asking the platform bridge once
 * and keeping the answer in static fields. Most getters share one pattern: return the kept value
 * if it is set, else ask, log a failure or keep the result. The field's start value (empty text, 0
 * or -1) marks "not asked yet", so the fallback of a failed query is normally not kept and the
 * next call asks again.
 */
#include "services/SystemUtil.h"

#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"

namespace {
void LogFailure(std::string_view operation, const std::string& message) {
    engine::Debug::LogError(std::string(operation) + " error " + message);
}
}  // namespace

std::string SystemUtil::GetPhoneBrand() {
    if (!_phone_brand.empty()) return _phone_brand;
    auto build = engine::GetDeviceBridge().Build();
    if (!build) {
        LogFailure("GetPhoneBrand", build.error());
        return _phone_brand;
    }
    // Only the brand is kept from the build record; the other build getters each ask the bridge
    // for themselves.
    _phone_brand = build.value().brand;
    return _phone_brand;
}

std::string SystemUtil::GetPhoneId() {
    if (!_phone_id.empty()) return _phone_id;
    auto build = engine::GetDeviceBridge().Build();
    if (!build) {
        LogFailure("GetPhoneId", build.error());
        // The fallback is returned but not kept, so a later call can still get the real id.
        return "unknown";
    }
    _phone_id = build.value().id;
    return _phone_id;
}

// 0 is both the "not asked yet" mark and the result of a failed query.
std::int32_t SystemUtil::GetPhoneSystemVerionCode() {
    if (_phone_system_version_code != 0) return _phone_system_version_code;
    auto build = engine::GetDeviceBridge().Build();
    if (!build) {
        LogFailure("GetPhoneSystemVerionCode", build.error());
        return 0;
    }
    _phone_system_version_code = build.value().sdkInt;
    return _phone_system_version_code;
}

std::string SystemUtil::GetPhoneSystemVerionName() {
    if (!_phone_system_version_name.empty()) return _phone_system_version_name;
    auto build = engine::GetDeviceBridge().Build();
    if (!build) {
        LogFailure("GetPhoneSystemVerionName", build.error());
        return _phone_system_version_name;
    }
    _phone_system_version_name = build.value().release;
    return _phone_system_version_name;
}

std::string SystemUtil::GetAppVersionName() { return engine::Application::version(); }

std::int32_t SystemUtil::GetAppVersionCode() {
    if (_app_version_code == 0) {
        auto package = engine::GetDeviceBridge().Package();
        if (package) {
            _app_version_code = package.value().versionCode;
        } else {
            LogFailure("GetAppVersionCode", package.error());
        }
    }
    // The lower limit applies to the returned value, not to the kept one: after a failure the
    // field is still 0, the caller gets 1, and the next call asks again.
    return _app_version_code < 1 ? 1 : _app_version_code;
}

// A failure gives an empty name, which StrategyParams then sends as "bid".
std::string SystemUtil::GetAppPackageName() {
    if (!_app_package_name.empty()) return _app_package_name;
    auto package = engine::GetDeviceBridge().Package();
    if (!package) {
        LogFailure("GetAppPackageName", package.error());
        return _app_package_name;
    }
    _app_package_name = package.value().packageName;
    return _app_package_name;
}

std::string SystemUtil::NetworkTypeLabel(int type) {
    switch (type) {
        case 1: return "GPRS";
        case 2: return "EDGE";
        case 3: return "UMTS";
        case 4: return "CDMA";
        case 5: return "EVDO0";
        case 6: return "EVDOA";
        case 7: return "1xRTT";
        case 8: return "HSUPA";
        case 9: return "HSUPA";
        case 10: return "HSPA";
        case 11: return "IDEN";
        case 12: return "EVDOB";
        case 13: return "LTE";
        case 14: return "EHRPD";
        case 15: return "HSPAP";
        case 16: return "GSM";
        default: return {};
    }
}

// A failed query is logged, while having no active network is not; both give an empty text, as
// does a type without a label. Once a label is found it stays for the process: after "LTE" for
// type 13, a later change of network is not noticed.
std::string SystemUtil::GetNetworkType() {
    if (!_network_type.empty()) return _network_type;
    auto active = engine::GetDeviceBridge().ActiveNetworkType();
    if (!active) {
        LogFailure("GetNetworkType", active.error());
        return _network_type;
    }
    if (active.value()) _network_type = NetworkTypeLabel(*active.value());
    return _network_type;
}

std::int32_t SystemUtil::GetDeviceType() {
    if (_device_type != -1) return _device_type;
    // Set before the query, so unlike the other getters a failure is kept too: the device counts
    // as a phone for the rest of the process and the bridge is not asked again.
    _device_type = 0;
    auto layout = engine::GetDeviceBridge().ScreenLayout();
    if (!layout) {
        LogFailure("GetDeviceType", layout.error());
        return 0;
    }
    // The layout value holds other bits besides the size; the mask leaves the size class alone, so
    // it can be compared by order.
    if ((layout.value() & engine::kScreenLayoutSizeMask) > engine::kScreenLayoutSizeNormal) _device_type = 1;
    return _device_type;
}

std::string SystemUtil::GetPhoneModel() {
    if (!_phone_model.empty()) return _phone_model;
    auto build = engine::GetDeviceBridge().Build();
    if (!build) {
        LogFailure("GetPhoneModel", build.error());
        return _phone_model;
    }
    _phone_model = build.value().model;
    return _phone_model;
}

// The joined text is kept, so a size that changes later, for example by rotation, does not show.
std::string SystemUtil::GetScreenSize() {
    if (!_screen_size.empty()) return _screen_size;
    auto size = engine::GetDeviceBridge().ScreenSize();
    if (!size) {
        LogFailure("GetScreenSize", size.error());
        return _screen_size;
    }
    _screen_size = engine::text::ToString(size.value().width) + "x" + engine::text::ToString(size.value().height);
    return _screen_size;
}

std::string SystemUtil::GetExternalFilesDir() {
    if (!_external_file_dir.empty()) return _external_file_dir;
    // The bridge has no external storage; the app's own data folder stands in for it.
    const std::string folder = engine::Application::persistentDataPath();
    // The trailing slash lets callers append a file name directly: "/data/app" becomes
    // "/data/app/". The fallback is kept like a real folder, so the path is looked up only once.
    _external_file_dir = folder.empty() ? "D://" : folder + "/";
    return _external_file_dir;
}

// A fixed answer; no permission or storage state is queried.
bool SystemUtil::canWriteExternalStorage() { return true; }
