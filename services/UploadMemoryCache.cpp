/*
 * Routes each record to the batch of its kind and creates that batch on the first put, so a kind
 * that was never used stays a null pointer. The batch itself decides when it is due; check2Upload
 * skips that decision and forces out what is held.
 */
#include "services/UploadMemoryCache.h"

#include "services/UploadSdk.h"

void UploadCacheAfterShowOrClick() {
    if (UploadStrategy* strategy = UploadStrategy::Instance()) strategy->uploadCache();
}

UploadMemoryCache& UploadMemoryCache::getInstance() {
    static UploadMemoryCache cache;
    return cache;
}

namespace {
// The type text is used only on creation, where it fixes the batch's put limit, so a member must
// get the same constant each time.
template <class T>
MemoryCache<T>& Made(std::unique_ptr<MemoryCache<T>>& cache, const std::string& type) {
    if (!cache) cache = std::make_unique<MemoryCache<T>>(type);
    return *cache;
}
}  // namespace

void UploadMemoryCache::putLogicRequest(const LogicRequestUploadBean& bean) {
    Made(mLogicRequestMemoryCache, Constant::TYPE_LOGIC_REQUEST).put(bean);
}
void UploadMemoryCache::putRequest(const RequestUploadBean& bean) {
    Made(mRequestMemoryCache, Constant::TYPE_REQUEST).put(bean);
}
void UploadMemoryCache::putFill(const FillUploadBean& bean) { Made(mFillMemoryCache, Constant::TYPE_FILL).put(bean); }
void UploadMemoryCache::putShow(const ShowUploadBean& bean) { Made(mShowMemoryCache, Constant::TYPE_SHOW).put(bean); }
void UploadMemoryCache::putClick(const ClickUploadBean& bean) {
    Made(mClickMemoryCache, Constant::TYPE_CLICK).put(bean);
}
void UploadMemoryCache::putPage(const PageEventUploadBean& bean) {
    Made(mPageUploadCache, Constant::TYPE_PAGE).put(bean);
}

// A show or click batch sent here runs this method again through UploadStrategy::uploadCache. The
// batch is cleared before that call, so the inner pass skips it and the nesting ends.
void UploadMemoryCache::check2Upload() {
    if (mLogicRequestMemoryCache) mLogicRequestMemoryCache->check2Upload(true);
    if (mRequestMemoryCache) mRequestMemoryCache->check2Upload(true);
    if (mFillMemoryCache) mFillMemoryCache->check2Upload(true);
    if (mShowMemoryCache) mShowMemoryCache->check2Upload(true);
    if (mClickMemoryCache) mClickMemoryCache->check2Upload(true);
    if (mPageUploadCache) mPageUploadCache->check2Upload(true);
}
