/*
 * Simulates three SDKs that answer asynchronously: a call such as Init, LoadIcon or Open records
 * state under the object's mutex and queues its answer on SimHub, whose callback updates the state
 * and fires the event. Delays and outcomes come from each SDK's profile. The offerwall and the
 * interactive ads also open a SimAdView, and close it themselves when the profile and SimAdView
 * say no person will. Queued callbacks hold weak pointers, so those left over from a dropped SDK
 * do nothing. The registry at the end creates each SDK at first use and forgets all three on
 * Reset.
 */
#include "engine/sdk/SimSideSdks.h"

#include <cmath>

#include "engine/sdk/SimAdNetwork.h"
#include "engine/sdk/SimAdView.h"
#include "engine/sdk/SimHub.h"

namespace engine::sdk {
namespace {

// Draws one delay from the profile's log-normal distribution and rounds it to whole milliseconds.
// Each call advances the generator, so an added or removed draw shifts the results that follow for
// the same seed.
std::int64_t Latency(SimRandom& random, const SimProfile& p) {
    return static_cast<std::int64_t>(
        std::llround(random.LogNormal(p.latencyMedianMs, p.latencySpread, p.latencyMinMs, p.latencyMaxMs)));
}

// Queues run on the hub, delayMs after the hub's current time. Only a weak pointer is captured, so
// a pending callback neither keeps the SDK alive nor runs on a destroyed one.
template <class T>
void Schedule(const std::shared_ptr<T>& self, const std::string& name, CallbackThread thread, std::int64_t delayMs,
              std::function<void(T&)> run) {
    SimHub& hub = SimHub::Get();
    std::weak_ptr<T> weak = self;
    // The named worker is looked up only for the Worker thread; other threads pass a null worker.
    hub.Schedule(hub.Now() + delayMs, thread, thread == CallbackThread::Worker ? &hub.Worker(name) : nullptr,
                 [weak, run] {
                     if (auto live = weak.lock()) run(*live);
                 });
}

}  // namespace

// ---- offerwall

SimOfferwall::SimOfferwall(const SimProfiles& profiles)
    : profile_(profiles.For("offerwall")), random_(profiles.SeedFor("offerwall")), thread_(profile_.thread) {}

// Needs an object owned by a shared_ptr, so it can't be used from the constructor. The thread is
// read here, at queuing time, so a later SetThread doesn't move callbacks already queued.
void SimOfferwall::Later(std::int64_t delayMs, std::function<void(SimOfferwall&)> run) {
    Schedule<SimOfferwall>(shared_from_this(), "offerwall", thread_, delayMs, std::move(run));
}

void SimOfferwall::Init(const std::string& appKey) {
    SimHub::Log(std::string("offerwall init") + (appKey.empty() ? " without a key" : ""));
    // The outcome is fixed at the call: an empty key fails under any profile that answers at all.
    const bool ok = profile_.start != StartBehaviour::Fails && !appKey.empty();
    // With Never the call is logged but neither init event fires, so a caller waiting for one
    // needs its own timeout.
    if (profile_.start == StartBehaviour::Never) return;
    Later(Latency(random_, profile_), [ok](SimOfferwall& self) {
        {
            std::lock_guard<std::mutex> lock(self.mutex_);
            // The OR keeps an earlier success: Init("k") followed by Init("") fires the failure
            // event, yet IsInit stays true.
            self.init_ = self.init_ || ok;
        }
        SimHub::Log(ok ? "offerwall init success" : "offerwall init failed");
        // Fired after the lock's scope has ended. The mutex isn't recursive, so a handler that
        // calls IsInit or LoadIcon would deadlock if it were still held.
        if (ok) self.events_.SdkInitSuccessEvent.Fire();
        else self.events_.SdkInitFailedEvent.Fire("no app key");
    });
}

bool SimOfferwall::IsInit() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return init_;
}

// Adds count entries behind those already queued; each later LoadIcon uses up one. A count of zero
// or less adds nothing.
void SimOfferwall::FailNextIconLoads(int count, std::string error) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int i = 0; i < count; ++i) iconFailures_.push_back(error);
}

