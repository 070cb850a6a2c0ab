#pragma once
// One HTTP request and its outcome. The transport sends exactly the headers given, in order (plus "Host" and, with a
// body, "Content-Length"), the body bytes unchanged, follows no redirect and verifies https peers and host names.
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

enum class HttpMethod : unsigned char { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // wire order
    std::string body;                                           // sent as it is, POST only
    std::chrono::milliseconds timeout{60000};                   // whole request; 0 means none
    std::chrono::milliseconds connectTimeout{10000};
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;           // a longer reply is a failed request

    static constexpr std::size_t kDefaultMaxReplyBytes = std::size_t{4} << 20;
};

// Why no complete reply came.
enum class HttpFailure : unsigned char {
    None,       // a reply (any status)
    Refused,    // nothing listens, or the name does not resolve
    TimedOut,   // the connect or the whole request took too long
    Reset,      // the connection broke or closed without an answer
    Tls,        // the TLS handshake or the certificate check failed
    CutShort,   // the body ended before its announced length
    TooLarge,   // the reply passed the request's size limit
    Other,
};

struct HttpResult {
    HttpFailure failure = HttpFailure::Other;
    int status = 0;             // 0 unless a status line arrived
    std::string body;           // what came (empty on a failure)
    std::string error;          // the client's error text on a failure
    std::string sentHeaders;    // the request line and header block as sent, "\r\n" separated

    bool replied() const { return failure == HttpFailure::None; }
};

// Completed on the main thread, once, by the transport's poll; co_await Wait::Done(op) and then read `result`.
class HttpOperation : public AsyncOperation {
public:
    HttpResult result;
};

}  // namespace engine
