/*
 * Keeps at most one TCP connection and applies the configured time-outs to it. Connect drops the
 * old stream, checks its arguments and asks the installed transport for a new one; the reads then
 * go to that stream until Close. A read that ends in Closed or Failed leaves the stream in place,
 * so Connected() stays true until Close.
 */
#include "engine/net/TcpClient.h"

#include <utility>

namespace engine {

TcpClient::TcpClient(TcpSettings settings) : settings_(settings) {}

TcpClient::~TcpClient() { Close(); }

bool TcpClient::Connect(std::string_view host, int port) {
    Close();
    error_.clear();
    if (host.empty()) {
        error_ = "no host name";
        return false;
    }
    if (port < 1 || port > 65535) {
        error_ = "port " + std::to_string(port) + " is outside 1..65535";
        return false;
    }
    std::shared_ptr<TcpTransport> transport = GetTcpTransport();
    std::string error;
    std::unique_ptr<TcpStream> stream = transport->Connect(host, port, settings_.connectTimeout, error);
    if (stream == nullptr) {
        error_ = error.empty() ? "connection failed" : std::move(error);
        return false;
    }
    // Members are set only after success, so a failed Connect leaves the client unconnected.
    transport_ = std::move(transport);
    stream_ = std::move(stream);
    return true;
}

TcpReadResult TcpClient::Read(std::size_t maxBytes) {
    if (stream_ == nullptr) return {TcpStatus::Failed, {}, "not connected"};
    return stream_->Read(maxBytes, settings_.readTimeout);
}

TcpReadResult TcpClient::ReadUpTo(std::size_t maxBytes) {
    if (stream_ == nullptr) return {TcpStatus::Failed, {}, "not connected"};
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole loop: with 5000 ms, a part that arrives after 3000 ms leaves
    // 2000 ms for the next.
    const Clock::time_point deadline = Clock::now() + settings_.readTimeout;
    TcpReadResult total{TcpStatus::Ok, {}, {}};
    // A maxBytes of 0 skips the loop and returns Ok with no bytes.
    while (total.bytes.size() < maxBytes) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            total.status = TcpStatus::TimedOut;
            return total;
        }
        TcpReadResult part = stream_->Read(maxBytes - total.bytes.size(), left);
        if (part.status != TcpStatus::Ok) {
            total.status = part.status;
            total.error = std::move(part.error);
            return total;
        }
        if (part.bytes.empty()) {  // a stream must not say Ok without bytes; stop rather than spin
            total.status = TcpStatus::TimedOut;
            return total;
        }
        total.bytes += part.bytes;
    }
    return total;
}

void TcpClient::Close() {
    if (stream_ != nullptr) stream_->Close();
    // The stream goes before the transport it came from, which may be kept alive only by this
    // reference.
    stream_.reset();
    transport_.reset();
}

}  // namespace engine