// Decides success or failure at the call and reports it after a random latency, so a failure
// queued while a load is under way hits the next load, not this one.
void SimOfferwall::LoadIcon(const std::string& placement) {
    std::optional<std::string> failure;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++iconLoads_;
        // Injected failures come first and skip the fill-rate draw. After FailNextIconLoads(2) the
        // next two loads fail whatever the fill rate, and the third is left to chance.
        if (!iconFailures_.empty()) {
            failure = iconFailures_.front();
            iconFailures_.pop_front();
        } else if (!random_.Chance(profile_.fillRate)) {
            failure = "no icon";
        }
    }
    SimHub::Log("offerwall load icon " + placement);
    Later(Latency(random_, profile_), [placement, failure](SimOfferwall& self) {
        if (failure) {
            SimHub::Log("offerwall icon load failed " + placement + " [" + *failure + "]");
            self.events_.IconLoadFailedEvent.Fire(placement, *failure);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(self.mutex_);
            // Nothing sets this back to false: a placement loaded once stays ready, even if a
            // later load of it fails.
            self.iconReady_[placement] = true;
        }
        SimHub::Log("offerwall icon loaded " + placement);
        self.events_.IconLoadSuccessEvent.Fire(placement);
    });
}

bool SimOfferwall::IsIconReady(const std::string& placement) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Uses find because operator[] would insert an entry and can't be called on a const map.
    auto it = iconReady_.find(placement);
    return it != iconReady_.end() && it->second;
}

// Success leaves only a log line and fires no event; the failure event goes through the hub like
// the other answers. The casts cut off fractions in the log, so a width of 64.9 is written as 64.
void SimOfferwall::ShowIcon(const std::string& placement, float width, float height, float left, float top) {
    if (!IsIconReady(placement)) {
        Later(0, [placement](SimOfferwall& self) { self.events_.IconShowFailedEvent.Fire(placement, "not ready"); });
        return;
    }
    SimHub::Log("offerwall icon shown " + placement + " " + std::to_string(static_cast<int>(width)) + "x" +
                std::to_string(static_cast<int>(height)) + " at " + std::to_string(static_cast<int>(left)) + "," +
                std::to_string(static_cast<int>(top)));
}

void SimOfferwall::HideIcon(const std::string& placement) { SimHub::Log("offerwall icon hidden " + placement); }

// Opens the view and reports the opening through the hub. The closing arrives by CloseSpace,
// called from the view's onClose, from the timer below or directly by a test.
void SimOfferwall::OpenSpace(const std::string& placement) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++spaceOpens_;
    }
    SimHub::Log("offerwall space open " + placement + " (SimAdView: offerwall space " + placement + ")");
    Later(0, [placement](SimOfferwall& self) { self.events_.GSpaceOpenEvent.Fire(placement); });
    // The view stores this callback, so a shared pointer in it would keep the SDK alive for as
    // long as the view keeps the callback.
    std::weak_ptr<SimOfferwall> weak = weak_from_this();
    SimAdView::Open(SimAdViewShow{.title = "offerwall space " + placement,
                                  .closeActiveAtMs = SimHub::Get().Now() + 1000,
                                  .rewarded = false,
                                  .onClose = [weak, placement] {
                                      if (auto self = weak.lock()) self->CloseSpace(placement);
                                  },
                                  .onClick = nullptr});
    // The timed close is only for unattended runs. With the Person or NeverClose viewer, or a
    // person present, the space stays open until something else calls CloseSpace.
    if (profile_.viewer != Viewer::Person && profile_.viewer != Viewer::NeverClose && !SimAdView::PersonPresent()) {
        Later(profile_.closeDelayMs, [placement](SimOfferwall& self) { self.CloseSpace(placement); });
    }
}

