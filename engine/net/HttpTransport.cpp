#include "engine/net/HttpTransport.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/net/CurlHttpTransport.h"

namespace engine {

namespace {

std::shared_ptr<HttpTransport>& Installed() {
    static std::shared_ptr<HttpTransport> transport;
    return transport;
}

struct PollInstallation {
    std::weak_ptr<int> alive;  // expires with the world that runs the poll system
    SystemHandle handle;
};

PollInstallation& Poller() {
    static PollInstallation installation;
    return installation;
}

void EnsurePolled() {
    PollInstallation& poller = Poller();
    if (!poller.alive.expired()) return;
    auto alive = std::make_shared<int>(0);
    poller.alive = alive;
    // Lives as long as the world: a new world (a test's host) installs the poll again on its first request.
    poller.handle = World::Current().AddSystem(FrameStage::BeginFrame, "http", [alive] { GetHttpTransport()->Poll(); });
}

}  // namespace

std::shared_ptr<HttpTransport> GetHttpTransport() {
    std::shared_ptr<HttpTransport>& transport = Installed();
    if (!transport) transport = std::make_shared<CurlHttpTransport>();
    return transport;
}

void SetHttpTransport(std::shared_ptr<HttpTransport> transport) { Installed() = std::move(transport); }

std::shared_ptr<HttpOperation> SendHttp(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>();
    EnsurePolled();
    GetHttpTransport()->Start(std::move(request), operation);
    return operation;
}

}  // namespace engine
