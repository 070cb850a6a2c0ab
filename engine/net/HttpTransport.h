#pragma once
// The seam under HTTP requests. The libcurl backend is the default; tests install a scripted fake
// (engine/testing FakeHttpTransport). Main thread only: requests start, are polled and complete there.
#include <cstddef>
#include <memory>

#include "engine/net/HttpRequest.h"

namespace engine {

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Takes the request; `operation` is completed by a later Poll (never inside Start).
    virtual void Start(HttpRequest request, std::shared_ptr<HttpOperation> operation) = 0;
    // Moves transfers on and completes the finished ones. Called once per frame, and by tests that wait for a peer.
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

std::shared_ptr<HttpTransport> GetHttpTransport();
// nullptr restores the libcurl transport. Requests in flight stay with the transport they started on.
void SetHttpTransport(std::shared_ptr<HttpTransport> transport);

// Sends through the installed transport and makes sure the current world polls it at the start of every frame.
std::shared_ptr<HttpOperation> SendHttp(HttpRequest request);

}  // namespace engine
