#pragma once
// The upload pipeline's entry: the ad layer's messages (drained once a frame into records), the alive upload with its
// hour gate, the ad-event clock; `UploadStrategy` runs the 7200-s timer and the 1-s reachability poll. Main thread
// only; both live on the SDK host.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/runtime/Inst.h"

class UploadSdk : public Tsrn::Inst<UploadSdk> {
public:
    inline static const std::string TAG = "uploadEvent";

    // One ad event from the ad layer: 1 request, 2 fill, 3 show, 4 click.
    struct Message {
        std::int32_t state = 0;
        std::optional<std::string> adScene, adSource, adType, adId, adMajorId, adMinorId, priority;
        double adEcpm = 0.0;
    };

    bool mDebug = false;
    bool mInit = false;
    std::int64_t mLastUploadActiveEventTime = 0;
    std::int64_t mCheckUploadActiveStartTime = 0;
    std::vector<Message> mList;

    void init(const std::string& appname, const std::string& imei, const std::string& versionName, bool debug);
    void addMessage(Message message);
    void Update() override;

    using Text = std::optional<std::string>;
    void uploadRequestAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                         const Text& adMajorId, const Text& adMinorId, const Text& priority);
    void uploadFillAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                      const Text& adMajorId, const Text& adMinorId, const Text& priority);
    void uploadShowAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                      const Text& adMajorId, const Text& adMinorId, const Text& priority, double adEcpm);
    void uploadClickAd(const Text& adScene, const Text& adSource, const Text& adType, const Text& adId,
                       const Text& adMajorId, const Text& adMinorId, const Text& priority);
    void uploadLogicRequestAd(const Text& adScene, const Text& thirdAdId);
    // keyValue: key, value, key, value...; pairs with an empty key or value are left out.
    void uploadPageEvent(const Text& eventName, const std::optional<std::vector<std::string>>& keyValue);
    // Gated: AB text present and "sv_active" 1.
    void uploadActiveEvent();
    // Not before init; unless forced, once per local hour.
    void uploadActiveEvent(bool isForce);
    void uploadActiveEventAfterActive();
    void uploadCache();
    // First call sets the clock; more than 59,999 ms later the ungated alive upload.
    void checkUploadActiveEvent();
    bool isDebug() const { return mDebug; }
    void showLog(const std::string& log) const;

    // Installs the pipeline behind the SDK core's hooks.
    static void Install();
};

class UploadStrategy : public Tsrn::Inst<UploadStrategy> {
public:
    static constexpr std::int32_t INTERVAL_ACTIVE = 7200;
    std::int32_t Network = -1;
    std::int64_t mLastNetAvailableTime = 0;

    void init();
    void uploadCache();
    void setAlarm();
    void setNetworkListener();

private:
    std::int32_t lastSeen_ = 0;
    engine::Routine Alarm();
    engine::Routine Poll();
};
