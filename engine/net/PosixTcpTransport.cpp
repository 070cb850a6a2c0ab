/*
 * Opens TCP connections and reads from them with time limits, using non-blocking sockets and poll.
 * Connect resolves the name, then hands each address to ConnectOne until one succeeds, and wraps
 * the descriptor in a PosixTcpStream that owns it from then on. Time-outs become a fixed deadline
 * on the steady clock, so retries and several addresses share one budget and clock changes do not
 * matter. The end of the file holds the process-wide installed transport behind a mutex.
 */
#include "engine/net/PosixTcpTransport.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

std::string ErrnoText(int code) {
    char buffer[256] = {};
    // The GNU form returns the text (maybe not in buffer); the XSI form fills buffer.
    auto result = strerror_r(code, buffer, sizeof buffer);
    if constexpr (std::is_same_v<decltype(result), char*>) {
        return result != nullptr ? std::string(result) : std::string("error ") + std::to_string(code);
    } else {
        return result == 0 ? std::string(buffer) : std::string("error ") + std::to_string(code);
    }
}

// Clamped to 0..INT_MAX because poll takes an int and treats a negative value as no time-out.
// Fractions are cut: 1.5 ms left gives 1, and 0.5 ms gives 0.
int MillisLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return left > 0x7fffffff ? 0x7fffffff : static_cast<int>(left);
}

// poll that resumes after signals until the deadline.
int PollUntil(int fd, short events, Clock::time_point deadline, short& revents) {
    for (;;) {
        pollfd entry{fd, events, 0};
        // The remaining time is worked out again on each pass, so a stream of signals cannot
        // stretch the wait. On a negative return errno is still poll's, and callers read it.
        const int ready = ::poll(&entry, 1, MillisLeft(deadline));
        if (ready < 0 && errno == EINTR) continue;
        revents = entry.revents;
        return ready;
    }
}

// Sole owner of its descriptor: copying is disabled because two owners would close the same number
// twice. fd_ is -1 once closed.
class PosixTcpStream final : public TcpStream {
public:
    explicit PosixTcpStream(int fd) : fd_(fd) {}
    ~PosixTcpStream() override { Close(); }
    PosixTcpStream(const PosixTcpStream&) = delete;
    PosixTcpStream& operator=(const PosixTcpStream&) = delete;

    TcpReadResult Read(std::size_t maxBytes, std::chrono::milliseconds timeout) override {
        if (fd_ < 0) return {TcpStatus::Failed, {}, "the connection is closed"};
        // recv with a length of 0 returns 0, which would be mistaken below for the peer closing.
        if (maxBytes == 0) return {TcpStatus::Failed, {}, "nothing to read into"};
        // A zero or negative time-out becomes a single check that does not wait.
        const Clock::time_point deadline = Clock::now() + (timeout.count() > 0 ? timeout : std::chrono::milliseconds(0));
        short revents = 0;
        const int ready = PollUntil(fd_, POLLIN, deadline, revents);
        if (ready < 0) return {TcpStatus::Failed, {}, "poll: " + ErrnoText(errno)};
        if (ready == 0) return {TcpStatus::TimedOut, {}, "no data within the read time-out"};
        // Allocated at full size only once poll reports something, then shrunk to what came: with
        // maxBytes 4096 and 10 bytes received, the result holds 10.
        std::string bytes(maxBytes, '\0');
        for (;;) {
            // Poll also wakes for hang-ups and errors, so revents is not examined; recv tells
            // data, an orderly close and a failure apart.
            const ssize_t got = ::recv(fd_, bytes.data(), bytes.size(), 0);
            if (got > 0) {
                bytes.resize(static_cast<std::size_t>(got));
                return {TcpStatus::Ok, std::move(bytes), {}};
            }
            if (got == 0) return {TcpStatus::Closed, {}, {}};
            if (errno == EINTR) continue;
            // Readiness can turn out to be false; the non-blocking socket then returns here
            // instead of hanging past the deadline.
            if (errno == EAGAIN || errno == EWOULDBLOCK) return {TcpStatus::TimedOut, {}, "no data"};
            return {TcpStatus::Failed, {}, "recv: " + ErrnoText(errno)};
        }
    }

