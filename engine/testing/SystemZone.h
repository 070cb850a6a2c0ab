#pragma once
// For one test: the system clock with the named zone's rules (TZ), the previous zone and clock put back afterwards.
// Reports whether the zone data is installed, so a test can skip where it is not.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/DeviceClock.h"

namespace engine::testing {

class SystemZone {
public:
    explicit SystemZone(const std::string& zone)
        : installed_(std::filesystem::exists("/usr/share/zoneinfo/" + zone)) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        SetDeviceClock(nullptr);
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~SystemZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        SetDeviceClock(nullptr);
    }
    SystemZone(const SystemZone&) = delete;
    SystemZone& operator=(const SystemZone&) = delete;

    bool installed() const { return installed_; }

private:
    bool installed_;
    std::optional<std::string> previous_;
};

}  // namespace engine::testing
