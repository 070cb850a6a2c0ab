/*
 * Sends GET and POST requests to the configured server and fetches the current time from public
 * daytime servers. Requests run as coroutines that wait for the transport and then call back;
 * Awake must run first, as it sets the base address and headers they read. The time fetch blocks
 * on sockets, so it has its own detached thread, and its result goes back through MinkrestThread.
 */
#include "services/HttpTool.h"

#include <exception>
#include <thread>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "framework/runtime/LogUtils.h"
#include "services/HttpUtil.h"
#include "services/MinkrestScript.h"
#include "services/MinkrestThread.h"
#include "services/RequestWrapping.h"
#include "engine/net/HttpTransport.h"

using Tsrn::LogUtils;

// DataStandardTime picks hosts by position in this list, so reordering it changes which servers
// are asked and when.
std::vector<std::string> DaytimeSettings::DefaultHosts() {
    return {
        "time-a-g.nist.gov",   "time-b-g.nist.gov",   "time-c-g.nist.gov",   "time-d-g.nist.gov",
        "time-e-g.nist.gov",   "time-a-wwv.nist.gov", "time-b-wwv.nist.gov", "time-c-wwv.nist.gov",
        "time-d-wwv.nist.gov", "time-e-wwv.nist.gov", "time-a-b.nist.gov",   "time-b-b.nist.gov",
        "utcnist.colorado.edu", "utcnist2.colorado.edu",
    };
}

namespace {

// Bytes above 127 read as '?', as an ASCII decoder gives them.
std::string AsciiText(const std::string& bytes) {
    std::string text = bytes;
    for (char& c : text) {
        if (static_cast<unsigned char>(c) > 127) c = '?';
    }
    return text;
}

// The pieces are views into `text`, which must outlive them. Two spaces in a row give an empty
// piece between them, and an empty text gives one empty piece.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

// One host: the seconds text, or nullopt with `why`.
std::optional<std::string> AskHost(const std::string& host, const DaytimeSettings& settings, std::string& why) {
    // A daytime server sends its answer as soon as the connection opens, so nothing is written
    // before the read.
    engine::TcpClient client(settings.tcp);
    if (!client.Connect(host, settings.port)) {
        why = client.error();
        return std::nullopt;
    }
    engine::TcpReadResult read = client.ReadUpTo(HttpTool::kDaytimeBufferBytes);
    client.Close();
    // Bytes count before status: an answer that arrived is parsed even if the read then timed out
    // or closed. The status only chooses the explanation when nothing came.
    if (read.bytes.empty()) {
        why = read.status == engine::TcpStatus::Closed     ? "the server closed without an answer"
              : read.status == engine::TcpStatus::TimedOut ? "no answer within the read time-out"
                                                           : read.error;
        return std::nullopt;
    }
    const std::string text = AsciiText(read.bytes);
    LogUtils::d("ntp time:" + text);
    return HttpTool::ParseDaytime(text, why);
}

}  // namespace

std::optional<std::string> HttpTool::ParseDaytime(std::string_view answer, std::string& why) {
    const std::vector<std::string_view> pieces = SplitAtSpaces(answer);
    // An answer starting "60314 24-01-05 12:34:56" has its date in piece 1 and its time in piece
    // 2. Piece 0 is ignored, so a line break before it does no harm.
    if (pieces.size() < 3) {
        why = "the answer has fewer than three pieces: " + std::string(answer);
        return std::nullopt;
    }
    // The year comes with two digits; the fixed "20" makes "24-01-05" into "2024-01-05" and limits
    // the range to 2000 through 2099.
    const std::string stamp = "20" + std::string(pieces[1]) + " " + std::string(pieces[2]);
    engine::DateTime when;
    if (!engine::DateTime::TryParseExact(stamp, "yyyy-MM-dd HH:mm:ss", when, engine::DateTimeKind::Utc)) {
        why = "\"" + stamp + "\" is not a date and time";
        return std::nullopt;
    }
    // A tick is 100 ns, so ten million make a second. For 2024-01-01 00:00:00 the text is
    // "1704067200".
    const std::int64_t seconds = (when.Ticks() - engine::DateTime::UnixEpochTicks) / 10'000'000;
    return engine::text::ToString(seconds);
}

void HttpTool::SetOnlineNetTime(NetTimeCallback callback) {
    // Raised before the thread starts, so the worker's own decrement cannot come first.
    ++inFlight;
    try {
        // The thread gets its own copies of the callback and the settings, so later changes to
        // `daytime` do not touch a running fetch.
        std::thread worker(&HttpTool::DataStandardTime, callback, daytime);
        worker.detach();
    } catch (const std::exception& e) {
        // No thread: the caller still hears once, in the next frame.
        --inFlight;
        LogUtils::w(std::string("SetOnlineNetTime: no worker thread: ") + e.what());
        MinkrestThread::ExecuteUpdate([callback] { CallBack(callback, std::nullopt); });
    }
}

