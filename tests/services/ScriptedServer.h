#pragma once
// A headless SDK host whose HTTP goes to a scripted server (no socket): HttpTool posts to `url`, every request is
// recorded (path after the address, body), and `reply(path)` answers it; the network reads as reachable unless a test
// says otherwise.
#include <functional>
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

class ScriptedServer {
public:
    struct Post {
        std::string path, body;
    };
    explicit ScriptedServer(std::function<std::string(const std::string& path)> reply, std::string url = "http://server")
        : url_(std::move(url)) {
        engine::Debug::SetStderrSink(false);
        transport = std::make_shared<engine::testing::FakeHttpTransport>();
        engine::SetHttpTransport(transport);
        host = std::make_unique<engine::testing::HeadlessHost>();
        host->bridge().package = {"com.example.game", "1.2.0", 7, 0};
        Tsrn::InstHost::SetObject(engine::GameObject::Create("MinkrestCanvas"));
        HttpTool::Instance();
        HttpTool::baseUrl = url_;
        engine::Application::SetInternetReachabilitySource([this] { return reachability; });
        transport->Route(url_ + "/", [this, reply = std::move(reply)](const engine::HttpRequest& request) {
            const std::string path = request.url.substr(url_.size());
            posts.push_back({path, request.body});
            engine::testing::FakeHttpTransport::Reply answer;
            answer.body = reply(path);
            return answer;
        });
    }
    ~ScriptedServer() {
        engine::Application::SetInternetReachabilitySource({});
        host.reset();
        engine::SetHttpTransport(nullptr);
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& p : posts) paths.push_back(p.path);
        return paths;
    }

    std::shared_ptr<engine::testing::FakeHttpTransport> transport;
    std::unique_ptr<engine::testing::HeadlessHost> host;
    engine::NetworkReachability reachability = engine::NetworkReachability::LocalNetwork;
    std::vector<Post> posts;

private:
    std::string url_;
};