    void Close() override {
        if (fd_ >= 0) ::close(fd_);
        // Makes a second Close harmless; the old number may by then belong to another open file.
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// One address: a non-blocking connect finished within the deadline. -1 with `error` on failure.
int ConnectOne(const addrinfo& address, Clock::time_point deadline, std::string& error) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
    if (fd < 0) {
        error = "socket: " + ErrnoText(errno);
        return -1;
    }
    int result = ::connect(fd, address.ai_addr, address.ai_addrlen);
    // EINPROGRESS is the normal answer of a non-blocking connect, and after EINTR the attempt also
    // goes on in the background; both are waited for below.
    if (result != 0 && errno != EINPROGRESS && errno != EINTR) {
        // The text is built before close, which may overwrite errno.
        error = "connect: " + ErrnoText(errno);
        ::close(fd);
        return -1;
    }
    if (result != 0) {
        short revents = 0;
        const int ready = PollUntil(fd, POLLOUT, deadline, revents);
        if (ready <= 0) {
            error = ready == 0 ? "connect: timed out" : "poll: " + ErrnoText(errno);
            ::close(fd);
            return -1;
        }
        int soError = 0;
        socklen_t length = sizeof soError;
        // Writability only means that the attempt has ended, well or badly; SO_ERROR holds the
        // outcome.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) != 0) soError = errno;
        if (soError != 0) {
            error = "connect: " + ErrnoText(soError);
            ::close(fd);
            return -1;
        }
    }
    // The caller now owns the descriptor, which stays non-blocking.
    return fd;
}

}  // namespace

std::unique_ptr<TcpStream> PosixTcpTransport::Connect(std::string_view host, int port,
                                                      std::chrono::milliseconds timeout, std::string& error) {
    const std::string name(host);
    // A zero byte would cut the name short in c_str(), and a different host would be looked up.
    if (name.empty() || name.find('\0') != std::string::npos) {
        error = "invalid host name";
        return nullptr;
    }
    if (port < 1 || port > 65535) {
        error = "invalid port";
        return nullptr;
    }
    addrinfo hints{};
    // Accepts IPv4 and IPv6 addresses; the stream type below avoids a separate entry per socket
    // type.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int resolved = ::getaddrinfo(name.c_str(), service.c_str(), &hints, &found);
    if (resolved != 0) {
        // EAI_SYSTEM means that the real reason is in errno rather than in the resolver's code.
        error = "resolve " + name + ": " + (resolved == EAI_SYSTEM ? ErrnoText(errno) : gai_strerror(resolved));
        return nullptr;
    }
    const Clock::time_point deadline = Clock::now() + (timeout.count() > 0 ? timeout : std::chrono::milliseconds(0));
    // Stands only if the list is empty; each failed address overwrites it, so the last failure is
    // reported.
    error = "no address for " + name;
    int fd = -1;
    for (const addrinfo* address = found; address != nullptr && fd < 0; address = address->ai_next) {
        // The deadline is shared: with 5000 ms in total, a first address that fails after 3000 ms
        // leaves 2000 ms for the rest.
        fd = ConnectOne(*address, deadline, error);
        if (fd < 0 && MillisLeft(deadline) == 0) break;
    }
    ::freeaddrinfo(found);
    if (fd < 0) return nullptr;
    // Removes the message of an earlier address that failed before this one succeeded.
    error.clear();
    return std::make_unique<PosixTcpStream>(fd);
}

namespace {
struct TransportState {
    std::mutex lock;
    std::shared_ptr<TcpTransport> transport = std::make_shared<PosixTcpTransport>();
};
// Built on first use and never destroyed: a detached worker may still connect while the process exits.
TransportState& State() {
    alignas(TransportState) static unsigned char storage[sizeof(TransportState)];
    // The static initializer runs once even with several threads, and placement new into static
    // storage registers no destructor call at exit.
    static TransportState* state = ::new (static_cast<void*>(storage)) TransportState();
    return *state;
}
}  // namespace

std::shared_ptr<TcpTransport> GetTcpTransport() {
    TransportState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    // Returns a counted copy, so a caller can go on using its transport after another is
    // installed.
    return state.transport;
}

void SetTcpTransport(std::shared_ptr<TcpTransport> transport) {
    // The replacement is built before the lock is taken, which keeps the locked section to the
    // swap.
    if (transport == nullptr) transport = std::make_shared<PosixTcpTransport>();
    TransportState& state = State();
    std::lock_guard<std::mutex> lock(state.lock);
    state.transport = std::move(transport);
}

}  // namespace engine
