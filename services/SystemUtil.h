#pragma once
// Build, app and network facts of the device, asked through the device bridge and cached for the process after the
// first success. A failing query logs the operation's name, "error" and the platform's message, and gives the
// fallback: nothing here fails toward the caller. Main thread only.
#include <cstdint>
#include <string>

class SystemUtil {
public:
    inline static std::string _phone_brand;
    inline static std::string _phone_id;
    inline static std::string _phone_model;
    inline static std::int32_t _phone_system_version_code = 0;
    inline static std::string _phone_system_version_name;
    inline static std::int32_t _app_version_code = 0;
    inline static std::string _app_package_name;
    inline static std::string _network_type;
    inline static std::string _screen_size;
    inline static std::int32_t _device_type = -1;  // -1: not asked yet
    inline static std::string _external_file_dir;

    static std::string GetPhoneBrand();
    static std::string GetPhoneId();  // "unknown" when the platform fails
    static std::int32_t GetPhoneSystemVerionCode();
    static std::string GetPhoneSystemVerionName();
    static std::string GetAppVersionName();  // not cached
    static std::int32_t GetAppVersionCode();  // never below 1
    static std::string GetAppPackageName();
    // Label of the active network's type number; empty (and asked again next time) without one.
    static std::string GetNetworkType();
    // 1 tablet (large or extra-large screen), 0 phone or unknown.
    static std::int32_t GetDeviceType();

    // Not used by the game itself.
    static std::string GetPhoneModel();
    static std::string GetScreenSize();  // "1080x1920"
    static std::string GetExternalFilesDir();  // the app's data folder + "/", "D://" when it has none
    static bool canWriteExternalStorage();

    // The label for a network type number (empty for numbers without one).
    static std::string NetworkTypeLabel(int type);
};
