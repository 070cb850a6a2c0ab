/*
 * Replays scripted peers to code that expects a real TCP connection. Connect copies the peer
 * routed for a host and port, records the attempt, then either refuses with an error text or
 * returns a stream that plays the copy back. Transport and streams share one locked record through
 * a shared pointer, so a stream can still log its reads and its close after the transport is gone.
 * Routes must be set before the connect they are meant for.
 */
#include "engine/testing/FakeTcpTransport.h"

#include <algorithm>

namespace engine::testing {

class FakeTcpTransport::Stream final : public TcpStream {
public:
    Stream(std::shared_ptr<Shared> shared, std::size_t attempt, Peer peer)
        : shared_(std::move(shared)), attempt_(attempt), peer_(std::move(peer)) {}

    TcpReadResult Read(std::size_t maxBytes, std::chrono::milliseconds timeout) override {
        {
            // The time-out is logged before any check, so reads that fail or come after Close
            // count too.
            std::lock_guard<std::mutex> lock(shared_->lock);
            shared_->attempts[attempt_].readTimeouts.push_back(timeout);
        }
        if (closed_) return {TcpStatus::Failed, {}, "the connection is closed"};
        if (maxBytes == 0) return {TcpStatus::Failed, {}, "nothing to read into"};
        // Empty chunks are skipped: a receive never gives zero bytes.
        while (next_ < peer_.chunks.size() && offset_ >= peer_.chunks[next_].size()) {
            ++next_;
            offset_ = 0;
        }
        if (next_ < peer_.chunks.size()) {
            const std::string& chunk = peer_.chunks[next_];
            // A chunk longer than maxBytes is spread over several reads, and two chunks are never
            // joined: 10 bytes read 4 at a time come back as 4, 4 and 2.
            const std::size_t take = std::min(maxBytes, chunk.size() - offset_);
            std::string bytes = chunk.substr(offset_, take);
            offset_ += take;
            return {TcpStatus::Ok, std::move(bytes), {}};
        }
        // Reached once all chunks are used up; every further read gives this same ending.
        switch (peer_.end) {
            case Peer::End::Close: return {TcpStatus::Closed, {}, {}};
            case Peer::End::Silent: return {TcpStatus::TimedOut, {}, "no data within the read time-out"};
            case Peer::End::Break: break;
        }
        return {TcpStatus::Failed, {}, "recv: Connection reset by peer"};
    }

    void Close() override {
        if (closed_) return;
        closed_ = true;
        std::lock_guard<std::mutex> lock(shared_->lock);
        shared_->attempts[attempt_].closed = true;
    }

private:
    std::shared_ptr<Shared> shared_;
    std::size_t attempt_;
    Peer peer_;
    // Read position: the chunk in use and the bytes already taken from it. Neither is locked, so
    // one stream serves one thread at a time.
    std::size_t next_ = 0;
    std::size_t offset_ = 0;
    bool closed_ = false;
};

void FakeTcpTransport::Route(std::string host, int port, Peer peer) {
    std::lock_guard<std::mutex> lock(shared_->lock);
    shared_->routes[{std::move(host), port}] = std::move(peer);
}

void FakeTcpTransport::Answer(std::string host, int port, std::string answer) {
    Peer peer;
    peer.chunks.push_back(std::move(answer));
    Route(std::move(host), port, std::move(peer));
}

std::vector<FakeTcpTransport::Attempt> FakeTcpTransport::Attempts() const {
    std::lock_guard<std::mutex> lock(shared_->lock);
    return shared_->attempts;
}

int FakeTcpTransport::ConnectCount(const std::string& host, int port) const {
    std::lock_guard<std::mutex> lock(shared_->lock);
    return static_cast<int>(std::count_if(shared_->attempts.begin(), shared_->attempts.end(),
                                          [&](const Attempt& a) { return a.host == host && a.port == port; }));
}

std::unique_ptr<TcpStream> FakeTcpTransport::Connect(std::string_view host, int port,
                                                     std::chrono::milliseconds timeout, std::string& error) {
    Peer peer;
    bool routed = false;
    std::size_t index = 0;
    {
        std::lock_guard<std::mutex> lock(shared_->lock);
        auto found = shared_->routes.find({std::string(host), port});
        if (found != shared_->routes.end()) {
            // Copied under the lock, so a later Route changes later connects but not this one.
            peer = found->second;
            routed = true;
        }
        // An index rather than a pointer, because the vector may move its entries when other
        // connects append. Entries are not removed, so the index stays valid for the stream's
        // whole life. Refused and timed-out connects are recorded here as well.
        index = shared_->attempts.size();
        shared_->attempts.push_back(Attempt{std::string(host), port, timeout, false, {}, false});
    }
    // Called with the lock released: the callback may itself call Route or Attempts, which would
    // deadlock on the non-recursive mutex.
    if (peer.onConnect) peer.onConnect();
    if (!routed) {
        error = "connect: Connection refused";
        return nullptr;
    }
    if (!peer.refuse.empty()) {
        error = peer.refuse;
        return nullptr;
    }
    if (peer.connectTimesOut) {
        error = "connect: timed out";
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(shared_->lock);
        shared_->attempts[index].connected = true;
    }
    return std::make_unique<Stream>(shared_, index, std::move(peer));
}

}  // namespace engine::testing
