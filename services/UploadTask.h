/*
 * Carries a batch from execute through the network check, the post and onHttpResponse to onSuccess
 * or onError, which both close with Finish. A cacheTime above 0 marks a batch that has been given
 * to the disk cache, and that mark decides whether success deletes entries and whether failure
 * stores one. The alive record takes its own request route; the other kinds share one post.
 */
#pragma once
// One delivery of one batch: posts it (the alive kind its first record alone), reads the reply, and on failure
// hands a fresh batch to the disk cache; a batch from the disk cache is deleted on success and left on failure.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/json/JsonWriter.h"
#include "services/Constant.h"
#include "services/HttpManager.h"
#include "services/StatisticsUtils.h"
#include "services/UploadBeans.h"
#include "services/UploadCache.h"
#include "state/TimeUtils.h"

void UploadLog(const std::string& line);

// Create it with Make: execute calls shared_from_this, which throws unless a shared_ptr owns the
// task.
template <class T>
class UploadTask : public std::enable_shared_from_this<UploadTask<T>> {
public:
    CacheUploadBean<T> mCacheUploadBean;
    // Called once with the outcome, after the reply was handled (the replay counts its requests with it).
    std::function<void(bool delivered)> onDone;

    UploadTask(std::string type, T record) {
        mCacheUploadBean.type = std::move(type);
        mCacheUploadBean.uploadBeans.push_back(std::move(record));
    }
    UploadTask(std::string type, const std::vector<T>& records) {
        mCacheUploadBean.type = std::move(type);
        mCacheUploadBean.uploadBeans = records;
    }
    explicit UploadTask(CacheUploadBean<T> cached) : mCacheUploadBean(std::move(cached)) {}

    static std::shared_ptr<UploadTask> Make(auto&&... args) {
        return std::make_shared<UploadTask>(std::forward<decltype(args)>(args)...);
    }

    void execute() {
        // An empty batch returns without calling onDone.
        if (mCacheUploadBean.uploadBeans.empty()) return;
        // onError below can run onDone with this lock held; being recursive, the mutex lets that
        // onDone call execute again on the same thread.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!isNetworkAvailable()) {
            onError("net error");
            return;
        }
        // The reply callback shares ownership, so the task lives on after the caller drops its own
        // pointer.
        auto self = this->shared_from_this();
        HttpTool::ReplyCallback reply = [self](std::optional<std::string> text) { self->onHttpResponse(text); };
        const std::string& type = mCacheUploadBean.type;
        if constexpr (std::is_same_v<T, ActiveUploadBean>) {
            if (type != Constant::TYPE_ACTIVE) return Finish(false);
            HttpManager::requestActive(mCacheUploadBean.uploadBeans.front(), std::move(reply));
        } else {
            HttpManager::Post(UploadPath<T>::Get(), HttpManager::Body(mCacheUploadBean.uploadBeans), std::move(reply));
        }
    }

    void onHttpResponse(const std::optional<std::string>& text) {
        if (!text) return onError("http return error");
        const std::optional<BaseResponse> response = BaseResponse::Read(*text);
        if (!response) return onError("http return error: " + *text);
        const std::string code = response->code.value_or("");
        // Codes are compared as text, and a missing one counts as empty and so as a failure. Only
        // a readable reply with another code is reported to statistics.
        if (code == "200" || code == "802") return onSuccess();
        const std::string message = response->message.value_or("");
        StatisticsUtils::statisics("api_exception",
                                   {"api_name", mCacheUploadBean.type, "code", code, "reason", message});
        onFail(message);
    }

    void onSuccess() {
        if (mCacheUploadBean.cacheTime > 0) UploadCacheTask::removeEntries(mCacheUploadBean.cacheKeys);
        Finish(true);
    }
    void onFail(const std::string& message) { onError(message); }
    void onError(const std::string& message) {
        UploadLog(mCacheUploadBean.type + " upload error: " + message);
        // A batch that came from disk still has its entry there, so it is not stored again.
        if (mCacheUploadBean.cacheTime <= 0 && !mCacheUploadBean.uploadBeans.empty()) cacheData();
        Finish(false);
    }
    void cacheData() {
        // Set before ToJson, so the bean being serialised holds the same time as the argument. It
        // also keeps a second onError from storing the batch twice.
        mCacheUploadBean.cacheTime = TimeUtils::CurrentTimeMillis();
        std::string keys;
        for (const T& record : mCacheUploadBean.uploadBeans) keys += record.getKey();
        UploadCacheTask::cacheData(mCacheUploadBean.type, mCacheUploadBean.cacheTime, keys,
                                   engine::json::ToJson(mCacheUploadBean));
    }
    static bool isNetworkAvailable() {
        return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    }

private:
    std::recursive_mutex mutex_;
    void Finish(bool delivered) {
        // onDone is emptied before it runs, so it is not called twice, even if it leads back here.
        if (auto done = std::exchange(onDone, nullptr)) done(delivered);
    }
};
