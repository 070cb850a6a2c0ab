#pragma once
// AdFixture with simulated networks of fixed behaviour: every load fills after 500 ms, no show fails, nobody closes a
// shown ad (the test does, by call), every answer on the main thread except the app-open network's (a worker, in
// the deterministic mode). Rows override networks through Install.
#include <string>

#include "ads/AdUnitServices.h"
#include "engine/sdk/SimAdNetwork.h"
#include "engine/sdk/SimSideSdks.h"
#include "engine/testing/SimAdControl.h"
#include "tests/ads/AdFixture.h"

namespace adtest {

inline const char* kTestProfiles = R"({
  "seed": 7,
  "networks": {
    "mediation": {"fill_rate": 1, "latency": {"median_ms": 500, "spread": 0, "min_ms": 500, "max_ms": 500},
                  "viewer": "person", "refresh_ms": 0,
                  "fillers": [{"name": "AdMob", "placement": "pl-admob", "weight": 1, "ecpm_min": 4, "ecpm_max": 4}]},
    "second_network": {"fill_rate": 1, "latency": {"median_ms": 500, "spread": 0, "min_ms": 500, "max_ms": 500},
                       "viewer": "person",
                       "fillers": [{"name": "ironSource", "placement": "pl-is", "weight": 1, "ecpm_min": 2, "ecpm_max": 2}]},
    "app_open": {"fill_rate": 1, "latency": {"median_ms": 500, "spread": 0, "min_ms": 500, "max_ms": 500},
                 "viewer": "person", "thread": "worker", "paid_min": 1500, "paid_max": 1500},
    "offerwall": {"fill_rate": 1, "latency": {"median_ms": 250, "spread": 0, "min_ms": 250, "max_ms": 250},
                  "viewer": "person"},
    "interactive": {"start_delay_ms": 250, "viewer": "person", "countdown_ms": 15000},
    "social": {"start_delay_ms": 250}
  }
})";

class SimFixture : public AdFixture {
protected:
    SimFixture() { Install(kTestProfiles); }
    void Install(const std::string& json) {
        engine::testing::SimAdControl::InstallProfiles(json);
        AdUnitServices::channel = [] { return std::string("organic"); };
        engine::sdk::AdNetworks::Get("second_network").Start("key", {}, nullptr);
        engine::sdk::AdNetworks::Get("mediation").Start("key", {}, nullptr);
        host_.StepSeconds(1.0);
    }
};

}  // namespace adtest
