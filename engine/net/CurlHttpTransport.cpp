/*
 * Runs HTTP requests side by side on one thread without blocking, by driving a libcurl multi
 * handle from a repeated poll. Start turns a request into a heap-allocated Transfer, configures
 * its easy handle and parks it in `transfers`, or in `refused` when libcurl could not take it.
 * Poll first fails the refused ones, then lets libcurl move data, during which OnBody and OnDebug
 * fill the Transfer, and finally copies each finished outcome into its operation and completes it.
 * Nothing completes inside Start, so callers can attach to the operation first.
 */
#include "engine/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// Header names compare without regard to case. The size test must come first because std::equal
// reads b for the whole length of a; the casts keep negative char values out of tolower, where
// they are undefined.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Header names and values that would split the header block are dropped rather than sent.
bool SafeHeaderText(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

// The flag is tested before the code because a reply stopped by OnBody ends as a libcurl write
// error, which the switch would report as Other.
HttpFailure Classify(CURLcode code, bool tooLarge) {
    if (tooLarge) return HttpFailure::TooLarge;
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpFailure::Refused;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_USE_SSL_FAILED:
            return HttpFailure::Tls;
        case CURLE_PARTIAL_FILE:
            return HttpFailure::CutShort;
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return HttpFailure::Reset;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpFailure::TooLarge;
        default:
            return HttpFailure::Other;
    }
}

// Everything libcurl points into during a transfer lives here: the post body, the error buffer and
// the callback target. It must therefore stay at one heap address until the easy handle is off the
// multi handle; moving the unique_ptr is fine, moving the object is not.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::shared_ptr<HttpOperation> operation;
    std::string body;
    std::string sentHeaders;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    ~Transfer() {
        // The easy handle goes first since it still refers to the header list; both go before the
        // strings and error buffer, which are destroyed after this body.
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A reply of exactly the limit passes. With a limit of 10 and 8 bytes held, a chunk of 2 is
    // kept, while a chunk of 3 sets the flag and ends the transfer.
    if (transfer->body.size() + bytes > transfer->request.maxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int OnDebug(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
    // Only outgoing header blocks are kept; the other debug output is swallowed here instead of
    // going to stderr.
    if (type == CURLINFO_HEADER_OUT) static_cast<Transfer*>(user)->sentHeaders.append(data, size);
    return 0;
}

}  // namespace

struct CurlHttpTransport::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    // Requests that could not be handed to libcurl; completed as failures at the next poll.
    std::vector<std::unique_ptr<Transfer>> refused;
};

CurlHttpTransport::CurlHttpTransport() : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    // Global setup is per process, not per transport, so a second instance must not repeat it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
}

CurlHttpTransport::~CurlHttpTransport() {
    // Easy handles have to leave the multi handle before they are cleaned up, and the multi handle
    // goes last. A null multi handle implies an empty list, because Start refuses everything then.
    // Operations still pending are dropped without being completed.
    for (auto& transfer : impl_->transfers) curl_multi_remove_handle(impl_->multi, transfer->easy);
    impl_->transfers.clear();
    if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

void CurlHttpTransport::Start(HttpRequest request, std::shared_ptr<HttpOperation> operation) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->operation = std::move(operation);
    Transfer& t = *transfer;
    t.easy = curl_easy_init();
    if (t.easy == nullptr || impl_->multi == nullptr) {
        std::snprintf(t.errorText, sizeof t.errorText, "%s", "the HTTP client could not be set up");
        impl_->refused.push_back(std::move(transfer));
        return;
    }
    const HttpRequest& r = t.request;
    curl_easy_setopt(t.easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(t.easy, CURLOPT_DEBUGFUNCTION, &OnDebug);
    curl_easy_setopt(t.easy, CURLOPT_DEBUGDATA, &t);
    // The debug callback runs only in verbose mode, so sentHeaders would stay empty without this.
    curl_easy_setopt(t.easy, CURLOPT_VERBOSE, 1L);
    // Stops a reply whose announced length is over the limit before its body is read; OnBody
    // covers replies that announce none.
    curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxReplyBytes));
    if (r.timeout.count() > 0) curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
    if (r.connectTimeout.count() > 0) {
        curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
    }
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes; otherwise libcurl would measure it
        // with strlen.
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        // libcurl keeps this pointer and does not copy the bytes, so request.body must not change
        // until the transfer ends.
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, r.body.data());
    } else {
        curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
    }

    // Exactly the caller's headers: libcurl's own Accept, Expect and form content type are switched off unless the
    // caller gives them.
    auto given = [&r](std::string_view name) {
        return std::any_of(r.headers.begin(), r.headers.end(), [name](const auto& h) { return SameName(h.first, name); });
    };
    for (const auto& [name, value] : r.headers) {
        // A colon inside a name would shift the split between name and value, so such a header is
        // skipped like an empty name.
        if (name.empty() || !SafeHeaderText(name) || !SafeHeaderText(value) || name.find(':') != std::string::npos) {
            continue;
        }
        // "Name;" is libcurl's form for a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    for (const char* own : {"Accept", "Expect", "Content-Type"}) {
        // A name followed by a bare colon tells libcurl to leave out its own header of that name.
        if (!given(own)) t.headers = curl_slist_append(t.headers, (std::string(own) + ":").c_str());
    }
    curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);

    if (curl_multi_add_handle(impl_->multi, t.easy) != CURLM_OK) {
        std::snprintf(t.errorText, sizeof t.errorText, "%s", "the request could not be started");
        impl_->refused.push_back(std::move(transfer));
        return;
    }
    impl_->transfers.push_back(std::move(transfer));
}

void CurlHttpTransport::Poll() {
    // The list is emptied before the loop, so a Start triggered by Complete adds to a fresh list
    // and waits for the next poll instead of disturbing this iteration.
    for (auto& transfer : std::exchange(impl_->refused, {})) {
        transfer->operation->result.failure = HttpFailure::Other;
        transfer->operation->result.error = transfer->errorText;
        transfer->operation->Complete();
    }
    // Also keeps a null multi handle away from the calls below, since transfers is empty in that
    // case.
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                                  [easy = message->easy_handle](const auto& t) { return t->easy == easy; });
        if (found == impl_->transfers.end()) continue;
        // Ownership leaves the vector before Complete runs, because a new Start from there may
        // grow the vector and invalidate `found`.
        std::unique_ptr<Transfer> transfer = std::move(*found);
        impl_->transfers.erase(found);
        // Copied now because the message is no longer valid once its easy handle is removed.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(impl_->multi, transfer->easy);

        HttpResult& result = transfer->operation->result;
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        // Set on failures too: a reply cut off midway keeps its status, and 0 means that no
        // response code was received.
        result.status = static_cast<int>(status);
        result.sentHeaders = std::move(transfer->sentHeaders);
        if (code == CURLE_OK) {
            result.failure = HttpFailure::None;
            result.body = std::move(transfer->body);
        } else {
            result.failure = Classify(code, transfer->tooLarge);
            // libcurl may leave the buffer empty, so the generic text for the code stands in.
            result.error = transfer->errorText[0] != '\0' ? transfer->errorText : curl_easy_strerror(code);
            if (transfer->tooLarge) result.error = "the reply is larger than the limit";
        }
        transfer->operation->Complete();
    }
}

// Refused requests count until a poll completes them, so a caller polling down to 0 does not miss
// their failures.
std::size_t CurlHttpTransport::InFlight() const { return impl_->transfers.size() + impl_->refused.size(); }

}  // namespace engine
