#pragma once
// The strategy service's address, the install time and the install channel (utm source). Main thread only.
#include <cstdint>
#include <string>

#include "framework/runtime/Singleton.h"
#include "services/StrategyListener.h"

class StrategySdk {
public:
    std::string mServerUrl;
    bool mInited = false;
    inline static bool sIsOpenDebug = false;

    static StrategySdk& GetInstance() { return Tsrn::Singleton<StrategySdk>::Instance(); }

    // Once per process: keeps the URL, stores the install time (network time when known, else when it arrives) and
    // the first run's version code.
    void initSdk(std::string serverUrl);
    void loadStrategyCfg(StrategyCfg cfg);
    std::string getUtmSource() const;
    void setUtmSource(const std::string& utmSource);
    std::int64_t getInstallTime() const;
    void saveInstallTime(std::int64_t installTime);
    void setStrategyPeriodTime(std::int64_t periodTime);
    const std::string& getServerUrl() const { return mServerUrl; }
    std::string getVersionName() const;
    std::int64_t getNetTime() const;
    static void setDebugMode(bool on) { sIsOpenDebug = on; }
    static bool isOpenDebug() { return sIsOpenDebug; }
    // The stored install-referrer texts; nothing in the game reads them.
    std::string getUtmSourceReceiver() const;
    std::string getUtmMediumReceiver() const;
    std::string getUtmTermReceiver() const;
    std::string getUtmContentReceiver() const;
    std::string getUtmCampaignReceiver() const;
    std::string getGclidReceiver() const;
    std::string getInstallReferrer() const;
};
