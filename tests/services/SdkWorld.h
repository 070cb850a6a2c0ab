#pragma once
// A headless SDK start-up against the local server stand-in: fake device, fake clocks, refused TCP (no public time
// server is asked), the real libcurl transport to 127.0.0.1, the analytics and attribution stand-ins in memory.
#include <memory>
#include <optional>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/TcpTransport.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testing/FakeTcpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "peer/SdkPeer.h"
#include "services/HttpUtil.h"
#include "services/MinkrestScript.h"

struct SdkWorldOptions {
    bool wrap = true;
    engine::testing::HeadlessHostOptions host{};
    // None: the attribution stand-in never answers.
    std::optional<engine::sdk::Attribution> attribution = engine::sdk::Attribution{std::string("Organic"), {}, {}, {}};
    std::int64_t attributionDelayMs = 0;
};

class SdkWorld {
public:
    explicit SdkWorld(SdkWorldOptions options = {})
        : host(options.host), peer(PeerOptions()) {
        engine::Debug::SetStderrSink(false);
        engine::SetTcpTransport(std::make_shared<engine::testing::FakeTcpTransport>());
        engine::SetHttpTransport(nullptr);
        HttpUtil::connectTimeoutMs = 2000;
        host.bridge().package = {"com.example.game", "1.2.0", 7, 0};
        host.bridge().androidId = "android-1";
        host.bridge().properties["http.agent"] = "Dalvik/2.1.0 (Linux; U; Android 11)";
        analytics = std::make_shared<engine::sdk::LocalAnalyticsSdk>("");
        engine::sdk::SetAnalyticsSdk(analytics);
        engine::sdk::LocalAttributionSdk::Settings settings;
        if (options.attribution) {
            settings.answer = *options.attribution;
            settings.delayMs = options.attributionDelayMs;
        } else {
            settings.delayMs.reset();
        }
        attribution = std::make_shared<engine::sdk::LocalAttributionSdk>(settings);
        engine::sdk::SetAttributionSdk(attribution);
        engine::GameObject* holder = engine::GameObject::Create("Sdk");
        script = holder->AddComponent<MinkrestScript>();
        script->AppUrl = peer.url();
        script->EncryptEnabled = options.wrap;
    }
    ~SdkWorld() {
        engine::sdk::SetAttributionSdk(nullptr);
        engine::sdk::SetAnalyticsSdk(nullptr);
        engine::SetTcpTransport(nullptr);
    }

    // Waits (wall clock) for the requests in flight, then steps frames so their routines resume.
    void Settle(int frames = 2) {
        host.WaitForHttp();
        host.StepFrames(frames);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& r : analytics->records()) {
            if (r.type == "track") names.push_back(r.event);
        }
        return names;
    }

    engine::testing::HeadlessHost host;
    peer::SdkPeer peer;
    std::shared_ptr<engine::sdk::LocalAnalyticsSdk> analytics;
    std::shared_ptr<engine::sdk::LocalAttributionSdk> attribution;
    MinkrestScript* script = nullptr;

private:
    static peer::SdkPeer::Options PeerOptions() {
        peer::SdkPeer::Options options;
        options.packageName = "com.example.game";
        return options;
    }
};
