#pragma once
// The seam under TcpClient: opens byte streams to a host and port. The POSIX backend is the default; tests install a
// scripted fake (engine/testing FakeTcpTransport). Any thread may connect and read; installing is for the main thread
// between uses, and a connection already open keeps the transport it came from alive.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class TcpStatus : int {
    Ok = 0,        // bytes arrived
    Closed = 1,    // the peer closed its side (no bytes in this result)
    TimedOut = 2,  // nothing arrived in time
    Failed = 3,    // the connection broke; `error` says how
};

struct TcpReadResult {
    TcpStatus status = TcpStatus::Failed;
    std::string bytes;
    std::string error;
};

// One open connection. Not shared between threads.
class TcpStream {
public:
    virtual ~TcpStream() = default;
    // One receive of at most maxBytes, waiting at most `timeout` for the first byte.
    virtual TcpReadResult Read(std::size_t maxBytes, std::chrono::milliseconds timeout) = 0;
    // Idempotent; a closed stream reads as Failed.
    virtual void Close() = 0;
};

class TcpTransport {
public:
    virtual ~TcpTransport() = default;
    // A connected stream, or null with `error` set (unknown host, refused, time-out...). `timeout` bounds the whole
    // connect, over every address the name resolves to.
    virtual std::unique_ptr<TcpStream> Connect(std::string_view host, int port, std::chrono::milliseconds timeout,
                                               std::string& error) = 0;
};

// The installed transport (the POSIX one unless another was installed). Any thread.
std::shared_ptr<TcpTransport> GetTcpTransport();
// nullptr restores the POSIX transport.
void SetTcpTransport(std::shared_ptr<TcpTransport> transport);

}  // namespace engine
