#pragma once
// A TCP transport whose peers tests script per host and port: refuse, time out on connect, send chunks (one per
// receive), then close, stay silent (reads time out at once, no real waiting) or break. Every connect is recorded.
// Thread-safe: workers connect and read while the test thread scripts and inspects.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/TcpTransport.h"

namespace engine::testing {

class FakeTcpTransport final : public TcpTransport {
public:
    struct Peer {
        enum class End { Close, Silent, Break };

        std::string refuse;            // not empty: the connect fails with this text
        bool connectTimesOut = false;  // the connect fails as if its time-out passed
        std::vector<std::string> chunks;
        End end = End::Close;
        std::function<void()> onConnect;  // runs on the connecting thread before it is answered
    };

    struct Attempt {
        std::string host;
        int port = 0;
        std::chrono::milliseconds connectTimeout{0};
        bool connected = false;
        std::vector<std::chrono::milliseconds> readTimeouts;  // one per read
        bool closed = false;
    };

    // Later routes for the same host and port replace earlier ones. A host and port without a route is refused.
    void Route(std::string host, int port, Peer peer);
    // Shorthand: a peer that sends `answer` in one piece and closes.
    void Answer(std::string host, int port, std::string answer);

    std::vector<Attempt> Attempts() const;
    int ConnectCount(const std::string& host, int port) const;

    std::unique_ptr<TcpStream> Connect(std::string_view host, int port, std::chrono::milliseconds timeout,
                                       std::string& error) override;

private:
    struct Shared {
        mutable std::mutex lock;
        std::map<std::pair<std::string, int>, Peer> routes;
        std::vector<Attempt> attempts;
    };
    class Stream;

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine::testing
