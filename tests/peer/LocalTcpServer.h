#pragma once
// A TCP server on a loopback address and an unprivileged port, for tests: every connection it accepts gets the
// scripted chunks (with a pause before each), then the server closes it, or keeps it open and silent until Stop.
// Header-only so any test folder can include it as "peer/LocalTcpServer.h".
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peer {

class LocalTcpServer {
public:
    struct Chunk {
        std::string bytes;
        std::chrono::milliseconds pauseBefore{0};
    };
    struct Script {
        std::vector<Chunk> chunks;
        bool staySilentOpen = false;  // after the chunks: keep the connection open instead of closing it
    };

    // port 0 picks a free one. Check ok() before use.
    LocalTcpServer(std::string address, int port, Script script) : script_(std::move(script)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listen_ < 0) return;
        const int on = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1 ||
            ::bind(listen_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(listen_, 16) != 0) {
            ::close(listen_);
            listen_ = -1;
            return;
        }
        socklen_t length = sizeof where;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&where), &length);
        port_ = ntohs(where.sin_port);
        if (::pipe2(wake_, O_CLOEXEC) != 0) {
            ::close(listen_);
            listen_ = -1;
            return;
        }
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalTcpServer() { Stop(); }
    LocalTcpServer(const LocalTcpServer&) = delete;
    LocalTcpServer& operator=(const LocalTcpServer&) = delete;

    bool ok() const { return listen_ >= 0; }
    int port() const { return port_; }
    int accepted() const { return accepted_.load(); }

    void Stop() {
        if (thread_.joinable()) {
            const char byte = 1;
            [[maybe_unused]] auto written = ::write(wake_[1], &byte, 1);
            thread_.join();
        }
        for (int fd : open_) ::close(fd);
        open_.clear();
        if (listen_ >= 0) ::close(listen_);
        listen_ = -1;
        for (int& fd : wake_) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    }

private:
    // False when Stop was asked for during the pause.
    bool Pause(std::chrono::milliseconds pause) {
        if (pause.count() <= 0) return true;
        pollfd entry{wake_[0], POLLIN, 0};
        return ::poll(&entry, 1, static_cast<int>(pause.count())) == 0;
    }

    void Serve() {
        for (;;) {
            pollfd entries[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(entries, 2, -1) < 0) continue;
            if (entries[1].revents != 0) return;
            if ((entries[0].revents & POLLIN) == 0) continue;
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++accepted_;
            for (const Chunk& chunk : script_.chunks) {
                if (!Pause(chunk.pauseBefore)) {
                    ::close(fd);
                    return;
                }
                ::send(fd, chunk.bytes.data(), chunk.bytes.size(), MSG_NOSIGNAL);
            }
            if (script_.staySilentOpen) {
                open_.push_back(fd);
            } else {
                ::close(fd);
            }
        }
    }

    Script script_;
    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<int> accepted_{0};
    std::vector<int> open_;  // touched by the server thread until it is joined
    std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on (bound, then released), for "connection refused".
inline int UnusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = 0;
    ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
    socklen_t length = sizeof where;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
    ::close(fd);
    return ntohs(where.sin_port);
}

}  // namespace peer
