#pragma once
// The collector's paths and bodies: the alive record is posted as it is, every other batch as an
// `AdUploadRequest<T>` of its records; bodies through the JSON writer and `HttpTool.Post` (wrapped when enabled).
#include <string>
#include <vector>

#include "services/HttpTool.h"
#include "services/UploadBeans.h"

class HttpManager {
public:
    inline static const std::string URL_ALIVE = "/collector/game/dayAlive/v2";
    inline static const std::string URL_PAGE_EVNET = "/collector/game/event";
    inline static const std::string URL_LOGIC_REQUEST = "/collector/game/adFlow";
    inline static const std::string URL_AD_REQUEST = "/collector/game/adrequest";
    inline static const std::string URL_AD_FILL = "/collector/game/adFill";
    inline static const std::string URL_AD_SHOW = "/collector/game/adShow";
    inline static const std::string URL_AD_CLICK = "/collector/game/adClick";

    using Reply = HttpTool::ReplyCallback;
    static void requestActive(const ActiveUploadBean& bean, Reply reply);
    static void requestPageEvent(std::vector<PageEventUploadBean> beans, Reply reply);
    static void requestLogicRequest(std::vector<LogicRequestUploadBean> beans, Reply reply);
    static void requestAdRequest(std::vector<RequestUploadBean> beans, Reply reply);
    static void requestAdFill(std::vector<FillUploadBean> beans, Reply reply);
    static void requestAdShow(std::vector<ShowUploadBean> beans, Reply reply);
    static void requestAdClick(std::vector<ClickUploadBean> beans, Reply reply);

    // The body of a batch as posted (for tests and the benchmark).
    template <class T>
    static std::string Body(std::vector<T> beans) {
        return engine::json::ToJson(AdUploadRequest<T>(std::move(beans)));
    }
    // Posts `body` to `path`; without an HTTP client the reply is a failure at once.
    static void Post(const std::string& path, std::string body, Reply reply);
};

// The path of each record type.
template <class T> struct UploadPath;
template <> struct UploadPath<PageEventUploadBean> { static const std::string& Get() { return HttpManager::URL_PAGE_EVNET; } };
template <> struct UploadPath<LogicRequestUploadBean> { static const std::string& Get() { return HttpManager::URL_LOGIC_REQUEST; } };
template <> struct UploadPath<RequestUploadBean> { static const std::string& Get() { return HttpManager::URL_AD_REQUEST; } };
template <> struct UploadPath<FillUploadBean> { static const std::string& Get() { return HttpManager::URL_AD_FILL; } };
template <> struct UploadPath<ShowUploadBean> { static const std::string& Get() { return HttpManager::URL_AD_SHOW; } };
template <> struct UploadPath<ClickUploadBean> { static const std::string& Get() { return HttpManager::URL_AD_CLICK; } };
template <> struct UploadPath<ActiveUploadBean> { static const std::string& Get() { return HttpManager::URL_ALIVE; } };
