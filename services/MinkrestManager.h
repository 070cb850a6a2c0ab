#pragma once
// The SDK set-up and the install accounting. One instance per process (Singleton); its construction reads the app's
// version and package and saves the boot time. Main thread only.
//
// setup(), in order: 1 app key and logging switches; 2 analytics start; 3 checkUserType; 4 "startup"; 5 attribution;
// 6 the strategy client's utm source; 7 its server URL; 8 the first forced strategy request; 9 the ad priority list;
// 10 the ad networks; 11 the upload pipeline; 12 the first network-time fetch; 13 the dispatcher; 14 the online tables
// (with "key_user"); 15 key-user detection; 16 the offerwall and interactive-ads entries.
#include <cstdint>
#include <string>

#include "framework/runtime/Singleton.h"

class MinkrestManager {
public:
    enum class UserUpdateStyle : std::int32_t { newUser = 0, updateUser = 1, OldUser = 2 };

    inline static const std::string SP_KEY_LAST_RELATIVELY_BOOT_TIME = "C_l_r_b_t";
    inline static const std::string SP_KEY_SYSTEM_RUN_TIME = "C_S_R_T";
    inline static const std::string KEY_INSTALL_TIME = "APP_FIRST_INSTALL";

    std::int64_t mFirstInstallTime = 0;
    std::int64_t mLastInstallTimeInCurrentVersion = 0;
    std::int32_t appVersionCode = 0;
    std::string appVersionName;
    std::string appPackageName;
    std::int64_t mEnterAppTime = 0;
    bool mWallpaperEnable = false;
    std::int32_t mNavigationBarHeight = 0;
    UserUpdateStyle mUserType = UserUpdateStyle::OldUser;
    bool sDebug = false;
    bool isVisible = false;

    MinkrestManager();
    static MinkrestManager& GetInstance() { return Tsrn::Singleton<MinkrestManager>::Instance(); }

    void setup();
    void checkUserType();
    void saveBootTime();
    bool isSatisfyDelayed(std::int64_t time);
    std::int64_t getSatisfyDelayed(std::int64_t time);
    bool checkEnterAppTime() const;
    void setEnterAppTime(std::int64_t ms) { mEnterAppTime = ms; }

    UserUpdateStyle getUserType() const { return mUserType; }
    std::int64_t getFirstInstallTime() const { return mFirstInstallTime; }
    std::int64_t getLastInstallTime() const { return mLastInstallTimeInCurrentVersion; }
    std::string getAppVersionName() const;
    std::int32_t getAppVersionCode() const;
    bool isDebug() const;
    void setWallpaperEnable(bool enable) { mWallpaperEnable = enable; }
    bool isWallpaperEnable() const { return mWallpaperEnable; }
    std::int32_t getNavigationBarHeight() const { return mNavigationBarHeight; }
    void setNavigationBarHeight(std::int32_t height) { mNavigationBarHeight = height; }
    void checkAutoRefresh() {}

    bool isNewUser() const { return mUserType == UserUpdateStyle::newUser; }
};
