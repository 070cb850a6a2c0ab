/*
 * Turns the fields held by the singleton into an HTTP GET and brings its outcome back to the
 * callback. The chained setters only store values; `execute` copies the callback and the wrap
 * settings into a `Pending`, has `createConn` build the request, and starts `doRequest`, which
 * waits for the operation and picks success or failure. The provider, URL and callback must
 * therefore be set before `execute`. Later setter calls do not touch a request already started.
 */
#include "services/HttpUtil.h"

#include "engine/app/Application.h"
#include "engine/app/DeviceBridge.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpTransport.h"
#include "engine/text/NumberFormat.h"
#include "framework/runtime/LogUtils.h"

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '~' || c == '-' || c == ',';
}

}  // namespace

// Only the URL and method are replaced. Provider, callback and time-outs keep the values of the
// previous request until their own setters run.
HttpUtil& HttpUtil::init(std::string url, RequestMethod requestMethod) {
    mUrl = std::move(url);
    mRequestMethod = requestMethod;
    Tsrn::LogUtils::d("HttpUtil init " + std::string(requestMethod == RequestMethod::GET ? "GET" : "POST"));
    return *this;
}

HttpUtil& HttpUtil::setParams(std::shared_ptr<IReqParam> params) {
    mIReqParam = std::move(params);
    return *this;
}

// Becomes the request's `timeout`; the connect phase has its own limit, `connectTimeoutMs`.
HttpUtil& HttpUtil::setConnectionTimeout(std::int32_t ms) {
    mConnectionTimeout = ms;
    return *this;
}

HttpUtil& HttpUtil::setReadTimeout(std::int32_t ms) {
    mReadTimeout = ms;
    return *this;
}

HttpUtil& HttpUtil::setRespCallback(std::shared_ptr<RespCallback> callback) {
    mRespCallback = std::move(callback);
    return *this;
}

std::string HttpUtil::EncodeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // The unsigned cast matters for bytes above 0x7F: a negative char shifted right would
        // index outside `kHex`. The UTF-8 bytes C3 A9 come out as "%C3%A9", and a space as "%20".
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Names are written as they stand, so they must already be fit for a URL; only text values are
// encoded. With a = "x y", b absent and c = 5 the result is "a=x%20y&b=&c=5".
std::string HttpUtil::BuildQuery(const ReqParams& params) {
    std::string query;
    for (const auto& [name, value] : params) {
        if (!query.empty()) query += '&';
        query += name;
        query += '=';
        if (const auto* text = std::get_if<std::string>(&value)) {
            query += EncodeQueryValue(*text);
        } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
            query += engine::text::ToString(*number);
        }
    }
    return query;
}

std::optional<engine::HttpRequest> HttpUtil::createConn(const WrapSettings& wrap) {
    if (!mIReqParam) return std::nullopt;
    const std::string query = BuildQuery(mIReqParam->getParams());
    std::string plainUrl = mUrl;
    if (!query.empty()) {
        // The question mark is added only when the URL does not end in one, and an empty query
        // leaves the URL untouched.
        if (!plainUrl.ends_with('?')) plainUrl += '?';
        plainUrl += query;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Get;
    if (wrap.enabled) {
        // Wrapping takes the bare URL and the query apart, so `plainUrl` is not used on this path.
        std::optional<std::string> url = RequestWrapping::GetUrl(mUrl, query, wrap);
        if (!url) return std::nullopt;
        request.url = std::move(*url);
        request.headers.emplace_back("p", wrap.key);
    } else {
        request.url = std::move(plainUrl);
    }
    request.timeout = std::chrono::milliseconds(mConnectionTimeout);
    request.connectTimeout = std::chrono::milliseconds(connectTimeoutMs);
    if (mSupportJson) request.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
    request.headers.emplace_back("accept", "*/*");
    request.headers.emplace_back("Charset", ENCODE);
    if (!mUserAgent.empty()) request.headers.emplace_back("User-Agent", mUserAgent);
    return request;
}

void HttpUtil::execute(bool isCallbackOnMain) {
    isOnMainThread = isCallbackOnMain;
    // The wrap settings are read once and travel with the request: the reply must be unwrapped
    // with the same settings even if the current ones change meanwhile.
    Pending pending{mRespCallback, WrapSettings::Current(), nullptr};
    std::optional<engine::HttpRequest> request = createConn(pending.wrap);
    if (!request) {
        // No provider, or a key DES refuses: reported like a failed connection, a frame later as a reply would be.
        pending.operation = std::make_shared<engine::HttpOperation>();
        pending.operation->result.failure = engine::HttpFailure::Other;
        pending.operation->result.error = mIReqParam ? "the request could not be wrapped" : "no request parameters";
        // Nothing was sent, so the operation is completed by hand; otherwise the wait in
        // `doRequest` would have nothing to end it.
        pending.operation->Complete();
    } else {
        pending.operation = engine::SendHttp(std::move(*request));
    }
    mRequest = pending.operation;
    StartRoutine(doRequest(std::move(pending)));
}

// `pending` is taken by value so that it lives in the coroutine's frame. A reference would dangle
// once `execute` returns, and `result` below points into the operation it holds.
engine::Routine HttpUtil::doRequest(Pending pending) {
    co_await engine::Wait::Done(pending.operation);
    const engine::HttpResult& result = pending.operation->result;
    mSC = result.status;
    // The local copy is used from here on, because `mSC` is shared and another request may
    // overwrite it.
    const std::int32_t sc = result.status;
    // The reason and the reply body go to the log only; the callback receives the status and a
    // fixed text.
    const auto fail = [&](const std::string& why) {
        engine::Debug::LogError(why + "\n" + result.body);
        if (pending.callback) {
            pending.callback->onError(sc, "scCode must (mSC >= 200 && mSC < 400) current sc=" +
                                              engine::text::ToString(sc));
        }
    };
    // Without a reply the transport's error is the reason. With one, 404 fails here while 302 goes
    // on to be unwrapped.
    if (!result.replied() || sc >= 400) {
        fail(result.replied() ? "HTTP status " + engine::text::ToString(sc) : result.error);
        co_return;
    }
    std::optional<std::string> text = RequestWrapping::Unwrap(result.body, pending.wrap);
    if (!text) {
        fail("the reply could not be unwrapped");
        co_return;
    }
    if (pending.callback) pending.callback->onSuccess(sc, *text);
}

bool HttpUtil::isNetworkOK() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::string HttpUtil::getUserAgent() {
    auto agent = engine::GetDeviceBridge().SystemProperty("http.agent");
    if (!agent) {
        engine::Debug::LogError("getUserAgent error" + agent.error());
        return {};
    }
    // The bridge answers on two levels: an error, handled above, and a successful call that found
    // no property, which becomes empty text here. `createConn` then leaves the User-Agent header
    // out.
    return agent.value().value_or("");
}

std::string HttpUtil::convertParamToPostData() {
    return mIReqParam ? BuildQuery(mIReqParam->getParams()) : std::string();
}

void HttpUtil::postData() {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = mUrl + "?" + convertParamToPostData();
    request.timeout = std::chrono::milliseconds(mConnectionTimeout);
    request.connectTimeout = std::chrono::milliseconds(connectTimeoutMs);
    Pending pending{mRespCallback, WrapSettings{}, engine::SendHttp(std::move(request))};
    mRequest = pending.operation;
    StartRoutine(doRequest(std::move(pending)));
}
