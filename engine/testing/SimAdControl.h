#pragma once
// Scripts one simulated ad network for a test: queues the next outcomes (overriding the draws), acts on a shown ad by
// call, and records every call the adapters make while it lives. Also sets the hub's mode and clean slate.
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/sdk/SimAdNetwork.h"
#include "engine/sdk/SimHub.h"

namespace engine::testing {

class SimAdControl {
public:
    // The network of that profile name, recording its calls from now on.
    explicit SimAdControl(const std::string& network);
    ~SimAdControl();
    SimAdControl(const SimAdControl&) = delete;
    SimAdControl& operator=(const SimAdControl&) = delete;

    // Installs profiles from a JSON text (every network made anew) and a deterministic hub with nothing pending.
    static void InstallProfiles(std::string_view json);

    SimAdControl& Fill(std::int64_t latencyMs = 500, std::string networkName = {});
    SimAdControl& FillTwice(std::int64_t latencyMs = 500);
    SimAdControl& Fail(std::string error, std::int64_t latencyMs = 500);
    SimAdControl& Hang();
    SimAdControl& LateFill(std::int64_t latencyMs = 61000);
    SimAdControl& Show(sdk::ScriptedShow show);
    SimAdControl& OnThread(sdk::CallbackThread thread);

    bool Close(const std::string& unitId = {}) { return network_->CloseShown(unitId); }
    bool Click(const std::string& unitId = {}) { return network_->ClickShown(unitId); }
    void Emit(sdk::AdEvent event, std::optional<sdk::CallbackThread> thread = {}) {
        network_->Emit(std::move(event), thread);
    }
    void FailNextHide() { network_->FailNextHide(); }

    std::vector<std::string> TakeCalls() { return network_->TakeCalls(); }
    sdk::SimAdNetwork& network() { return *network_; }

private:
    std::shared_ptr<sdk::SimAdNetwork> network_;
    std::optional<sdk::CallbackThread> thread_;
};

}  // namespace engine::testing
