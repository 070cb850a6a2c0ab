/*
 * Turns upload records into JSON and hands them, with the path for their type, to the HttpTool
 * instance. The batch methods move their records through Body into the request, and all methods
 * meet in Post.
 */
#include "services/HttpManager.h"

#include <optional>

void HttpManager::Post(const std::string& path, std::string body, Reply reply) {
    if (HttpTool* http = HttpTool::Instance()) {
        http->Post(path, std::move(body), std::move(reply));
    } else {
        // Runs before Post returns, so a caller must have its state ready beforehand. The reply is
        // called untested and must be set.
        reply(std::nullopt);
    }
}

void HttpManager::requestActive(const ActiveUploadBean& bean, Reply reply) {
    // Serialised before the call returns, so the bean need not outlive it.
    Post(URL_ALIVE, engine::json::ToJson(bean), std::move(reply));
}
void HttpManager::requestPageEvent(std::vector<PageEventUploadBean> beans, Reply reply) {
    Post(URL_PAGE_EVNET, Body(std::move(beans)), std::move(reply));
}
void HttpManager::requestLogicRequest(std::vector<LogicRequestUploadBean> beans, Reply reply) {
    Post(URL_LOGIC_REQUEST, Body(std::move(beans)), std::move(reply));
}
void HttpManager::requestAdRequest(std::vector<RequestUploadBean> beans, Reply reply) {
    Post(URL_AD_REQUEST, Body(std::move(beans)), std::move(reply));
}
void HttpManager::requestAdFill(std::vector<FillUploadBean> beans, Reply reply) {
    Post(URL_AD_FILL, Body(std::move(beans)), std::move(reply));
}
void HttpManager::requestAdShow(std::vector<ShowUploadBean> beans, Reply reply) {
    Post(URL_AD_SHOW, Body(std::move(beans)), std::move(reply));
}
void HttpManager::requestAdClick(std::vector<ClickUploadBean> beans, Reply reply) {
    Post(URL_AD_CLICK, Body(std::move(beans)), std::move(reply));
}
