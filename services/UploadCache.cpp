/*
 * Stores failed upload batches on disk and posts them again later. cacheData writes an entry and
 * lists its key; doInBackground walks that list, sorts the entries by kind, groups them into
 * requests and starts an UploadTask for each. The entry and its listing are stored apart, so Drop
 * removes both together. running_ and requestsInFlight_ are shared by the replay and the request
 * callbacks: they keep a second replay from starting and decide who tidies the key list at the
 * end.
 */
#include "services/UploadCache.h"

#include <array>
#include <exception>
#include <map>
#include <set>

#include "engine/json/JsonReader.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "services/CommonParamUtils.h"
#include "services/Constant.h"
#include "services/SpUtils.h"
#include "services/UploadTask.h"
#include "state/TimeUtils.h"

DiskCache& DiskCache::getInstance() {
    static DiskCache cache;
    return cache;
}

void DiskCache::put(const std::string& key, const std::string& json) { SpUtils::set(key, std::string_view(json)); }

std::optional<std::string> DiskCache::get(const std::string& key) const {
    std::string text = SpUtils::get(key, "");
    // The store is read with "" as its default, so a missing entry and an empty one look alike,
    // and both count as none.
    if (text.empty()) return std::nullopt;
    return text;
}

// Removes the stored text only; the key stays in the list unless Drop or removeDiskCacheKey takes
// it out.
void DiskCache::remove(const std::string& key) { engine::Prefs::DeleteKey(key); }

namespace {

std::vector<std::string> LiveKeys() {
    std::vector<std::string> live;
    if (auto keys = CommonParamUtils::getDiskCacheKeys()) {
        for (auto& key : *keys) {
            if (!key.empty()) live.push_back(std::move(key));
        }
    }
    return live;
}

void Drop(const std::string& key) {
    CommonParamUtils::removeDiskCacheKey(key);
    DiskCache::getInstance().remove(key);
}

// One kind's entries found by the replay, grouped into the requests it makes.
template <class T>
struct Found {
    std::vector<CacheUploadBean<T>> requests;
};

// Reads one entry into the kind's last request (a new one every `maxEntriesPerRequest` entries); unreadable or
// too old: dropped.
template <class T>
void addBean(const std::string& text, const std::string& key, std::int64_t now, Found<T>& found, bool single) {
    auto read = engine::json::FromJson<CacheUploadBean<T>>(text);
    // An entry aged exactly 259,200,000 ms is still sent; one millisecond more and it is dropped.
    // A cacheTime ahead of the clock gives a negative age and passes.
    if (!read.value || !read.report.ok() || now - read.value->cacheTime > UploadCacheTask::kMaxAgeMs) {
        Drop(key);
        return;
    }
    // The limit counts entries, not the records inside them: with a limit of 50, 120 entries make
    // requests of 50, 50 and 20. With single set, as for the alive kind, all entries share one
    // request.
    if (found.requests.empty() || (!single && found.requests.back().cacheKeys.size() >=
                                                  UploadCacheTask::maxEntriesPerRequest)) {
        found.requests.emplace_back();
    }
    CacheUploadBean<T>& batch = found.requests.back();
    batch.type = read.value->type;
    // Each entry overwrites the time, so the request carries that of the last entry read into it.
    batch.cacheTime = read.value->cacheTime;
    // The key under which the entry was found is noted, so that the request knows which entries it
    // stands for.
    batch.cacheKeys.push_back(key);
    for (T& record : read.value->uploadBeans) batch.uploadBeans.push_back(std::move(record));
}

template <class T>
void Post(Found<T>& found, const std::string& type) {
    for (CacheUploadBean<T>& batch : found.requests) {
        // A batch without records is not posted, and its entries stay on disk until a replay finds
        // them too old.
        if (batch.uploadBeans.empty() || batch.cacheTime <= 0) continue;
        batch.type = type;
        auto task = UploadTask<T>::Make(std::move(batch));
        // Counting and onDone come before execute, so a task that ends at once still finds the
        // count raised and its callback in place.
        UploadCacheTask::RequestStarted();
        task->onDone = [](bool) { UploadCacheTask::RequestEnded(); };
        task->execute();
    }
}

}  // namespace

void UploadCacheTask::execute() { doInBackground(); }

