#pragma once
// The base of every ad unit: one network unit id of one network and format, owned by the placement loader's factory
// and loaded, shown and reloaded for the life of the process. It owns the state, the 60-s load time-out, the
// listeners, the statistics keys of the unit and the reporting of every step (listeners, analytics events, ad-funnel
// messages, revenue bookkeeping). Main thread only, except the revenue, which an app-open paid callback may store
// from its own thread.
//
// States (AbstractAd::State):
//   INIT 0 --load--> LOADING 1 --fill--> LOADED 4 --impression--> SHOWING 6 --click--> CLICKED 9
//   LOADING --60 s--> TIME_OUT 2 --> as a load failure: LOAD_FAILED 3, listeners told, then INIT
//   LOADED or showing --show failure--> SHOW_FAILED 5, listeners told, then INIT
//   showing --reward--> VIDEO_COMPLETE 7 / --skip--> SKIPPED_VIDEO 8
//   any but CLOSED --close--> CLOSED 10, listeners told, destroy, INIT; a loader reloads the same object.
//
// Network answers an adapter receives pass the gates below first: a unit in INIT hears nothing; load answers count
// while it loads or holds its fill (a full-screen unit in a show ignores them); show answers count for a full-screen
// unit from its show() to the end of that show, for a view unit from its creation to its hide. Each ignored answer
// writes a debug line.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdUnitServices.h"
#include "ads/IAd.h"
#include "ads/IAdListener.h"

class AbstractAd : public IAd, public std::enable_shared_from_this<AbstractAd> {
public:
    struct State {
        static constexpr std::int32_t STATE_INIT = 0;
        static constexpr std::int32_t STATE_LOADING = 1;
        static constexpr std::int32_t STATE_TIME_OUT = 2;
        static constexpr std::int32_t STATE_LOAD_FAILED = 3;
        static constexpr std::int32_t STATE_LOADED = 4;
        static constexpr std::int32_t STATE_SHOW_FAILED = 5;
        static constexpr std::int32_t STATE_SHOWING = 6;
        static constexpr std::int32_t STATE_VIDEO_COMPLETE = 7;
        static constexpr std::int32_t STATE_SKIPPED_VIDEO = 8;
        static constexpr std::int32_t STATE_CLICKED = 9;
        static constexpr std::int32_t STATE_CLOSED = 10;
    };

    inline static const std::string TAG = "AbstractThirdParty";
    inline static const std::int64_t AD_VALID_PERIOD = std::int64_t{3600000} << 2;  // four hours, ms
    // Consecutive load failures of full-screen units over all units; every fifth forces a strategy refresh.
    inline static std::int32_t loadAdFailTimes = 0;

    AbstractAd();
    ~AbstractAd() override;
    AbstractAd(const AbstractAd&) = delete;
    AbstractAd& operator=(const AbstractAd&) = delete;

    // IAd, in slot order.
    void load(const std::optional<std::string>& unitId) override;
    std::string sdkName() override = 0;
    void destroy() override;
    void setPriority(const std::optional<std::string>& priority) override { mPriority = priority; }
    double getRealEcpm() override { return mRealEcpm.load(std::memory_order_relaxed); }
    std::optional<std::string> getPlacementId() override { return mPlacementId; }

    // What the adapters answer.
    virtual bool isValidInternal() = 0;
    virtual void destroyInternal() = 0;
    virtual void loadInternal() = 0;
    virtual std::string adSource() = 0;
    virtual std::string adType() = 0;
    virtual std::optional<std::string> adMinorPlacementId() { return mPlacementId; }

    // For the placement loader. A listener is held weakly and told at most once per call.
    void setAdListener(const std::shared_ptr<IAdListener>& listener);
    void resetAdListener(const std::shared_ptr<IAdListener>& listener) { setAdListener(listener); }
    void setAdId(const std::optional<std::string>& appPlacementId);
    void setSceneName(const std::optional<std::string>& sceneName);
    bool isValid();
    std::int32_t getState() const { return mState; }
    std::optional<std::string> getSceneName() const { return mSceneName; }

