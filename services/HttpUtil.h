#pragma once
// The SDK's GET client (the strategy client is its only user): the query comes from a parameter provider, the request
// may be wrapped through the server's proxy path (RequestWrapping) and the reply is unwrapped. A component singleton
// on the SDK host: the setters fill its fields, and each `execute` takes its own copy of them, so two requests in
// flight each deliver their own outcome, once, on the main thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/OrderedMap.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/Routine.h"
#include "framework/runtime/Inst.h"
#include "services/RequestWrapping.h"

// A query value: absent (written as nothing), text, or an integer (decimal).
using ReqParamValue = std::variant<std::monostate, std::string, std::int64_t>;
using ReqParams = engine::OrderedMap<std::string, ReqParamValue>;

class IReqParam {
public:
    virtual ~IReqParam() = default;
    // The order of insertion is the order on the wire.
    virtual ReqParams getParams() = 0;
};

class HttpUtil : public Tsrn::Inst<HttpUtil> {
public:
    class RespCallback {
    public:
        virtual ~RespCallback() = default;
        virtual void onSuccess(std::int32_t sc, const std::string& data) = 0;
        virtual void onError(std::int32_t sc, const std::string& e) = 0;
    };
    enum class RequestMethod : std::int32_t { GET = 0, POST = 1 };

    static constexpr std::int32_t DEFAULT_CONNECTION_TIMEOUT = 60000;
    static constexpr std::int32_t DEFAULT_READ_TIMEOUT = 180000;
    inline static const std::string ENCODE = "UTF-8";
    // Connect time-out of every SDK request, ms (a setting; tests shorten it).
    inline static std::int32_t connectTimeoutMs = 10000;

    std::int32_t mConnectionTimeout = DEFAULT_CONNECTION_TIMEOUT;
    std::int32_t mReadTimeout = DEFAULT_READ_TIMEOUT;  // stored only, never applied
    std::string mUrl;
    std::shared_ptr<IReqParam> mIReqParam;
    RequestMethod mRequestMethod = RequestMethod::GET;
    std::shared_ptr<RespCallback> mRespCallback;
    std::string mUserAgent = getUserAgent();
    std::int32_t mSC = 0;
    std::string mPostData;
    bool isOnMainThread = true;
    bool mSupportJson = false;
    std::shared_ptr<engine::HttpOperation> mRequest;

    HttpUtil& init(std::string url, RequestMethod requestMethod);
    HttpUtil& setParams(std::shared_ptr<IReqParam> params);
    HttpUtil& setConnectionTimeout(std::int32_t ms);
    HttpUtil& setReadTimeout(std::int32_t ms);
    HttpUtil& setRespCallback(std::shared_ptr<RespCallback> callback);
    void setPostData(std::string postData) { mPostData = std::move(postData); }
    void setUserAgent(std::string userAgent) { mUserAgent = std::move(userAgent); }
    void setSupportJson(bool supportJson) { mSupportJson = supportJson; }

    // Builds the request from the fields set so far and starts awaiting it; the fields are then free for the next.
    void execute(bool isCallbackOnMain);
    // The GET as it goes on the wire (query, plain or wrapped URL, headers, time-outs); none without a provider or
    // when the wrapping key is refused.
    std::optional<engine::HttpRequest> createConn(const WrapSettings& wrap);
    // The query text: name=value pairs joined by "&", each value percent-encoded (EncodeQueryValue).
    static std::string BuildQuery(const ReqParams& params);
    // Every byte outside A-Z a-z 0-9 "." "_" "~" "-" "," as %XX, so outside values cannot change the query.
    static std::string EncodeQueryValue(std::string_view value);

    static bool isNetworkOK();
    // The device's "http.agent"; empty when absent or on failure ("getUserAgent error" + message logged).
    static std::string getUserAgent();
    // A form POST (URL + "?" + form text, empty body). Nothing in the game calls it.
    void postData();
    std::string convertParamToPostData();

private:
    struct Pending {
        std::shared_ptr<RespCallback> callback;
        WrapSettings wrap;
        std::shared_ptr<engine::HttpOperation> operation;
    };
    engine::Routine doRequest(Pending pending);
};