bool UploadCacheTask::doInBackground() {
    if (inFlight()) return false;  // the next trigger replays what is left
    // The keys are a copy, so dropping entries from the stored list does not disturb the loop.
    const std::vector<std::string> keys = LiveKeys();
    if (keys.empty()) return true;
    // Held until all kinds are posted. Should a request end during the posting and bring the count
    // to 0, RequestEnded leaves the list alone, because later kinds are still to come.
    running_ = true;
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    Found<ActiveUploadBean> alive;
    Found<PageEventUploadBean> page;
    Found<LogicRequestUploadBean> logic;
    Found<RequestUploadBean> request;
    Found<FillUploadBean> fill;
    Found<ShowUploadBean> show;
    Found<ClickUploadBean> click;
    std::set<std::string> seen;
    for (const std::string& key : keys) {
        // A key listed twice is read once; otherwise its records would be sent twice.
        if (!seen.insert(key).second) continue;
        try {
            const std::optional<std::string> text = DiskCache::getInstance().get(key);
            if (!text) {
                // A listing whose entry is gone is taken out, so later replays do not look for it
                // again.
                CommonParamUtils::removeDiskCacheKey(key);
                continue;
            }
            // The kind is found by substring and the first match wins, so a type whose text
            // contains another type's must be tested before it; keep logic request ahead of
            // request. A key that matches none stays stored and listed.
            if (key.find(Constant::TYPE_ACTIVE) != std::string::npos) {
                addBean(*text, key, now, alive, true);
            } else if (key.find(Constant::TYPE_PAGE) != std::string::npos) {
                addBean(*text, key, now, page, false);
            } else if (key.find(Constant::TYPE_LOGIC_REQUEST) != std::string::npos) {
                addBean(*text, key, now, logic, false);
            } else if (key.find(Constant::TYPE_REQUEST) != std::string::npos) {
                addBean(*text, key, now, request, false);
            } else if (key.find(Constant::TYPE_FILL) != std::string::npos) {
                addBean(*text, key, now, fill, false);
            } else if (key.find(Constant::TYPE_SHOW) != std::string::npos) {
                addBean(*text, key, now, show, false);
            } else if (key.find(Constant::TYPE_CLICK) != std::string::npos) {
                addBean(*text, key, now, click, false);
            }
        } catch (const std::exception& e) {
            // An entry that throws is deleted, and the loop goes on with the next key.
            Drop(key);
            UploadLog(std::string("upload cache：") + e.what());
        }
    }
    Post(alive, Constant::TYPE_ACTIVE);
    Post(page, Constant::TYPE_PAGE);
    Post(logic, Constant::TYPE_LOGIC_REQUEST);
    Post(request, Constant::TYPE_REQUEST);
    Post(fill, Constant::TYPE_FILL);
    Post(show, Constant::TYPE_SHOW);
    Post(click, Constant::TYPE_CLICK);
    running_ = false;
    // With requests still open this is skipped, and the last RequestEnded does it instead.
    if (requestsInFlight_ == 0) compactKeyList();
    return true;
}

void UploadCacheTask::RequestEnded() {
    // The count never falls below 0, so a surplus call cannot let inFlight miss a later request.
    if (requestsInFlight_ > 0) --requestsInFlight_;
    if (requestsInFlight_ == 0 && !running_) compactKeyList();
}

void UploadCacheTask::cacheData(const std::string& type, std::int64_t cacheTime, const std::string& mergeKeys,
                                const std::string& json) {
    std::vector<std::string> live = LiveKeys();
    const std::set<std::string> listed(live.begin(), live.end());
    // The first try has no salt; the loop then tries "#1", "#2" and so on until a key is neither
    // listed nor stored.
    std::string key = Constant::CacheKeyOf(type, cacheTime, mergeKeys, "");
    // Two batches cached in one millisecond with equal records would share a key: a sequence number tells them apart.
    for (int n = 1; listed.count(key) != 0 || DiskCache::getInstance().get(key); ++n) {
        key = Constant::CacheKeyOf(type, cacheTime, mergeKeys, "#" + std::to_string(n));
    }
    // Room is made before the new entry is written: at a cap of 2000 with 2000 listed, one is
    // dropped and the new one brings the list back to 2000. The empty test ends the loop even for
    // a cap of 0.
    while (!live.empty() && live.size() >= maxEntries) {
        engine::Debug::LogWarning("upload cache full: the oldest entry is dropped");
        Drop(live.front());
        live.erase(live.begin());
    }
    DiskCache::getInstance().put(key, json);
    CommonParamUtils::saveDiskCacheKey(key);
}

void UploadCacheTask::removeEntries(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) Drop(key);
}

void UploadCacheTask::compactKeyList() {
    const auto pieces = CommonParamUtils::getDiskCacheKeys();
    // With no list there is nothing to rewrite, and none is created.
    if (!pieces) return;
    std::string list;
    for (const std::string& key : *pieces) {
        if (key.empty()) continue;
        // The separator goes between keys only: the pieces "a", "" and "b" are written back as
        // "a/b".
        if (!list.empty()) list += "/";
        list += key;
    }
    SpUtils::set(CommonParamUtils::SP_DISK_CACHE_KEYS, std::string_view(list));
}
