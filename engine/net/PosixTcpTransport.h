#pragma once
// The real TCP backend: name resolution with getaddrinfo, a non-blocking connect bounded by poll, reads bounded by
// poll. Name resolution itself cannot be bounded portably; the connect time-out starts after it. Any thread.
#include "engine/net/TcpTransport.h"

namespace engine {

class PosixTcpTransport final : public TcpTransport {
public:
    std::unique_ptr<TcpStream> Connect(std::string_view host, int port, std::chrono::milliseconds timeout,
                                       std::string& error) override;
};

}  // namespace engine
