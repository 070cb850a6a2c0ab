#pragma once
// An HTTP transport whose replies tests script by method and URL prefix: a status and body after some polls (frames),
// or a failure. Every request is recorded. Main thread only, like the real one.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine::testing {

class FakeHttpTransport final : public HttpTransport {
public:
    struct Reply {
        int status = 200;
        std::string body;
        HttpFailure failure = HttpFailure::None;  // not None: the request fails this way (status kept as given)
        std::string error;
        int afterPolls = 1;  // completed by this poll after the start (1: the next frame)
    };
    using Responder = std::function<Reply(const HttpRequest&)>;

    // The longest matching prefix wins; a later route for the same prefix replaces the earlier one. A URL without a
    // route fails as refused.
    void Route(std::string urlPrefix, Reply reply);
    void Route(std::string urlPrefix, Responder responder);

    void Start(HttpRequest request, std::shared_ptr<HttpOperation> operation) override;
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size(); }

    const std::vector<HttpRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

private:
    struct RouteEntry {
        std::string prefix;
        Responder responder;
    };
    struct Pending {
        std::shared_ptr<HttpOperation> operation;
        Reply reply;
        std::string sentHeaders;
    };
    std::vector<RouteEntry> routes_;
    std::vector<Pending> pending_;
    std::vector<HttpRequest> requests_;
};

}  // namespace engine::testing
