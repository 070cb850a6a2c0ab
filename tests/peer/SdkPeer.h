#pragma once
// A local stand-in for the SDK's server on 127.0.0.1 (cpp-httplib): the strategy service in clear
// ("/getConfigUrl") and through the wrapping proxy ("/prx/?a=" for a GET, "/prx/?b=" plus a "c=" body for a POST).
// It knows the package identifier, derives the wrapping key itself and checks header "p". The strategy route answers
// one "service_" + id item per requested id from a scripted table, in clear or wrapped. Faults on demand, per request
// (a queue) or for a seeded random share. Every request is recorded. Thread-safe: the server runs on its own thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace httplib {
class Server;
}

namespace peer {

enum class Fault {
    None,
    Http404,
    Http500,
    Refused,         // the envelope refuses: success false, status 500
    Garbage,
    GarbageBrace,    // garbage that starts with "{"
    Html,
    Empty,
    CutShort,        // fewer body bytes than announced
    Dropped,         // the connection closes right after the headers
    Delay,           // answers after `delay`
    OtherKey,        // wrapped under another key
    BadPadding,      // wrapped, with the last block's padding broken
    ClearUnderWrap,  // a clear envelope that does not start with "{" (a blank first)
    Huge,            // a body over the client's limit
    Hostile,         // hostile member names and shapes in the body
    StatusMissing,   // an envelope without "status"
    BodyNotObject,   // an accepted envelope whose body is a text
};

struct PeerRequest {
    std::string method;
    std::string rawTarget;
    std::vector<std::pair<std::string, std::string>> headers;  // as received (the server keeps no wire order)
    std::string rawBody;
    std::string plainTarget;  // deciphered "destination=..." text of a proxy request (empty in clear)
    std::string plainBody;    // deciphered body of a proxy POST
    std::string destination;  // the routed path with query
    std::chrono::steady_clock::time_point arrival;
};

class SdkPeer {
public:
    struct Options {
        std::string packageName = "com.wendrake.game";
        std::string address = "127.0.0.1";
        int port = 0;  // 0: a free port
        std::string zone = "US";
        bool wrapReplies = true;  // replies to proxy requests are wrapped
    };

    explicit SdkPeer(Options options);
    SdkPeer() : SdkPeer(Options{}) {}
    ~SdkPeer();
    SdkPeer(const SdkPeer&) = delete;
    SdkPeer& operator=(const SdkPeer&) = delete;

    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    std::string url() const;
    const std::string& key() const { return key_; }

    // The item served for a function id ({"group_id", "plan_id", "configs"}); ids without one get an empty list.
    void SetItem(std::int32_t funId, engine::json::Json item);
    // Faults for the next requests, in order.
    void QueueFault(Fault fault);
    // A seeded random share of requests fails with `fault`.
    void SetRandomFault(Fault fault, double share, std::uint32_t seed);
    void SetDelay(std::chrono::milliseconds delay);
    // Extra routes by destination path (the upload issue adds its collectors here); the reply text is wrapped as usual.
    using Route = std::function<std::pair<int, std::string>(const PeerRequest&)>;
    void AddRoute(std::string path, Route route);

    std::vector<PeerRequest> requests() const;
    std::size_t requestCount() const;
    void ClearRequests();

    // The envelope the strategy route sends for these ids.
    std::string Envelope(const std::vector<std::int32_t>& ids) const;

private:
    struct Answer {
        int status = 200;
        std::string body;
        Fault fault = Fault::None;
    };
    Answer Handle(PeerRequest& request, bool viaProxy);
    Fault NextFault();

    Options options_;
    std::string key_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::int32_t, engine::json::Json> items_;
    std::vector<Fault> queued_;
    Fault randomFault_ = Fault::None;
    double randomShare_ = 0.0;
    std::mt19937 random_;
    std::chrono::milliseconds delay_{1500};
    std::map<std::string, Route> routes_;
    std::vector<PeerRequest> requests_;
};

// Percent-decoding of a query value (as the peer reads the client's query).
std::string PercentDecode(const std::string& text);
// The query's pairs in order, values decoded.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& query);

}  // namespace peer
