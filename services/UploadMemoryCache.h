#pragma once
// The memory batches of the upload pipeline: one per record kind, merging equal records and posting a batch when it
// is due (five puts for logic requests, requests and fills, one for the others). Lost when the process ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/Constant.h"
#include "services/UploadBeans.h"
#include "services/UploadTask.h"

// UploadStrategy::uploadCache, after every show and click batch.
void UploadCacheAfterShowOrClick();

template <class T>
class MemoryCache {
public:
    static constexpr std::int32_t DEFAULT_MAX_COUNT = 5;
    static constexpr std::int32_t DEFAULT_MAX_COUNT_2 = 1;

    std::string mType;
    std::vector<T> mMemoryCache;
    std::int32_t mCacheCount = 0;

    explicit MemoryCache(std::string type) : mType(std::move(type)) {}

    void put(const std::optional<T>& value) {
        if (!value) return;
        ++mCacheCount;
        for (T& held : mMemoryCache) {
            if (held.update(*value)) {
                check2Upload(false);
                return;
            }
        }
        mMemoryCache.push_back(*value);
        check2Upload(false);
    }
    void check2Upload(bool force) {
        if (!force && !checkMax()) return;
        if (mMemoryCache.empty()) return;
        UploadTask<T>::Make(mType, mMemoryCache)->execute();
        clear();
        // Only after a batch went out: the flush this starts finds this batch empty and stops there.
        if (mType == Constant::TYPE_SHOW || mType == Constant::TYPE_CLICK) UploadCacheAfterShowOrClick();
    }
    bool checkMax() const {
        const bool five = mType == Constant::TYPE_LOGIC_REQUEST || mType == Constant::TYPE_REQUEST ||
                          mType == Constant::TYPE_FILL;
        return mCacheCount >= (five ? DEFAULT_MAX_COUNT : DEFAULT_MAX_COUNT_2);
    }
    std::size_t getCacheCount() const { return mMemoryCache.size(); }
    void clear() {
        mMemoryCache.clear();
        mCacheCount = 0;
    }
};

class UploadMemoryCache {
public:
    static UploadMemoryCache& getInstance();
    std::unique_ptr<MemoryCache<LogicRequestUploadBean>> mLogicRequestMemoryCache;
    std::unique_ptr<MemoryCache<RequestUploadBean>> mRequestMemoryCache;
    std::unique_ptr<MemoryCache<FillUploadBean>> mFillMemoryCache;
    std::unique_ptr<MemoryCache<ShowUploadBean>> mShowMemoryCache;
    std::unique_ptr<MemoryCache<ClickUploadBean>> mClickMemoryCache;
    std::unique_ptr<MemoryCache<PageEventUploadBean>> mPageUploadCache;

    void putLogicRequest(const LogicRequestUploadBean& bean);
    void putRequest(const RequestUploadBean& bean);
    void putFill(const FillUploadBean& bean);
    void putShow(const ShowUploadBean& bean);
    void putClick(const ClickUploadBean& bean);
    void putPage(const PageEventUploadBean& bean);
    // Forces every existing batch out: logicRequest, request, fill, show, click, page.
    void check2Upload();
};