void SimOfferwall::CloseSpace(const std::string& placement) {
    SimHub::Log("offerwall space closed " + placement);
    // Queued instead of called directly, since CloseSpace may itself be running inside the view's
    // onClose. It is queued ahead of the close event.
    Later(0, [](SimOfferwall&) { SimAdView::Close(); });
    Later(0, [placement](SimOfferwall& self) { self.events_.GSpaceCloseEvent.Fire(placement); });
}

// Needs no load beforehand: after a successful init any non-empty placement is ready.
bool SimOfferwall::IsSpaceReady(const std::string& placement) const { return IsInit() && !placement.empty(); }

void SimOfferwall::QueueRewardNotice(std::string notice) {
    std::lock_guard<std::mutex> lock(mutex_);
    notices_.push_back(std::move(notice));
}

// Takes at most one notice, oldest first, so two queued notices need two queries. The notice
// leaves the queue at the call, not at the delivery, so overlapping queries can't deliver the same
// one twice. The placement is only logged and doesn't select a notice.
void SimOfferwall::QuerySpaceRewards(const std::string& placement) {
    std::optional<std::string> notice;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++rewardQueries_;
        if (!notices_.empty()) {
            notice = notices_.front();
            notices_.pop_front();
        }
    }
    SimHub::Log("offerwall query rewards " + placement);
    // An empty queue fires no event at all, so callers can't count on an answer to each query.
    if (!notice) return;  // nothing earned since the last query
    Later(Latency(random_, profile_), [notice](SimOfferwall& self) {
        SimHub::Log("offerwall reward notice");
        self.events_.GetGSRewardsEvent.Fire(*notice);
    });
}

void SimOfferwall::NotifyPayout(const std::vector<std::string>& orderIds) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Order ids are appended without removing duplicates, so an order acknowledged twice shows up
    // twice in Acknowledged.
    for (const auto& id : orderIds) acknowledged_.push_back(id);
    SimHub::Log("offerwall payout acknowledged for " + std::to_string(orderIds.size()) + " order(s)");
}

void SimOfferwall::SetJsResult(const std::string& method, const std::string& resultJson) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Keeps only the latest result for each method; JsResult returns it until the next one
    // replaces it.
    jsResults_[method] = resultJson;
}

void SimOfferwall::ClickIcon(const std::string& placement) {
    SimHub::Log("offerwall icon clicked " + placement);
    Later(0, [placement](SimOfferwall& self) { self.events_.IconClickedEvent.Fire(placement); });
}

// Plays the web page's side of a call: the event carries the method and its parameters, and a
// result handed to SetJsResult can then be read with JsResult.
void SimOfferwall::CallJsMethod(const std::string& method, const std::string& parameters) {
    Later(0, [method, parameters](SimOfferwall& self) { self.events_.ExecuteJsMethodEvent.Fire(method, parameters); });
}

std::optional<std::string> SimOfferwall::JsResult(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = jsResults_.find(method);
    if (it == jsResults_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> SimOfferwall::Acknowledged() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return acknowledged_;
}

// ---- interactive ads

SimInteractiveAds::SimInteractiveAds(const SimProfiles& profiles)
    : profile_(profiles.For("interactive")), thread_(profile_.thread) {}

void SimInteractiveAds::Later(std::int64_t delayMs, std::function<void(SimInteractiveAds&)> run) {
    Schedule<SimInteractiveAds>(shared_from_this(), "interactive", thread_, delayMs, std::move(run));
}

// Differs from the offerwall: an empty key is only logged and init still succeeds, and both Never
// and Fails end in silence, as there is only a success callback here.
void SimInteractiveAds::Init(const std::string& placementKey) {
    SimHub::Log(std::string("interactive init") + (placementKey.empty() ? " without a key" : ""));
    if (profile_.start == StartBehaviour::Never || profile_.start == StartBehaviour::Fails) return;
    // Late waits a fixed 61000 ms in place of the profile's own start delay.
    const std::int64_t delay = profile_.start == StartBehaviour::Late ? 61000 : profile_.startDelayMs;
    Later(delay, [](SimInteractiveAds& self) {
        {
            std::lock_guard<std::mutex> lock(self.mutex_);
            self.init_ = true;
        }
        SimHub::Log("interactive init success");
        self.initSuccess_.Fire();
    });
}

bool SimInteractiveAds::IsInit() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return init_;
}

