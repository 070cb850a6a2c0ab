#pragma once
// A TCP client for one connection: connect by host name and port, read, close. The time-outs are settings copied at
// construction. It uses the transport installed when Connect runs. One thread at a time (worker threads use it).
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/TcpTransport.h"

namespace engine {

struct TcpSettings {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds readTimeout{5000};
};

class TcpClient {
public:
    explicit TcpClient(TcpSettings settings = {});
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Closes any earlier connection first. False with error() set when no connection could be made; a port outside
    // 1..65535 or an empty host is refused without asking the network.
    bool Connect(std::string_view host, int port);
    bool Connected() const { return stream_ != nullptr; }

    // One receive of at most maxBytes, waiting at most the read time-out. Failed when not connected.
    TcpReadResult Read(std::size_t maxBytes);
    // Reads until the peer closes, maxBytes have arrived or the read time-out (for the whole read) has passed.
    // `bytes` holds everything that came; `status` says why the read stopped: Ok when maxBytes arrived, else Closed,
    // TimedOut or Failed (bytes that came before still count).
    TcpReadResult ReadUpTo(std::size_t maxBytes);

    void Close();

    const TcpSettings& settings() const { return settings_; }
    // Why the last Connect failed.
    const std::string& error() const { return error_; }

private:
    TcpSettings settings_;
    std::shared_ptr<TcpTransport> transport_;  // kept while the stream lives
    std::unique_ptr<TcpStream> stream_;
    std::string error_;
};

}  // namespace engine
