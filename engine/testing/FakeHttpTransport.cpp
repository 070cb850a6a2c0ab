/*
 * Stands in for the network: Start picks a reply from the registered routes at once and queues it,
 * and Poll delivers it to the operation when its turn comes. Nothing completes without Poll, so
 * the caller controls the timing.
 */
#include "engine/testing/FakeHttpTransport.h"

#include <algorithm>
#include <utility>

namespace engine::testing {

void FakeHttpTransport::Route(std::string urlPrefix, Reply reply) {
    Route(std::move(urlPrefix), Responder([reply](const HttpRequest&) { return reply; }));
}

// A prefix already registered gets the new responder in place, so a test can change an answer
// midway; replies already queued keep the old one.
void FakeHttpTransport::Route(std::string urlPrefix, Responder responder) {
    for (RouteEntry& route : routes_) {
        if (route.prefix == urlPrefix) {
            route.responder = std::move(responder);
            return;
        }
    }
    routes_.push_back({std::move(urlPrefix), std::move(responder)});
}

void FakeHttpTransport::Start(HttpRequest request, std::shared_ptr<HttpOperation> operation) {
    const RouteEntry* best = nullptr;
    for (const RouteEntry& route : routes_) {
        // The longest matching prefix wins, whatever the order of registration: "/a/b" beats "/a"
        // for "/a/b/c". Without a match the request is refused.
        if (request.url.rfind(route.prefix, 0) == 0 && (best == nullptr || route.prefix.size() > best->prefix.size())) {
            best = &route;
        }
    }
    Reply reply;
    if (best != nullptr) {
        reply = best->responder(request);
    } else {
        reply.status = 0;
        reply.failure = HttpFailure::Refused;
        reply.error = "Couldn't connect to server";
    }
    std::string sent = (request.method == HttpMethod::Post ? "POST " : "GET ") + request.url + " HTTP/1.1\r\n";
    for (const auto& [name, value] : request.headers) sent += name + ": " + value + "\r\n";
    sent += "\r\n";
    requests_.push_back(std::move(request));
    pending_.push_back({std::move(operation), std::move(reply), std::move(sent)});
}

void FakeHttpTransport::Poll() {
    // One pass that keeps the order: erasing in place would make a poll over thousands of requests quadratic.
    std::vector<Pending> due;
    std::vector<Pending> kept;
    // Values of 0 and 1 both fall due at the first poll after Start; 3 falls due at the third.
    for (Pending& p : pending_) {
        (--p.reply.afterPolls <= 0 ? due : kept).push_back(std::move(p));
    }
    // Put back before anything completes, so a request started during Complete joins pending_ and
    // waits for the next poll.
    pending_ = std::move(kept);
    for (Pending& p : due) {
        HttpResult& result = p.operation->result;
        result.failure = p.reply.failure;
        result.status = p.reply.status;
        result.sentHeaders = std::move(p.sentHeaders);
        if (p.reply.failure == HttpFailure::None) {
            result.body = std::move(p.reply.body);
        } else {
            result.error = p.reply.error.empty() ? "failed" : p.reply.error;
        }
        p.operation->Complete();
    }
}

}  // namespace engine::testing
