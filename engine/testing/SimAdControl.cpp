/*
 * Turns short chained calls into scripted outcomes queued on one simulated ad network. Each call
 * fills in a load or show and queues it, so outcomes are lined up in call order and must be queued
 * before the ad call they should answer. The thread chosen with OnThread is copied into outcomes
 * queued afterwards.
 */
#include "engine/testing/SimAdControl.h"

namespace engine::testing {

SimAdControl::SimAdControl(const std::string& network) : network_(sdk::AdNetworks::Sim(network)) {
    network_->SetRecording(true);
}

SimAdControl::~SimAdControl() { network_->SetRecording(false); }

void SimAdControl::InstallProfiles(std::string_view json) {
    // Networks are made anew here, while a control keeps the one it got when constructed; install
    // profiles before creating controls.
    sdk::AdNetworks::Install(sdk::SimProfiles::Parse(json, "test profiles"));
    sdk::SimHub::Get().SetDeterministic(true);
    sdk::SimHub::Get().Clear();
}

SimAdControl& SimAdControl::Fill(std::int64_t latencyMs, std::string networkName) {
    sdk::ScriptedLoad load;
    load.latencyMs = latencyMs;
    load.thread = thread_;
    // An empty name keeps the default of the scripted load.
    if (!networkName.empty()) load.networkName = std::move(networkName);
    network_->QueueLoad(std::move(load));
    return *this;
}

SimAdControl& SimAdControl::FillTwice(std::int64_t latencyMs) {
    sdk::ScriptedLoad load;
    load.latencyMs = latencyMs;
    load.answers = 2;
    load.thread = thread_;
    network_->QueueLoad(std::move(load));
    return *this;
}

SimAdControl& SimAdControl::Fail(std::string error, std::int64_t latencyMs) {
    sdk::ScriptedLoad load;
    load.kind = sdk::ScriptedLoad::Kind::Fail;
    load.error = std::move(error);
    load.latencyMs = latencyMs;
    load.thread = thread_;
    network_->QueueLoad(std::move(load));
    return *this;
}

SimAdControl& SimAdControl::Hang() {
    sdk::ScriptedLoad load;
    load.kind = sdk::ScriptedLoad::Kind::Hang;
    network_->QueueLoad(std::move(load));
    return *this;
}

SimAdControl& SimAdControl::LateFill(std::int64_t latencyMs) { return Fill(latencyMs); }

SimAdControl& SimAdControl::Show(sdk::ScriptedShow show) {
    // A thread set in the show itself wins over the one from OnThread.
    if (!show.thread) show.thread = thread_;
    network_->QueueShow(std::move(show));
    return *this;
}

SimAdControl& SimAdControl::OnThread(sdk::CallbackThread thread) {
    // Stays in force until the next OnThread; outcomes already queued keep theirs.
    thread_ = thread;
    return *this;
}

}  // namespace engine::testing
