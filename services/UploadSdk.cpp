/*
 * Turns queued ad messages and direct calls into records for the memory batches, and decides when
 * the alive upload and the flushes run. init must come first: until mInit is set, records and
 * alive uploads are dropped. Ad events travel from addMessage through Update and AdRecord into
 * UploadMemoryCache, while the alive record skips the batches and goes straight to an UploadTask.
 * UploadStrategy's two endless routines drive the rest, one by time and one by network changes,
 * and both lead to uploadCache.
 */
#include "services/UploadSdk.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/NumberFormat.h"
#include "services/CommonParamUtils.h"
#include "services/UploadCache.h"
#include "services/UploadHooks.h"
#include "services/UploadMemoryCache.h"
#include "state/TimeUtils.h"

void UploadLog(const std::string& line) {
    if (UploadSdk* sdk = UploadSdk::Instance()) sdk->showLog(line);
}

namespace {
bool Empty(const std::optional<std::string>& text) { return !text || text->empty(); }
}  // namespace

// Call it once: each call starts another timer and another network poll through
// UploadStrategy::init.
void UploadSdk::init(const std::string& appname, const std::string&, const std::string& versionName, bool debug) {
    mDebug = debug;
    CommonParamUtils::setVersionName(versionName);
    CommonParamUtils::setAppname(appname);
    if (UploadStrategy* strategy = UploadStrategy::Instance()) strategy->init();
    mInit = true;
}

void UploadSdk::addMessage(Message message) { mList.push_back(std::move(message)); }

void UploadSdk::Update() {
    // The list is emptied before the loop, so a message added while a record is being handled
    // waits for the next Update and cannot change the vector being walked.
    std::vector<Message> taken = std::exchange(mList, {});
    for (const Message& m : taken) {
        switch (m.state) {
            case 1: uploadRequestAd(m.adScene, m.adSource, m.adType, m.adId, m.adMajorId, m.adMinorId, m.priority); break;
            case 2: uploadFillAd(m.adScene, m.adSource, m.adType, m.adId, m.adMajorId, m.adMinorId, m.priority); break;
            case 3:
                uploadShowAd(m.adScene, m.adSource, m.adType, m.adId, m.adMajorId, m.adMinorId, m.priority, m.adEcpm);
                break;
            case 4: uploadClickAd(m.adScene, m.adSource, m.adType, m.adId, m.adMajorId, m.adMinorId, m.priority); break;
            default: break;
        }
    }
}

namespace {
// Steps 1 to 4 of an ad record: none before init, the clock, no record without source, major id or type.
template <class T>
std::optional<T> AdRecord(UploadSdk& sdk, const UploadSdk::Text& adScene, const UploadSdk::Text& adSource,
                          const UploadSdk::Text& adType, const UploadSdk::Text& adId, const UploadSdk::Text& adMajorId,
                          const UploadSdk::Text& adMinorId, const UploadSdk::Text& priority) {
    if (!sdk.mInit) return std::nullopt;
    // Runs before the field check, so an ad event with missing ids still drives the alive upload.
    // Scene, ad id, minor id and priority may be missing without stopping the record.
    sdk.checkUploadActiveEvent();
    if (Empty(adSource) || Empty(adMajorId) || Empty(adType)) return std::nullopt;
    T record;
    record.init(adScene, adSource, adType, adId, adMajorId, adMinorId, priority);
    return record;
}
}  // namespace

void UploadSdk::uploadRequestAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                                const Text& adMajorId, const Text& adMinorId, const Text& priority) {
    auto record = AdRecord<RequestUploadBean>(*this, adScene, adSource, adType, adId, adMajorId, adMinorId, priority);
    if (!record) return;
    record->time = TimeUtils::CurrentTimeMillis();
    UploadMemoryCache::getInstance().putRequest(*record);
}

void UploadSdk::uploadFillAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                             const Text& adMajorId, const Text& adMinorId, const Text& priority) {
    auto record = AdRecord<FillUploadBean>(*this, adScene, adSource, adType, adId, adMajorId, adMinorId, priority);
    if (!record) return;
    record->time = TimeUtils::CurrentTimeMillis();
    UploadMemoryCache::getInstance().putFill(*record);
}

void UploadSdk::uploadShowAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                             const Text& adMajorId, const Text& adMinorId, const Text& priority, double adEcpm) {
    auto record = AdRecord<ShowUploadBean>(*this, adScene, adSource, adType, adId, adMajorId, adMinorId, priority);
    if (!record) return;
    record->ad_show_time = TimeUtils::CurrentTimeMillis();
    record->ad_ecpm = adEcpm;
    UploadMemoryCache::getInstance().putShow(*record);
}

void UploadSdk::uploadClickAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                              const Text& adMajorId, const Text& adMinorId, const Text& priority) {
    auto record = AdRecord<ClickUploadBean>(*this, adScene, adSource, adType, adId, adMajorId, adMinorId, priority);
    if (!record) return;
    record->time = TimeUtils::CurrentTimeMillis();
    UploadMemoryCache::getInstance().putClick(*record);
}

void UploadSdk::uploadLogicRequestAd(const Text& adScene, const Text& thirdAdId) {
    // Unlike the ad events above, a logic request does not touch the alive clock.
    if (!mInit || Empty(thirdAdId)) return;
    LogicRequestUploadBean record;
    record.ad_scene = adScene;
    record.app_placement_id = thirdAdId;
    record.ad_req_time = TimeUtils::CurrentTimeMillis();
    UploadMemoryCache::getInstance().putLogicRequest(record);
}