void HttpTool::DataStandardTime(NetTimeCallback callback, DaytimeSettings settings) {
    std::optional<std::string> result;
    try {
        // Hosts are asked one after another until one gives a usable time, so an unreachable host
        // costs its full time-out before the next is tried.
        for (const int position : kDaytimeOrder) {
            // The order is fixed but the host list can be replaced, so positions outside a shorter
            // list are skipped.
            if (position < 0 || static_cast<std::size_t>(position) >= settings.hosts.size()) {
                LogUtils::w("DataStandardTime: the host list has no entry " + engine::text::ToString(position));
                continue;
            }
            const std::string& host = settings.hosts[static_cast<std::size_t>(position)];
            LogUtils::d("hostName:" + host);
            std::string why;
            result = AskHost(host, settings, why);
            if (result) break;
            LogUtils::w("DataStandardTime " + host + ":" + engine::text::ToString(settings.port) + ": " + why);
        }
    } catch (const std::exception& e) {
        // An exception ends the whole round, leaving later hosts unasked, and the caller is told
        // there is no result.
        result.reset();
        LogUtils::w(std::string("DataStandardTime failed: ") + e.what());
    }
    // Everything of this fetch is released before the post, which is the worker's last step.
    settings = DaytimeSettings{{}, 0, {}};
    MinkrestThread::ExecuteUpdate([callback = std::move(callback), result = std::move(result)] { CallBack(callback, result); });
    // Lowered after the post, so the worker counts as running until its result has been handed
    // over.
    --inFlight;
}

// The callback is called untested, so SetOnlineNetTime needs one that is set.
void HttpTool::CallBack(const NetTimeCallback& callback, const std::optional<std::string>& result) { callback(result); }

void HttpTool::Awake() {
    // Without a script the base address keeps its earlier value. The header entries are replaced
    // rather than added, so a second call leaves no duplicates.
    if (const MinkrestScript* script = MinkrestScript::Get()) baseUrl = script->AppUrl;
    requestHeader.insert_or_assign("accept", "application/json;charset=UTF-8");
    requestHeader.insert_or_assign("Content-Type", "application/json");
}

void HttpTool::Post(std::string methodName, std::string jsonString, ReplyCallback callback) {
    StartRoutine(PostRequest(std::move(methodName), std::move(jsonString), std::move(callback)));
}

void HttpTool::Get(std::string methodName, ReplyCallback callback) {
    StartRoutine(GetRequest(std::move(methodName), std::move(callback)));
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the wait.
engine::Routine HttpTool::PostRequest(std::string methodName, std::string jsonString, ReplyCallback callback) {
    const std::string target = baseUrl + methodName;
    Tsrn::LogUtils::d("url:" + target);
    Tsrn::LogUtils::d("jsonString:" + jsonString);
    // One copy of the settings serves the request and its reply, so a change made while waiting
    // cannot make the reply be unwrapped by other rules.
    const WrapSettings wrap = WrapSettings::Current();
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    // The design leaves the POST to the client's default time-out; ours is the GET's 60 s.
    request.timeout = std::chrono::milliseconds(HttpUtil::DEFAULT_CONNECTION_TIMEOUT);
    request.connectTimeout = std::chrono::milliseconds(HttpUtil::connectTimeoutMs);
    bool wrapped = true;
    if (wrap.enabled) {
        std::optional<std::string> url = RequestWrapping::PostUrl(target, wrap);
        std::optional<std::string> body = RequestWrapping::PostBody(jsonString, wrap);
        // Address and body must both wrap. If either fails, nothing is sent and the callback gets
        // nullopt without a wait.
        wrapped = url.has_value() && body.has_value();
        if (wrapped) {
            request.url = std::move(*url);
            request.body = std::move(*body);
            request.headers.emplace_back("p", wrap.key);
        }
    } else {
        request.url = target;
        request.body = std::move(jsonString);
    }
    for (const auto& [name, value] : requestHeader) request.headers.emplace_back(name, value);
    std::optional<std::string> reply;
    if (wrapped) {
        auto operation = engine::SendHttp(std::move(request));
        co_await engine::Wait::Done(operation);
        const engine::HttpResult& result = operation->result;
        // Statuses below 400 count as success, and Unwrap may still give no text. Whatever the
        // reason for a failure, the callback sees the same nullopt.
        if (result.replied() && result.status < 400) reply = RequestWrapping::Unwrap(result.body, wrap);
    }
    // An empty callback is allowed here, for requests whose outcome nobody needs.
    if (callback) callback(reply);
}

engine::Routine HttpTool::GetRequest(std::string methodName, ReplyCallback callback) {
    // GET is sent unwrapped and its body is returned as received. Method and overall time-out stay
    // at the request's defaults.
    engine::HttpRequest request;
    request.url = baseUrl + methodName;
    request.connectTimeout = std::chrono::milliseconds(HttpUtil::connectTimeoutMs);
    for (const auto& [name, value] : requestHeader) request.headers.emplace_back(name, value);
    auto operation = engine::SendHttp(std::move(request));
    // The coroutine's own `operation` keeps the result alive across the wait, so the reference
    // taken next stays valid.
    co_await engine::Wait::Done(operation);
    const engine::HttpResult& result = operation->result;
    std::optional<std::string> reply;
    if (!result.replied() || result.status >= 400) {
        // With no reply the transport's error is logged; a 404 logs "HTTP error" and the server's
        // body.
        engine::Debug::LogError((result.replied() ? std::string("HTTP error") : result.error) + "\n" + result.body);
    } else {
        reply = result.body;
    }
    if (callback) callback(reply);
}
