#pragma once
// What a simulated SDK does, per network, read from a JSON settings file (the shipped resource "Settings/ad_networks";
// tests write their own). Each network's object may carry "formats" and "units" objects whose members override the
// network's values for one format ("rewarded", "interstitial", "rewarded_interstitial", "banner", "mrec",
// "app_open") or one unit id; the unit's wins over the format's. A file that does not read, or a value of the wrong
// kind, gives an error line and the built-in values.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/SimHub.h"

namespace engine::sdk {

enum class ImpressionOrder { DisplayedThenPaid, PaidThenDisplayed, NoPaid };
// What the viewer of a shown ad does where no person is at the screen. Person waits for a close by hand (a window,
// or a test's control).
enum class Viewer { Watch, CloseEarly, Click, NeverClose, Person };
enum class StartBehaviour { Ok, Fails, Late, Never };

struct FillingNetwork {
    std::string name;
    std::string placement;
    double weight = 1.0;
    double ecpmMin = 1.0;  // per thousand impressions
    double ecpmMax = 1.0;
};

struct SimProfile {
    double fillRate = 0.9;
    // Load latency: log-normal around the median (ms) with the spread (sigma of the log), clamped.
    double latencyMedianMs = 800.0;
    double latencySpread = 0.5;
    double latencyMinMs = 100.0;
    double latencyMaxMs = 5000.0;
    double showFailRate = 0.0;
    double notReadyRate = 0.0;
    std::vector<FillingNetwork> fillers;
    std::string currencyCode = "USD";
    std::int64_t paidMin = 1000;  // millionths of the currency, the app-open network
    std::int64_t paidMax = 5000;
    ImpressionOrder order = ImpressionOrder::DisplayedThenPaid;
    Viewer viewer = Viewer::Watch;
    double clickRate = 0.0;           // besides Viewer::Click
    std::int64_t countdownMs = 15000;  // rewarded: the Close button waits for it
    std::int64_t closeDelayMs = 3000;  // interstitial and app-open
    std::int64_t refreshMs = 30000;    // views
    double refreshFailRate = 0.0;
    StartBehaviour start = StartBehaviour::Ok;
    std::int64_t startDelayMs = 300;
    // Hostile answers of a load: late (past the 60-s time-out), twice (again within twiceGapMs) or never.
    double lateRate = 0.0;
    double twiceRate = 0.0;
    double neverRate = 0.0;
    std::int64_t twiceGapMs = 50;
    // Hostile closes of a show.
    double closeTwiceRate = 0.0;
    CallbackThread thread = CallbackThread::Main;
};

// The profiles of one settings file.
class SimProfiles {
public:
    // Built-in profiles of the six stand-ins, seed 0 (from the clock).
    static SimProfiles BuiltIn();
    // The text of a settings file; on an error, a clear line and the built-in profiles.
    static SimProfiles Parse(std::string_view text, std::string_view source);
    // The shipped resource; the built-in profiles when it is missing or does not read.
    static SimProfiles LoadShipped();

    // The profile of a network for a format and unit id, with its overrides applied.
    SimProfile For(const std::string& network, std::string_view format = {}, const std::string& unitId = {}) const;
    // The seed of a network's generator: the file's seed mixed with the name; a file seed of 0 takes the clock.
    std::uint64_t SeedFor(const std::string& network) const;
    std::uint64_t seed() const { return seed_; }
    bool builtIn() const { return builtIn_; }

private:
    std::uint64_t seed_ = 0;
    nlohmann::ordered_json networks_ = nlohmann::ordered_json::object();
    bool builtIn_ = false;
};

}  // namespace engine::sdk