// Only records the request, for example "key banner 320x50" for a 320 by 50 load of kind "banner";
// no callback follows.
void SimInteractiveAds::LoadPlacement(const std::string& placementKey, const std::string& kind, int width,
                                      int height) {
    std::lock_guard<std::mutex> lock(mutex_);
    loads_.push_back(placementKey + " " + kind + " " + std::to_string(width) + "x" + std::to_string(height));
    SimHub::Log("interactive load " + kind + " " + std::to_string(width) + "x" + std::to_string(height));
}

// Makes this the one open ad, shows its view and, when nobody is there to close it, schedules the
// close. Opening while another ad is open overwrites that ad's key, mode and start time.
void SimInteractiveAds::Open(const std::string& placementKey, int mode) {
    std::uint64_t gen = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        opens_.push_back(placementKey + " mode " + std::to_string(mode));
        // The number identifies this opening. Say it is 1: a manual CloseOpen raises openGen_ to
        // 2, and the timer queued for 1 then returns without closing whatever ad is open by that
        // time.
        gen = ++openGen_;
        openKey_ = placementKey;
        openMode_ = mode;
        openedAt_ = SimHub::Get().Now();
    }
    SimHub::Log("interactive open mode " + std::to_string(mode) + " (SimAdView: interactive web " +
                std::to_string(mode) + ")");
    std::weak_ptr<SimInteractiveAds> weak = weak_from_this();
    SimAdView::Open(SimAdViewShow{.title = "interactive web ad, mode " + std::to_string(mode),
                                  .closeActiveAtMs = SimHub::Get().Now() + (mode == 2 ? profile_.countdownMs : 1000),
                                  .rewarded = mode == 2,
                                  .onClose = [weak] {
                                      if (auto self = weak.lock()) self->CloseOpen();
                                  },
                                  .onClick = nullptr});
    if (profile_.viewer == Viewer::Person || profile_.viewer == Viewer::NeverClose || SimAdView::PersonPresent())
        return;
    const bool early = profile_.viewer == Viewer::CloseEarly;
    // With a 10000 ms countdown, a mode 2 ad closes at 5000 ms for CloseEarly, giving status 0,
    // and otherwise at 10500 ms, giving status 1. The extra 500 ms puts the close clearly past the
    // countdown.
    const std::int64_t closeAt = mode == 2 ? (early ? profile_.countdownMs / 2 : profile_.countdownMs + 500)
                                           : profile_.closeDelayMs;
    Later(closeAt, [gen](SimInteractiveAds& self) {
        {
            std::lock_guard<std::mutex> lock(self.mutex_);
            if (self.openGen_ != gen) return;
        }
        // Outside the locked scope, because CloseOpen takes the same mutex.
        self.CloseOpen();
    });
}

// Closes the open ad and queues the hidden event with its key and status. Returns false and fires
// nothing when no ad is open.
bool SimInteractiveAds::CloseOpen() {
    std::string key;
    std::int32_t status = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (openKey_.empty()) return false;
        // Taking and clearing the key under one lock lets a single caller win when the view, the
        // timer and a test close the same ad, so its hidden event is queued once.
        key = std::exchange(openKey_, {});
        ++openGen_;
        const bool countdownDone = SimHub::Get().Now() - openedAt_ >= profile_.countdownMs;
        // Only mode 2 can report 0. A close exactly at the end of the countdown already counts as
        // done.
        status = openMode_ == 2 ? (countdownDone ? 1 : 0) : 1;
    }
    SimHub::Log("interactive closed, status " + std::to_string(status));
    Later(0, [](SimInteractiveAds&) { SimAdView::Close(); });
    FireAdsHidden(key, status);
    return true;
}

// Leaves the open ad's state alone, so a test can report any key and status without an ad being
// open.
void SimInteractiveAds::FireAdsHidden(const std::string& key, std::int32_t status) {
    Later(0, [key, status](SimInteractiveAds& self) { self.hidden_.Fire(key, status); });
}

