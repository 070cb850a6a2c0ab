// Queueing and encoding 10,000 ad events (a mix of requests, fills, shows and clicks through addMessage, the per-frame
// drain, merging, batching and the JSON bodies, posted to a transport that answers "200" at once) against writing the
// same body bytes to a file, one write per body, in the same iteration. Target: at most 10x. Counters: "ratio" and
// "us_per_event".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpTransport.h"
#include "engine/testing/FakeHttpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "services/HttpTool.h"
#include "services/UploadSdk.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEvents = 10'000;

UploadSdk::Message Event(int i) {
    UploadSdk::Message m;
    // Of ten events: four requests, three fills, two shows, one click; requests and fills of five units merge.
    static constexpr int kStates[10] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 4};
    m.state = kStates[i % 10];
    m.adScene = "home";
    m.adSource = "max";
    m.adType = "interstitial";
    m.adId = "placement-1";
    m.adMajorId = "unit-" + std::to_string(m.state <= 2 ? i % 5 : i);
    m.adMinorId = "";
    m.priority = "1";
    m.adEcpm = m.state == 3 ? 12.5 : 0.0;
    return m;
}

void BM_QueueAndEncode(benchmark::State& state) {
    engine::Debug::SetStderrSink(false);
    auto transport = std::make_shared<engine::testing::FakeHttpTransport>();
    engine::SetHttpTransport(transport);
    engine::testing::HeadlessHost host;
    Tsrn::InstHost::SetObject(engine::GameObject::Create("MinkrestCanvas"));
    HttpTool::Instance();
    HttpTool::baseUrl = "http://collector";
    engine::Application::SetInternetReachabilitySource([] { return engine::NetworkReachability::LocalNetwork; });
    engine::testing::FakeHttpTransport::Reply ok;
    ok.body = R"({"code":"200","message":"","data":null})";
    transport->Route("http://collector/", ok);
    UploadSdk* sdk = UploadSdk::Instance();
    sdk->init("com.example.game", "", "1.2.0", false);
    std::vector<UploadSdk::Message> events;
    for (int i = 0; i < kEvents; ++i) events.push_back(Event(i));
    const std::string path = "/tmp/wendrake_bench_uploads.bin";

    double ours = 0.0;
    double file = 0.0;
    for (auto _ : state) {
        transport->ClearRequests();
        const auto a = Clock::now();
        for (const auto& e : events) sdk->addMessage(e);
        sdk->Update();
        host.StepFrame();  // the replies
        const auto b = Clock::now();
        std::FILE* out = std::fopen(path.c_str(), "wb");
        for (const auto& request : transport->requests()) std::fwrite(request.body.data(), 1, request.body.size(), out);
        std::fclose(out);
        const auto c = Clock::now();
        ours += std::chrono::duration<double>(b - a).count();
        file += std::chrono::duration<double>(c - b).count();
    }
    std::remove(path.c_str());
    state.counters["ratio"] = file > 0.0 ? ours / file : 0.0;
    state.counters["us_per_event"] =
        ours * 1e6 / (static_cast<double>(kEvents) * static_cast<double>(state.iterations()));
    engine::Application::SetInternetReachabilitySource({});
    engine::SetHttpTransport(nullptr);
}
BENCHMARK(BM_QueueAndEncode)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