    // Plain setters and readers.
    void setTestDevice(bool on) { mbTestDevice = on; }
    void setTimeoutMillis(std::int64_t millis) { mTimeoutMillis = millis; }
    std::int64_t getAdValidPeriod() const { return AD_VALID_PERIOD; }
    void setOtherStatistic(const std::string& key, const std::optional<AdStatValue>& value);
    bool hasBeenShown() const { return mIsAdImpression || mHasCallShow; }
    bool equals(const AbstractAd* other) const { return other == this; }

    // Reporting, called by the adapters from their network's callbacks (main thread).
    void onAdLoaded();
    void onAdLoadError(const std::string& error);
    void onAdShowError(const std::string& error);
    void onAdClicked();
    void onAdImpression();
    void onAdImpressionOld();
    void onVideoComplete();
    void onSkippedVideo();
    void onAdClose();

    // Readers for tests and the loader's checks.
    const AdStatMap& statisticMap() const { return mStatisticBuilder; }
    bool inShow() const { return mInShow; }
    std::int64_t lastLoadedTime() const { return mLastLoadedTime; }
    std::int64_t lastShowedTime() const { return mLastShowedTime; }
    std::int32_t pendingTimeoutTask() const { return timerId; }
    std::size_t listenerCount() const { return mAdListenerList.size(); }

protected:
    // A full-screen adapter calls this as its show() starts and before it asks the network; the show lasts until the
    // close, a show failure or a destroy.
    void beginShow() { mInShow = true; }
    // Gates for network answers (see the header comment); false after writing the ignored line.
    bool acceptLoadAnswer(std::string_view what);
    bool acceptShowAnswer(std::string_view what);
    // A full-screen unit (one that implements IInterstitialAd).
    bool isFullScreen() const;
    // The revenue of the last paid impression, as the network reported it (any thread). A non-finite or negative
    // value counts as 0, with a line.
    void setRealEcpm(double revenue);

    void statisics(const std::string& suffix);
    void statisicsWithReason(const std::string& suffix, const std::string& error);
    void addStatistic(const std::string& key, const std::optional<AdStatValue>& value);
    // "ad_source" and "minor_placement_id" as the network names them now.
    void addSourceKeys();
    // "{0}, {1} <{2}> <step> {3}" lines with the unit's fields, written only while mbTestDevice holds.
    void logLine(std::string_view format, const std::string& fourth, const std::string& fifth = {});
    void dealImpression();
    // The bookkeeping half of an impression, a frame later on the main thread.
    void onAdImpressionThread();
    void onAdRequest();
    void destroySelf();
    std::vector<std::shared_ptr<IAdListener>> listenersCopy() const;
    std::shared_ptr<IAd> self();
    AdFunnelMessage funnelMessage(std::int32_t state);
    // Whole seconds since the impression; 0 when none was recorded (a close or reward without an impression).
    std::int64_t useTimes() const;

    // Design fields, in declaration order.
    std::vector<std::weak_ptr<IAdListener>> mAdListenerList;
    std::optional<std::string> mPlacementId;
    std::optional<std::string> mAdId;
    std::optional<std::string> mPriority;
    std::atomic<double> mRealEcpm{0.0};
    std::int32_t mState = State::STATE_INIT;
    std::optional<std::string> mSceneName;
    bool mIsSwitch = true;
    std::int64_t mLastLoadedTime = 0;
    std::int64_t mLastShowedTime = 0;
    std::int64_t mTimeoutMillis = 60000;
    bool mIsAdImpression = false;
    bool mIsAdClick = false;
    bool mbTestDevice = false;
    AdStatMap mStatisticBuilder;
    bool mHasCallShow = false;
    std::int64_t mLastRequestTime = 0;
    std::int32_t timerId = -1;

private:
    void cancelTimeout();
    void ignoredLine(std::string_view what);
    void onAdImpressionThread(double revenue, const std::vector<std::shared_ptr<IAdListener>>& listeners);
    bool mInShow = false;
};