std::vector<std::string> SimInteractiveAds::opens() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return opens_;
}

std::vector<std::string> SimInteractiveAds::loads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loads_;
}

// ---- social

SimSocial::SimSocial(const SimProfiles& profiles) : profile_(profiles.For("social")) {}

bool SimSocial::IsInitialized() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return init_;
}

// Counts the call at once but sets init_ only when the start delay has passed. If the SDK is
// dropped before then, the completion is never called.
void SimSocial::Init(Delegate<void()> completion) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++inits_;
    }
    SimHub::Log("social init");
    SimHub& hub = SimHub::Get();
    std::weak_ptr<SimSocial> weak = weak_from_this();
    const CallbackThread thread = profile_.thread;
    hub.Schedule(hub.Now() + profile_.startDelayMs, thread,
                 thread == CallbackThread::Worker ? &hub.Worker("social") : nullptr, [weak, completion] {
                     auto self = weak.lock();
                     if (!self) return;
                     {
                         std::lock_guard<std::mutex> lock(self->mutex_);
                         // Set before the completion runs, so a completion that asks IsInitialized
                         // gets true.
                         self->init_ = true;
                     }
                     SimHub::Log("social init complete");
                     completion();
                 });
}

void SimSocial::ActivateApp() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++activations_;
    SimHub::Log("social app activated");
}

void SimSocial::LogAppEvent(const std::string& name, double valueToSum,
                            const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stores the name, the value with six decimals and the number of parameters, not their
    // contents: "level" with 1.5 and two parameters becomes "level 1.500000 2".
    if (recording_) events_.push_back(name + " " + std::to_string(valueToSum) + " " + std::to_string(parameters.size()));
}

void SimSocial::SetRecording(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    recording_ = on;
    // Switching recording off discards what was kept, so read appEvents first.
    if (!on) events_.clear();
}

std::vector<std::string> SimSocial::appEvents() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

// ---- registry

namespace {
struct SideRegistry {
    std::mutex mutex;
    std::shared_ptr<SimOfferwall> offerwall;
    std::shared_ptr<SimInteractiveAds> interactive;
    std::shared_ptr<SimSocial> social;
};
// A function-local static is built at the first call, and the language makes that construction
// thread-safe.
SideRegistry& Side() {
    static SideRegistry registry;
    return registry;
}
}  // namespace

std::shared_ptr<SimOfferwall> SideSdks::Offerwall() {
    // Read before locking, so the registry mutex isn't held while AdNetworks code runs; Reset,
    // which AdNetworks::Install calls, takes the same mutex.
    const SimProfiles& profiles = AdNetworks::profiles();
    std::lock_guard<std::mutex> lock(Side().mutex);
    // Check and creation share one lock, so callers on different threads get the same instance.
    if (!Side().offerwall) Side().offerwall = std::make_shared<SimOfferwall>(profiles);
    return Side().offerwall;
}

std::shared_ptr<SimInteractiveAds> SideSdks::Interactive() {
    const SimProfiles& profiles = AdNetworks::profiles();
    std::lock_guard<std::mutex> lock(Side().mutex);
    if (!Side().interactive) Side().interactive = std::make_shared<SimInteractiveAds>(profiles);
    return Side().interactive;
}

std::shared_ptr<SimSocial> SideSdks::Social() {
    const SimProfiles& profiles = AdNetworks::profiles();
    std::lock_guard<std::mutex> lock(Side().mutex);
    if (!Side().social) Side().social = std::make_shared<SimSocial>(profiles);
    return Side().social;
}

// Drops only the registry's references. A caller still holding a pointer keeps using the old SDK,
// and handlers attached to it don't carry over to the new one.
void SideSdks::Reset() {
    std::lock_guard<std::mutex> lock(Side().mutex);
    Side().offerwall.reset();
    Side().interactive.reset();
    Side().social.reset();
}

}  // namespace engine::sdk
