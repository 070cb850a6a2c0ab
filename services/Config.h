#pragma once
// The base of every strategy record: the fields every configuration object may carry. Each member is read on its own;
// a missing or unreadable one leaves its field at the default.
#include <cstdint>
#include <string>

#include "engine/json/Json.h"

class Config {
public:
    inline static const std::string sCitySeparator = ";";

    std::int32_t mConfigId = 0;
    std::string mZoneCode;  // the strategy item's zone code, set after parsing
    std::int32_t installDayMin = 0;
    std::int32_t installDayMax = 0;
    std::string timeMin;
    std::string timeMax;
    std::string cityIn;
    std::string cityNotIn;

    virtual ~Config() = default;
    // May throw on a malformed record; the strategy bean catches and drops the item.
    virtual void analysis(const engine::json::Json& jsonObject);

    std::int32_t getConfigId() const { return mConfigId; }
    const std::string& getZoneCode() const { return mZoneCode; }
    std::int32_t getInstallDayMin() const { return installDayMin; }
    std::int32_t getInstallDayMax() const { return installDayMax; }
    const std::string& getTimeMin() const { return timeMin; }
    const std::string& getTimeMax() const { return timeMax; }
    const std::string& getCityIn() const { return cityIn; }
    const std::string& getCityNotIn() const { return cityNotIn; }
};
