#pragma once
// The disk cache of undelivered batches: one stored JSON text per batch (`CacheUploadBean<T>`) under its entry key,
// and the key list "sv_c_f_n_s" ("/" between keys). The replay (`UploadCacheTask`) posts what is younger than three
// days, per kind, and deletes what it delivered, what is older and what cannot be read. Main thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Members.h"

template <class T>
struct CacheUploadBean {
    std::int64_t cacheTime = 0;  // ms since 1970 UTC when cached; 0: never cached
    std::vector<T> uploadBeans;
    std::vector<std::string> cacheKeys;
    std::string type;
    static void DescribeMembers(engine::json::Members<CacheUploadBean>& m) {
        m.Class("CacheUploadBean")
            .Field("cacheTime", &CacheUploadBean::cacheTime)
            .Field("uploadBeans", &CacheUploadBean::uploadBeans)
            .Field("cacheKeys", &CacheUploadBean::cacheKeys)
            .Field("type", &CacheUploadBean::type);
    }
};

class DiskCache {
public:
    static DiskCache& getInstance();
    void put(const std::string& key, const std::string& json);
    // None for an absent or empty entry.
    std::optional<std::string> get(const std::string& key) const;
    void remove(const std::string& key);
};

class UploadCacheTask {
public:
    // Three days: an entry cached longer ago than this at a replay is deleted unsent.
    static constexpr std::int64_t kMaxAgeMs = 259'200'000;
    // Entries per request of a replayed kind.
    inline static std::size_t maxEntriesPerRequest = 50;
    // Entries the cache holds at most; a new one beyond drops the oldest.
    inline static std::size_t maxEntries = 2000;

    // Starts a replay unless one is in flight.
    static void execute();
    // The replay's body; true when it started (no replay was in flight).
    static bool doInBackground();
    static bool inFlight() { return requestsInFlight_ > 0 || running_; }

    // Writes a failed batch: a fresh key, the entry and its listing (the oldest entry dropped beyond the cap).
    static void cacheData(const std::string& type, std::int64_t cacheTime, const std::string& mergeKeys,
                          const std::string& json);
    // Deletes the entries and their listing.
    static void removeEntries(const std::vector<std::string>& keys);
    // The key list without empty pieces (written back at the end of a replay).
    static void compactKeyList();

    // Book-keeping of the replay's requests.
    static void RequestStarted() { ++requestsInFlight_; }
    static void RequestEnded();

private:
    inline static int requestsInFlight_ = 0;
    inline static bool running_ = false;
};
