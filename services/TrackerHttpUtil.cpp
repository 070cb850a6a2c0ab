/*
 * Posts a JSON body from a component on the scene's "Canvas" and hands the reply text to a
 * callback. GetInstance finds or adds the component, PostJson turns the body into text, and Send
 * runs as a routine that waits for the transfer and then calls back once.
 */
#include "services/TrackerHttpUtil.h"

#include "engine/core/GameObject.h"
#include "engine/net/HttpTransport.h"
#include "services/HttpUtil.h"

namespace Tracker {

HttpUtil* HttpUtil::GetInstance() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (canvas == nullptr) return nullptr;
    if (HttpUtil* found = canvas->GetComponent<HttpUtil>()) return found;
    return canvas->AddComponent<HttpUtil>();
}

void HttpUtil::PostJson(std::string url, const engine::json::Json& body,
                        Tsrn::Action<std::optional<std::string>> callback) {
    // The body is dumped to text here and Send takes its arguments by value, so the caller's Json
    // need not outlive this call while the routine waits.
    StartRoutine(Send(std::move(url), engine::json::Dump(body), std::move(callback)));
}

engine::Routine HttpUtil::Send(std::string url, std::string body, Tsrn::Action<std::optional<std::string>> callback) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.connectTimeout = std::chrono::milliseconds(::HttpUtil::connectTimeoutMs);
    request.headers = {{"Accept", "application/json;charset=UTF-8"}, {"Content-Type", "application/json"}};
    auto operation = engine::SendHttp(std::move(request));
    co_await engine::Wait::Done(operation);
    const engine::HttpResult& result = operation->result;
    std::optional<std::string> reply;
    // A 302 still yields its body, a 404 yields none; an empty reply is an empty text, not none.
    if (result.replied() && result.status < 400) reply = result.body;
    if (callback) callback(reply);
}

}  // namespace Tracker