void UploadSdk::uploadPageEvent(const Text& eventName, const std::optional<std::vector<std::string>>& keyValue) {
    if (!mInit) return;
    // An odd count would leave a key without a value, so the whole event is refused. An empty list
    // passes and gives one empty object.
    if (Empty(eventName) || !keyValue || keyValue->size() % 2 != 0) {
        showLog("upload page fail");
        return;
    }
    engine::json::Json map = engine::json::Json::object();
    for (std::size_t i = 0; i + 1 < keyValue->size(); i += 2) {
        if ((*keyValue)[i].empty() || (*keyValue)[i + 1].empty()) continue;
        // A repeated key keeps its last value.
        map[(*keyValue)[i]] = (*keyValue)[i + 1];
    }
    engine::json::Json list = engine::json::Json::array();
    list.push_back(std::move(map));
    std::string data;
    // The list is stored as text with a backslash before each quote: the pair a, b becomes
    // [{\"a\":\"b\"}].
    for (char c : list.dump()) {
        if (c == '"') data += '\\';
        data += c;
    }
    PageEventUploadBean record;
    record.event_str = eventName;
    record.time = engine::text::ToString(TimeUtils::CurrentTimeMillis());
    record.data = std::move(data);
    UploadMemoryCache::getInstance().putPage(record);
}

void UploadSdk::uploadActiveEvent() {
    if (CommonParamUtils::getStrategyAB().empty() || !CommonParamUtils::isActive()) return;
    uploadActiveEvent(false);
}

void UploadSdk::uploadActiveEvent(bool isForce) {
    if (!mInit) return;
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    if (!isForce && TimeUtils::toHour(now) == TimeUtils::toHour(mLastUploadActiveEventTime)) return;
    ActiveUploadBean bean;
    CommonParamUtils::packageData(bean);
    UploadTask<ActiveUploadBean>::Make(Constant::TYPE_ACTIVE, std::move(bean))->execute();
    // Set without waiting for the reply: a failed upload is left to UploadTask, which hands it to
    // the disk cache, and an unforced call later in the same hour does not repeat it.
    mLastUploadActiveEventTime = now;
}

void UploadSdk::uploadActiveEventAfterActive() {
    // The flag is set first because uploadActiveEvent checks it at once.
    CommonParamUtils::setIsActive();
    uploadActiveEvent();
}

void UploadSdk::uploadCache() {
    if (UploadStrategy* strategy = UploadStrategy::Instance()) strategy->uploadCache();
}

void UploadSdk::checkUploadActiveEvent() {
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    if (mCheckUploadActiveStartTime == 0) {
        mCheckUploadActiveStartTime = now;
        return;
    }
    // With the clock at 1,000,000, an event at 1,059,999 does nothing and one at 1,060,000
    // restarts the clock and tries the upload, which the hour check may still refuse.
    if (now - mCheckUploadActiveStartTime > 59'999) {
        mCheckUploadActiveStartTime = now;
        uploadActiveEvent(false);
    }
}

void UploadSdk::showLog(const std::string& log) const {
    if (mDebug) engine::Debug::Log(TAG + " : " + log);
}

void UploadSdk::Install() {
    // Each hook looks the instance up when it is called, so a call without a live UploadSdk does
    // nothing and no pointer is kept.
    UploadHooks::uploadInit = [](const std::string& package, const std::string& imei, const std::string& version,
                                 bool debug) {
        if (UploadSdk* sdk = Instance()) sdk->init(package, imei, version, debug);
    };
    UploadHooks::uploadActiveEvent = [] {
        if (UploadSdk* sdk = Instance()) sdk->uploadActiveEvent();
    };
    UploadHooks::uploadActiveEventAfterActive = [] {
        if (UploadSdk* sdk = Instance()) sdk->uploadActiveEventAfterActive();
    };
}

void UploadStrategy::init() {
    setAlarm();
    setNetworkListener();
}

void UploadStrategy::uploadCache() {
    // Memory goes first: batches that fail at once, as when offline, have already been handed to
    // the disk cache when its own upload starts.
    UploadMemoryCache::getInstance().check2Upload();
    UploadCacheTask::execute();
}

void UploadStrategy::setAlarm() { StartRoutine(Alarm()); }
void UploadStrategy::setNetworkListener() { StartRoutine(Poll()); }

engine::Routine UploadStrategy::Alarm() {
    for (;;) {
        // The wait comes first, so this routine sends nothing at start.
        co_await engine::Wait::Realtime(INTERVAL_ACTIVE);
        if (UploadSdk* sdk = UploadSdk::Instance()) sdk->uploadActiveEvent();
        uploadCache();
    }
}

engine::Routine UploadStrategy::Poll() {
    for (;;) {
        co_await engine::Wait::Realtime(1.0);
        Network = static_cast<std::int32_t>(engine::Application::internetReachability());
        // lastSeen_ starts at 0, the value treated below as no network, so a first poll with a
        // connection counts as a change and one without does not.
        if (Network == lastSeen_) continue;
        lastSeen_ = Network;
        const std::int64_t now = TimeUtils::CurrentTimeMillis();
        // A change alone is not enough: flushes from here are more than 300,000 ms apart, so a
        // flickering connection does not start one each time. A change inside that window only
        // updates lastSeen_.
        if (Network != 0 && now - mLastNetAvailableTime > 300'000) {
            mLastNetAvailableTime = now;
            UploadLog("on network Available");
            uploadCache();
        }
    }
}
