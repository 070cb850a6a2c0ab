/*
 * Simulates an ad network: loads and shows get their outcome from scripts or seeded draws, and the
 * resulting events are scheduled on SimHub for a due time and a chosen thread. A load fills the
 * slot of its format and unit; Show uses up that fill and PlayShow schedules the steps from
 * display to close. App-open loads hand out an ad object with handlers of its own instead, and
 * strip views refresh themselves in a chain. mutex_ guards the shared state and is released before
 * handlers run, while generation numbers in the slots cancel steps that a newer call has
 * overtaken.
 */
#include "engine/sdk/SimAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/sdk/SimAdView.h"
#include "engine/sdk/SimHub.h"
#include "engine/sdk/SimSideSdks.h"

namespace engine::sdk {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
        case AdFormat::Banner: return "banner";
        case AdFormat::MRec: return "mrec";
        case AdFormat::AppOpen: return "app_open";
    }
    return "?";
}

const char* EventName(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Loaded: return "loaded";
        case AdEventKind::LoadFailed: return "load failed";
        case AdEventKind::Unavailable: return "unavailable";
        case AdEventKind::Displayed: return "displayed";
        case AdEventKind::DisplayFailed: return "display failed";
        case AdEventKind::Impression: return "impression";
        case AdEventKind::Paid: return "paid";
        case AdEventKind::Clicked: return "clicked";
        case AdEventKind::Reward: return "reward";
        case AdEventKind::Hidden: return "hidden";
        case AdEventKind::Expanded: return "expanded";
        case AdEventKind::Collapsed: return "collapsed";
        case AdEventKind::Started: return "started";
    }
    return "?";
}

namespace {

constexpr std::int64_t kDisplayDelayMs = 100;
constexpr std::int64_t kPaidGapMs = 50;
constexpr std::int64_t kClickDelayMs = 1000;
// Runs from the moment the close button becomes active until the ad closes by itself.
constexpr std::int64_t kCloseAfterCountdownMs = 500;
// Added to the drawn latency of a late load, 800 ms becoming 61800 ms, but used in place of the
// start delay for a late start.
constexpr std::int64_t kLateBeyondTimeoutMs = 61000;

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

std::string Describe(const AdEvent& e) {
    std::string line = std::string(FormatName(e.format)) + " " + EventName(e.kind);
    if (!e.unitId.empty()) line += " " + e.unitId;
    if (e.hasInfo && !e.networkName.empty()) line += " by " + e.networkName;
    if (e.revenue) line += " revenue " + std::to_string(*e.revenue);
    if (e.kind == AdEventKind::Paid && !e.currencyCode.empty())
        line += " paid " + e.currencyCode + " " + std::to_string(e.paidValue);
    if (!e.error.empty()) line += " [" + e.error + "]";
    return line;
}

}  // namespace

// The app-open network's loaded ad: its five callbacks are its own, not the network's.
class SimAdNetwork::AppOpenAd : public LoadedAd, public std::enable_shared_from_this<AppOpenAd> {
public:
    // The network is held weakly, so an ad kept by the app doesn't keep the network alive; once
    // the network is gone, Show does nothing.
    AppOpenAd(std::weak_ptr<SimAdNetwork> network, std::string unitId, Filled fill)
        : network_(std::move(network)), unitId_(std::move(unitId)), fill_(std::move(fill)) {}

    AdSubscription Subscribe(AdEventKind kind, AdEventHandler handler) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::uint64_t id = next_++;
        handlers_.push_back({id, kind, std::make_shared<AdEventHandler>(std::move(handler))});
        std::weak_ptr<AppOpenAd> weak = weak_from_this();
        // Captures the ad weakly, so a subscription that outlives the ad ends without effect.
        return AdSubscription([weak, id] {
            if (auto self = weak.lock()) {
                std::lock_guard<std::mutex> lock(self->mutex_);
                std::erase_if(self->handlers_, [id](const Entry& e) { return e.id == id; });
            }
        });
    }

    void Show() override {
        auto network = network_.lock();
        if (!network) return;
        network->Record("show app_open " + unitId_);
        // An ad object is good for one show. A second one is answered with DisplayFailed through
        // this ad's handlers and leaves the first show's steps alone.
        if (shown_) {
            SimHub::Log("app_open show refused: this ad was shown already " + unitId_);
            AdEvent e = network->MakeEvent(AdEventKind::DisplayFailed, AdFormat::AppOpen, unitId_, nullptr);
            e.error = "The ad has already been shown";
            Send(std::move(e), network->ThreadFor(network->ProfileFor(AdFormat::AppOpen, unitId_), {}));
            return;
        }
        shown_ = true;
        const SimProfile p = network->ProfileFor(AdFormat::AppOpen, unitId_);
        ScriptedShow show = network->NextShow(p, AdFormat::AppOpen, fill_);
        std::weak_ptr<AppOpenAd> weak = weak_from_this();
        // The network's show player is reused, but the sender passed in routes each step to
        // FireOwn, so subscribers of the network itself hear nothing of app-open shows.
        network->PlayShow(AdFormat::AppOpen, unitId_, show, fill_, p, network->ThreadFor(p, show.thread),
                          [weak](const AdEvent& e) {
                              if (auto self = weak.lock()) self->FireOwn(e);
                          });
    }

    const std::string& unitId() const override { return unitId_; }

    // Delivers an event to this ad's own handlers, at the next step, on the show's thread.
    void Send(AdEvent event, CallbackThread thread) {
        auto network = network_.lock();
        if (!network) return;
        std::weak_ptr<AppOpenAd> weak = weak_from_this();
        network->Deliver(SimHub::Get().Now(), thread, [weak, event] {
            if (auto self = weak.lock()) self->FireOwn(event);
        });
    }

    // Runs this ad's handlers of the event's kind, on the calling thread.
    void FireOwn(const AdEvent& event) {
        std::vector<std::shared_ptr<AdEventHandler>> run;
        {
            // Copied under the lock and run after it, so a handler may subscribe or unsubscribe
            // without a deadlock.
            std::lock_guard<std::mutex> lock(mutex_);
            for (const auto& h : handlers_) {
                if (h.kind == event.kind) run.push_back(h.handler);
            }
        }
        SimHub::Log("app_open " + Describe(event));
        for (const auto& handler : run) (*handler)(event);
    }

private:
    struct Entry {
        std::uint64_t id;
        AdEventKind kind;
        std::shared_ptr<AdEventHandler> handler;
    };
    std::weak_ptr<SimAdNetwork> network_;
    std::string unitId_;
    Filled fill_;
    std::mutex mutex_;
    std::vector<Entry> handlers_;
    std::uint64_t next_ = 1;
    bool shown_ = false;
};

// The seed is looked up with name_ because the parameter has been moved from by then; name_
// therefore has to stay declared ahead of random_.
SimAdNetwork::SimAdNetwork(std::string name, const SimProfiles& profiles, bool unitless)
    : name_(std::move(name)), profiles_(profiles), unitless_(unitless), random_(profiles.SeedFor(name_)) {}

// A unitless network drops the id, so rewarded with unit u1 gives "rewarded/u1" normally and
// "rewarded/" there, where all units of a format share one slot.
std::string SimAdNetwork::Key(AdFormat format, const std::string& unitId) const {
    return std::string(FormatName(format)) + "/" + (unitless_ ? std::string() : unitId);
}

SimProfile SimAdNetwork::ProfileFor(AdFormat format, const std::string& unitId) const {
    return profiles_.For(name_, FormatName(format), unitId);
}

// A scripted thread wins over the network-wide override, and that wins over the profile.
CallbackThread SimAdNetwork::ThreadFor(const SimProfile& p, std::optional<CallbackThread> scripted) const {
    if (scripted) return *scripted;
    if (threadOverride_) return *threadOverride_;
    return p.thread;
}

// The worker belongs to the network's name and is asked for only when the event goes to the worker
// thread; for the other threads null is passed.
void SimAdNetwork::Deliver(std::int64_t dueMs, CallbackThread thread, std::function<void()> run) {
    SimHub& hub = SimHub::Get();
    hub.Schedule(dueMs, thread, thread == CallbackThread::Worker ? &hub.Worker(name_) : nullptr, std::move(run));
}

// Locks mutex_ itself, so a caller must not hold it.
void SimAdNetwork::Record(std::string call) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (recording_) calls_.push_back(std::move(call));
}

void SimAdNetwork::SetRecording(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    recording_ = on;
    if (!on) calls_.clear();
}

std::vector<std::string> SimAdNetwork::TakeCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(calls_, {});
}

// Scripts are used in order, one per load, whatever the format; app-open loads and the refreshes
// of strip views draw from the same queue.
void SimAdNetwork::QueueLoad(ScriptedLoad load) {
    std::lock_guard<std::mutex> lock(mutex_);
    scriptedLoads_.push_back(std::move(load));
}

// A script is used up only by a show that has an ad; one refused as not ready leaves the queue
// untouched.
void SimAdNetwork::QueueShow(ScriptedShow show) {
    std::lock_guard<std::mutex> lock(mutex_);
    scriptedShows_.push_back(std::move(show));
}

// Takes no lock, as Load's answer calls it with mutex_ held. Without a fill the event has no
// network information.
AdEvent SimAdNetwork::MakeEvent(AdEventKind kind, AdFormat format, const std::string& unitId,
                                const Filled* fill) const {
    AdEvent e;
    e.kind = kind;
    e.format = format;
    e.unitId = unitless_ ? std::string() : unitId;
    if (fill != nullptr) {
        e.hasInfo = true;
        e.networkName = fill->filler.name;
        e.networkPlacement = fill->filler.placement;
    }
    return e;
}

AdSubscription SimAdNetwork::Subscribe(AdFormat format, AdEventKind kind, AdEventHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint64_t id = nextId_++;
    subscribers_.push_back({id, format, kind, std::make_shared<AdEventHandler>(std::move(handler))});
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    return AdSubscription([weak, id] {
        if (auto self = weak.lock()) {
            std::lock_guard<std::mutex> lock(self->mutex_);
            std::erase_if(self->subscribers_, [id](const Subscriber& s) { return s.id == id; });
        }
    });
}

std::size_t SimAdNetwork::SubscriberCount(AdFormat format, AdEventKind kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(std::count_if(subscribers_.begin(), subscribers_.end(), [&](const Subscriber& s) {
        return s.format == format && s.kind == kind;
    }));
}

// Handlers are collected under the lock and run outside it, so they may load, show or subscribe.
// One removed by an earlier handler in the same pass still runs this once, and one added waits for
// the next event.
void SimAdNetwork::Fire(const AdEvent& event) {
    std::vector<std::shared_ptr<AdEventHandler>> run;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& s : subscribers_) {
            // The impression callback of a network without unit ids is one for all formats.
            const bool formatMatches =
                s.format == event.format || (unitless_ && event.kind == AdEventKind::Impression);
            if (formatMatches && s.kind == event.kind) run.push_back(s.handler);
        }
    }
    SimHub::Log(name_ + " " + Describe(event));
    for (const auto& handler : run) (*handler)(event);
}

void SimAdNetwork::Emit(AdEvent event, std::optional<CallbackThread> thread) {
    const CallbackThread t = ThreadFor(ProfileFor(event.format, event.unitId), thread);
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    Deliver(SimHub::Get().Now(), t, [weak, event] {
        if (auto self = weak.lock()) self->Fire(event);
    });
}

void SimAdNetwork::Start(const std::string& key, const std::string& userId, std::function<void(bool ok)> done) {
    (void)userId;  // never logged nor kept
    Record("start");
    // The start settings are read from the rewarded profile without a unit, which stands for the
    // whole network here.
    const SimProfile p = ProfileFor(AdFormat::Rewarded, {});
    SimHub::Log(name_ + " start" + std::string(key.empty() ? " without a key" : ""));
    // Neither done nor the Started event comes in this case, so a caller has to bring its own
    // timeout.
    if (p.start == StartBehaviour::Never) return;
    const std::int64_t delay = p.start == StartBehaviour::Late ? kLateBeyondTimeoutMs : p.startDelayMs;
    const bool ok = p.start != StartBehaviour::Fails;
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    Deliver(SimHub::Get().Now() + delay, ThreadFor(p, {}), [weak, ok, done] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard<std::mutex> lock(self->mutex_);
            // A failed start never undoes an earlier successful one.
            self->started_ = self->started_ || ok;
        }
        SimHub::Log(self->name_ + (ok ? " started" : " start failed"));
        if (done) done(ok);
        AdEvent e;
        e.kind = AdEventKind::Started;
        e.error = ok ? "" : "initialisation failed";
        // Fire matches the format exactly for this kind, so a handler of Started has to be
        // subscribed under Rewarded to be reached.
        for (AdFormat f : {AdFormat::Rewarded}) {
            e.format = f;
            self->Fire(e);
        }
    });
}

void SimAdNetwork::ValidateIntegration() {
    Record("validate");
    SimHub::Log(name_ + " integration valid");
}

bool SimAdNetwork::IsStarted() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return started_;
}

// Picks who fills the ad and what it earns. Advances random_, so the caller holds mutex_.
SimAdNetwork::Filled SimAdNetwork::DrawFill(const SimProfile& p, const std::optional<std::string>& networkName) {
    Filled fill;
    double total = 0.0;
    for (const auto& f : p.fillers) total += f.weight;
    if (networkName) {
        fill.filler.name = *networkName;
        for (const auto& f : p.fillers) {
            if (f.name == *networkName) fill.filler = f;
        }
    } else if (total > 0.0) {
        // Weighted choice: with weights 3 and 1 and a draw of 0.8, pick is 3.2; the first filler
        // leaves 0.2, the second takes it below zero and is chosen. If rounding keeps pick from
        // falling below zero, the last filler stands.
        double pick = random_.Unit() * total;
        for (const auto& f : p.fillers) {
            fill.filler = f;
            pick -= f.weight;
            if (pick < 0.0) break;
        }
    }
    const double ecpm = random_.Between(fill.filler.ecpmMin, fill.filler.ecpmMax);
    // Ecpm is the price of a thousand impressions, so 12.0 earns 0.012 for this one.
    fill.revenue = ecpm / 1000.0;
    fill.paidValue = random_.Between(p.paidMin, p.paidMax);
    return fill;
}

ScriptedLoad SimAdNetwork::NextLoad(const SimProfile& p, std::int64_t& latency) {
    // Always the same number of draws per load, so a script or a profile change never shifts later outcomes.
    const double hostile = random_.Unit();
    const double fillDraw = random_.Unit();
    latency = static_cast<std::int64_t>(
        std::llround(random_.LogNormal(p.latencyMedianMs, p.latencySpread, p.latencyMinMs, p.latencyMaxMs)));
    ScriptedLoad load;
    // The draws above are made even when a script replaces them. A script without a latency of its
    // own keeps the drawn one.
    if (!scriptedLoads_.empty()) {
        load = std::move(scriptedLoads_.front());
        scriptedLoads_.pop_front();
        if (load.latencyMs) latency = *load.latencyMs;
        return load;
    }
    // One draw is split into adjoining bands. With rates 0.02, 0.03 and 0.05, a value of 0.01
    // hangs, 0.04 is late, 0.07 answers twice and 0.5 is ordinary.
    if (hostile < p.neverRate) {
        load.kind = ScriptedLoad::Kind::Hang;
    } else if (hostile < p.neverRate + p.lateRate) {
        latency += kLateBeyondTimeoutMs;
    } else if (hostile < p.neverRate + p.lateRate + p.twiceRate) {
        load.answers = 2;
    }
    // Late and double answers can fail too, since the fill draw applies to each drawn load that
    // answers at all.
    if (load.kind != ScriptedLoad::Kind::Hang && fillDraw >= p.fillRate) load.kind = ScriptedLoad::Kind::Fail;
    return load;
}

void SimAdNetwork::Load(AdFormat format, const std::string& unitId) {
    const std::string key = Key(format, unitId);
    const SimProfile p = ProfileFor(format, unitId);
    Record(std::string("load ") + FormatName(format) + " " + unitId);
    SimHub::Log(name_ + " load " + FormatName(format) + " " + unitId);
    // Returns before any draw, so such a load uses up neither a script nor a random number.
    if (unitless_ && !IsStarted()) {
        SimHub::Log(name_ + " is not started: the load is not answered");
        return;
    }
    ScriptedLoad load;
    std::int64_t latency = 0;
    Filled fill;
    bool stale = false;
    std::uint64_t gen = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        load = NextLoad(p, latency);
        fill = DrawFill(p, load.networkName);
        // A stale fill is announced as Loaded, yet IsReady and Show treat it as missing.
        stale = random_.Chance(p.notReadyRate);
        // The newest load owns the slot. An answer to an older one still fires its event but no
        // longer changes the slot; a load that hangs overtakes the older ones as well.
        gen = ++slots_[key].loadGen;
    }
    if (load.kind == ScriptedLoad::Kind::Hang) {
        SimHub::Log(name_ + " load " + FormatName(format) + " " + unitId + " will not be answered");
        return;
    }
    const CallbackThread thread = ThreadFor(p, load.thread);
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    // Zero answers count as one; only Hang stays silent. With a latency of 800 and a gap of 200, a
    // double answer comes at 800 and 1000 ms.
    for (int i = 0; i < std::max(load.answers, 1); ++i) {
        const std::int64_t due = SimHub::Get().Now() + latency + i * p.twiceGapMs;
        Deliver(due, thread, [weak, format, unitId, key, load, fill, stale, gen] {
            auto self = weak.lock();
            if (!self) return;
            AdEvent e;
            {
                std::lock_guard<std::mutex> lock(self->mutex_);
                Slot& slot = self->slots_[key];
                if (load.kind == ScriptedLoad::Kind::Fill) {
                    // Both answers of a double load carry the same generation, so the second marks
                    // the slot ready again even if a show has used the first in between.
                    if (slot.loadGen == gen) {
                        slot.ready = true;
                        slot.stale = stale;
                        slot.fill = fill;
                    }
                    e = self->MakeEvent(AdEventKind::Loaded, format, unitId, &fill);
                } else {
                    // The second network says "unavailable" for a rewarded video it cannot fill.
                    const bool unavailable = self->unitless_ && format == AdFormat::Rewarded && load.error == "No fill";
                    e = self->MakeEvent(unavailable ? AdEventKind::Unavailable : AdEventKind::LoadFailed, format,
                                        unitId, nullptr);
                    if (!unavailable) e.error = load.error;
                }
            }
            self->Fire(e);
        });
    }
}

bool SimAdNetwork::IsReady(AdFormat format, const std::string& unitId) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = slots_.find(Key(format, unitId));
    return it != slots_.end() && it->second.ready && !it->second.stale;
}

ScriptedShow SimAdNetwork::NextShow(const SimProfile& p, AdFormat format, const Filled& fill) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Drawn before the script is looked at, so a scripted show advances the random sequence as
    // much as a drawn one.
    const bool fail = random_.Chance(p.showFailRate);
    const bool click = random_.Chance(p.clickRate);
    const bool twice = random_.Chance(p.closeTwiceRate);
    if (!scriptedShows_.empty()) {
        ScriptedShow show = std::move(scriptedShows_.front());
        scriptedShows_.pop_front();
        return show;
    }
    ScriptedShow show;
    show.displayFail = fail;
    show.order = p.order;
    show.revenue = fill.revenue;
    show.paidValue = fill.paidValue;
    show.click = click || p.viewer == Viewer::Click;
    // A viewer who closes early or never closes gets no reward; a Person does get the step, which
    // a close by hand before the countdown cancels.
    show.reward = IsRewarded(format) && p.viewer != Viewer::CloseEarly && p.viewer != Viewer::NeverClose;
    // With a person at the view nothing closes it on a timer, so the ad stays until CloseShown is
    // called.
    if (p.viewer == Viewer::NeverClose || p.viewer == Viewer::Person || SimAdView::PersonPresent())
        show.close = ScriptedShow::Close::Never;
    else if (twice) show.close = ScriptedShow::Close::Twice;
    return show;
}

// Schedules all steps of a show up front, each due at a fixed offset from now, and passes them to
// send, which is either the network's Fire or an app-open ad's FireOwn. Afterwards it stores how
// to close or click the show by hand.
void SimAdNetwork::PlayShow(AdFormat format, const std::string& unitId, const ScriptedShow& show, const Filled& fill,
                            const SimProfile& p, CallbackThread thread, std::function<void(const AdEvent&)> send) {
    const std::string key = Key(format, unitId);
    const std::int64_t now = SimHub::Get().Now();
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    std::uint64_t gen = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The new number also ends the remaining steps of an earlier show under the same key. It
        // comes from the counter that numbers the subscriptions, so it is not reused.
        gen = slots_[key].showGen = nextId_++;
    }
    // Each step of the show checks that the show still stands (a close by hand ends it early).
    auto at = [this, weak, key, gen, send, thread](std::int64_t due, AdEvent e) {
        // The view has to go away along with the event, and it is closed on the main thread
        // whatever thread the event uses.
        if (e.kind == AdEventKind::Hidden) CloseViewAt(due, key, gen);
        Deliver(due, thread, [weak, key, gen, send, e] {
            auto self = weak.lock();
            if (!self) return;
            {
                std::lock_guard<std::mutex> lock(self->mutex_);
                if (self->slots_[key].showGen != gen) return;
            }
            send(e);
        });
    };
    SimHub::Log(name_ + " view open " + FormatName(format) + " " + unitId + " (SimAdView: " + name_ + " " +
                FormatName(format) + " " + unitId + ")");
    if (show.displayFail) {
        AdEvent e = MakeEvent(AdEventKind::DisplayFailed, format, unitId, &fill);
        e.error = show.error;
        at(now + kDisplayDelayMs, e);
        return;
    }
    const bool rewardedView = IsRewarded(format);
    SimAdView::Open(SimAdViewShow{
        .title = name_ + " " + FormatName(format) + " " + unitId,
        .closeActiveAtMs = now + (rewardedView ? p.countdownMs : p.closeDelayMs),
        .rewarded = rewardedView,
        .onClose = [weak, unitId] {
            if (auto self = weak.lock()) self->CloseShown(unitId);
        },
        .onClick = [weak, unitId] {
            if (auto self = weak.lock()) self->ClickShown(unitId);
        },
    });
    AdEvent displayed = MakeEvent(AdEventKind::Displayed, format, unitId, &fill);
    AdEvent paid = MakeEvent(unitless_ ? AdEventKind::Impression : AdEventKind::Paid, format, unitId, &fill);
    paid.revenue = show.revenue;
    paid.hasInfo = show.impressionData;
    // App-open payments carry an amount with a currency instead of revenue; a script's amount goes
    // before the one drawn at load.
    if (format == AdFormat::AppOpen) {
        paid.currencyCode = p.currencyCode;
        paid.paidValue = show.paidValue.value_or(fill.paidValue);
        paid.revenue.reset();
    }
    // The first step comes at 100 ms and the second at 150 ms after the show; the cases differ in
    // which is which, and NoPaid leaves the payment out.
    switch (show.order) {
        case ImpressionOrder::DisplayedThenPaid:
            at(now + kDisplayDelayMs, displayed);
            at(now + kDisplayDelayMs + kPaidGapMs, paid);
            break;
        case ImpressionOrder::PaidThenDisplayed:
            at(now + kDisplayDelayMs, paid);
            at(now + kDisplayDelayMs + kPaidGapMs, displayed);
            break;
        case ImpressionOrder::NoPaid:
            at(now + kDisplayDelayMs, displayed);
            break;
    }
    if (format == AdFormat::AppOpen) {
        at(now + kDisplayDelayMs + 2 * kPaidGapMs, MakeEvent(AdEventKind::Impression, format, unitId, &fill));
    }
    if (show.click) at(now + kClickDelayMs, MakeEvent(AdEventKind::Clicked, format, unitId, &fill));
    const bool rewarded = IsRewarded(format);
    // With a countdown of 30000 ms the reward is due at 30000 and the close at 30500; other
    // formats count from closeDelayMs and give no reward.
    const std::int64_t closeAt = now + (rewarded ? p.countdownMs : p.closeDelayMs) + kCloseAfterCountdownMs;
    if (rewarded && show.reward) at(now + p.countdownMs, MakeEvent(AdEventKind::Reward, format, unitId, &fill));
    if (show.close != ScriptedShow::Close::Never) {
        at(closeAt, MakeEvent(AdEventKind::Hidden, format, unitId, &fill));
        // A close on the timer leaves showGen as it is, which lets the second Hidden pass the
        // check.
        if (show.close == ScriptedShow::Close::Twice)
            at(closeAt + p.twiceGapMs, MakeEvent(AdEventKind::Hidden, format, unitId, &fill));
    }
    // A close by hand: the countdown decides the reward, then the ad hides.
    std::lock_guard<std::mutex> lock(mutex_);
    const std::int64_t countdownEnd = now + p.countdownMs;
    closers_[key] = [this, weak, key, gen, send, thread, format, unitId, fill, rewarded, countdownEnd, show] {
        auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (slots_[key].showGen != gen) return;  // that show has ended
            slots_[key].showGen = 0;                 // its drawn steps end here
        }
        // Only chooses the log text. The Reward event is the step already scheduled for
        // countdownEnd, and clearing showGen drops it if it is still pending.
        const bool earned = rewarded && show.reward && SimHub::Get().Now() >= countdownEnd;
        SimHub::Log(name_ + " close by hand " + FormatName(format) + " " + unitId +
                    (rewarded ? (earned ? " after the countdown" : " before the countdown: no reward") : ""));
        // Passes 0 to skip the check of the generation, which was cleared just above and would no
        // longer match.
        CloseViewAt(SimHub::Get().Now(), {}, 0);
        std::vector<AdEvent> events;
        events.push_back(MakeEvent(AdEventKind::Hidden, format, unitId, &fill));
        // Delivered directly rather than through at, whose check would drop it for the same
        // reason.
        Deliver(SimHub::Get().Now(), thread, [send, events] {
            for (const auto& e : events) send(e);
        });
    };
    clickers_[key] = [this, weak, key, gen, send, thread, format, unitId, fill] {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (slots_[key].showGen != gen) return;
        }
        Deliver(SimHub::Get().Now(), thread, [send, e = MakeEvent(AdEventKind::Clicked, format, unitId, &fill)] {
            send(e);
        });
    };
}

// A generation of 0 closes the view unconditionally; any other has to match the show still
// standing, so a leftover timer can't close the view of a newer show under the same key.
void SimAdNetwork::CloseViewAt(std::int64_t dueMs, const std::string& key, std::uint64_t gen) {
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    Deliver(dueMs, CallbackThread::Main, [weak, key, gen] {
        auto self = weak.lock();
        if (!self) return;
        if (gen != 0) {
            std::lock_guard<std::mutex> lock(self->mutex_);
            if (self->slots_[key].showGen != gen) return;  // closed by hand already
        }
        SimAdView::Close();
    });
}

void SimAdNetwork::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    const std::string key = Key(format, unitId);
    const SimProfile p = ProfileFor(format, unitId);
    Record(std::string("show ") + FormatName(format) + " " + unitId + " at " + placement);
    Filled fill;
    bool ready = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Reading and clearing happen under one lock, so a fill serves one show, and showing again
        // needs another loaded answer. A stale fill is used up by the refused attempt.
        Slot& slot = slots_[key];
        ready = slot.ready && !slot.stale;
        fill = slot.fill;
        slot.ready = false;
        slot.stale = false;
    }
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    if (!ready) {
        AdEvent e = MakeEvent(AdEventKind::DisplayFailed, format, unitId, nullptr);
        e.error = "Ad not ready";
        Emit(e);
        return;
    }
    ScriptedShow show = NextShow(p, format, fill);
    PlayShow(format, unitId, show, fill, p, ThreadFor(p, show.thread), [weak](const AdEvent& e) {
        if (auto self = weak.lock()) self->Fire(e);
    });
}

// Answers through completion instead of events and slots, so neither IsReady nor the network's
// subscribers learn of the load.
void SimAdNetwork::LoadAppOpen(const std::string& unitId, AppOpenCompletion completion) {
    const SimProfile p = ProfileFor(AdFormat::AppOpen, unitId);
    Record("load app_open " + unitId);
    SimHub::Log(name_ + " load app_open " + unitId + " in portrait");
    ScriptedLoad load;
    std::int64_t latency = 0;
    Filled fill;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        load = NextLoad(p, latency);
        fill = DrawFill(p, load.networkName);
        (void)random_.Unit();  // the readiness draw of the other formats, kept so every load draws alike
    }
    if (load.kind == ScriptedLoad::Kind::Hang) {
        SimHub::Log(name_ + " load app_open " + unitId + " will not be answered");
        return;
    }
    const CallbackThread thread = ThreadFor(p, load.thread);
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    for (int i = 0; i < std::max(load.answers, 1); ++i) {
        Deliver(SimHub::Get().Now() + latency + i * p.twiceGapMs, thread,
                [weak, unitId, load, fill, completion] {
                    auto self = weak.lock();
                    if (!self) return;
                    if (load.kind == ScriptedLoad::Kind::Fill) {
                        // Each answer makes its own ad, so a double load hands over two ads that
                        // can each be shown once.
                        auto ad = std::make_shared<AppOpenAd>(weak, unitId, fill);
                        SimHub::Log(self->name_ + " app_open loaded " + unitId);
                        completion(ad, {});
                    } else {
                        SimHub::Log(self->name_ + " app_open load failed " + unitId + " [" + load.error + "]");
                        completion(nullptr, load.error);
                    }
                });
    }
}

void SimAdNetwork::CreateView(AdFormat format, const std::string& unitId, int position) {
    const std::string key = Key(format, unitId);
    Record(std::string("create ") + FormatName(format) + " " + unitId + " at " + std::to_string(position));
    SimHub::Log(name_ + " create " + FormatName(format) + " " + unitId + " at " + std::to_string(position));
    std::uint64_t gen = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Slot& slot = slots_[key];
        slot.viewCreated = true;
        slot.viewShown = false;
        slot.position = position;
        gen = ++slot.viewGen;
    }
    ScheduleRefresh(format, unitId, gen);
}

// Draws the outcome of one refresh now, delivers it later and then schedules the next. The chain
// runs until the view is hidden or created anew, a draw hangs, or the profile has no refresh
// period.
void SimAdNetwork::ScheduleRefresh(AdFormat format, const std::string& unitId, std::uint64_t gen) {
    const SimProfile p = ProfileFor(format, unitId);
    std::int64_t latency = 0;
    bool fail = false;
    Filled fill;
    bool click = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ScriptedLoad load = NextLoad(p, latency);
        fill = DrawFill(p, load.networkName);
        fail = load.kind != ScriptedLoad::Kind::Fill || random_.Chance(p.refreshFailRate);
        click = random_.Chance(p.clickRate);
        if (load.kind == ScriptedLoad::Kind::Hang) return;
        // The first fill comes after the load latency, every refresh after that after the refresh period.
        if (slots_[Key(format, unitId)].fill.filler.name.size() > 0 && p.refreshMs > 0) latency = p.refreshMs;
    }
    const std::string key = Key(format, unitId);
    std::weak_ptr<SimAdNetwork> weak = weak_from_this();
    Deliver(SimHub::Get().Now() + latency, ThreadFor(p, {}), [weak, format, unitId, key, gen, fail, fill, click] {
        auto self = weak.lock();
        if (!self) return;
        bool shown = false;
        {
            std::lock_guard<std::mutex> lock(self->mutex_);
            Slot& slot = self->slots_[key];
            // A refresh of a view hidden or recreated meanwhile ends the chain here without an
            // event.
            if (!slot.viewCreated || slot.viewGen != gen) return;
            shown = slot.viewShown;
            if (!fail) slot.fill = fill;
        }
        if (fail) {
            AdEvent e = self->MakeEvent(AdEventKind::LoadFailed, format, unitId, nullptr);
            e.error = "Refresh failed";
            self->Fire(e);
        } else {
            self->Fire(self->MakeEvent(AdEventKind::Loaded, format, unitId, &fill));
            // A loaded view that is not on screen earns nothing and can't be clicked.
            if (shown) {
                AdEvent paid = self->MakeEvent(AdEventKind::Paid, format, unitId, &fill);
                paid.revenue = fill.revenue;
                self->Fire(paid);
                if (click) self->Fire(self->MakeEvent(AdEventKind::Clicked, format, unitId, &fill));
            }
        }
        const SimProfile again = self->ProfileFor(format, unitId);
        if (again.refreshMs > 0) self->ScheduleRefresh(format, unitId, gen);
    });
}

void SimAdNetwork::SetViewBackground(AdFormat format, const std::string& unitId, Color color) {
    (void)color;
    Record(std::string("background ") + FormatName(format) + " " + unitId);
}

void SimAdNetwork::UpdateViewPosition(AdFormat format, const std::string& unitId, int position) {
    Record(std::string("position ") + FormatName(format) + " " + unitId + " " + std::to_string(position));
    std::lock_guard<std::mutex> lock(mutex_);
    slots_[Key(format, unitId)].position = position;
}

void SimAdNetwork::SetViewPlacement(AdFormat format, const std::string& unitId, const std::string& placement) {
    Record(std::string("placement ") + FormatName(format) + " " + unitId + " " + placement);
}

void SimAdNetwork::ShowView(AdFormat format, const std::string& unitId) {
    Record(std::string("show ") + FormatName(format) + " " + unitId);
    int position = -1;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Slot& slot = slots_[Key(format, unitId)];
        // Showing a view that was never created, or was hidden since, leaves it off.
        slot.viewShown = slot.viewCreated;
        position = slot.position;
    }
    SimHub::Log(name_ + " strip " + FormatName(format) + " " + unitId + " shown at " + std::to_string(position));
}

bool SimAdNetwork::HideView(AdFormat format, const std::string& unitId) {
    Record(std::string("hide ") + FormatName(format) + " " + unitId);
    std::lock_guard<std::mutex> lock(mutex_);
    Slot& slot = slots_[Key(format, unitId)];
    // One refusal per request: the flag is cleared, and the view stays on with its refreshes
    // running.
    if (failNextHide_) {
        failNextHide_ = false;
        SimHub::Log(name_ + " hide " + FormatName(format) + " " + unitId + " refused");
        return false;
    }
    slot.viewShown = false;
    slot.viewCreated = false;  // a hidden view is gone; the next load creates it anew
    ++slot.viewGen;
    SimHub::Log(name_ + " strip " + FormatName(format) + " " + unitId + " hidden");
    return true;
}

int SimAdNetwork::ViewPosition(AdFormat format, const std::string& unitId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = slots_.find(Key(format, unitId));
    return it == slots_.end() ? -1 : it->second.position;
}

// Closes the first stored show whose unit matches, or the first of all when the id is empty. True
// means that a closer was found and run, not that the show was still standing.
bool SimAdNetwork::CloseShown(const std::string& unitId) {
    std::function<void()> closer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = closers_.begin(); it != closers_.end(); ++it) {
            if (unitId.empty() || it->first.ends_with("/" + unitId)) {
                // Taken out so that it runs at most once, and run below with the lock released
                // because it locks mutex_ itself.
                closer = std::move(it->second);
                closers_.erase(it);
                break;
            }
        }
    }
    if (!closer) return false;
    closer();
    return true;
}

bool SimAdNetwork::ClickShown(const std::string& unitId) {
    std::function<void()> clicker;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [key, click] : clickers_) {
            if (unitId.empty() || key.ends_with("/" + unitId)) {
                // Copied, not moved, so that a show can be clicked more than once.
                clicker = click;
                break;
            }
        }
    }
    if (!clicker) return false;
    clicker();
    return true;
}

namespace {

// Holds the profiles and the one network per name, both guarded by its mutex; loaded tells whether
// profiles are in place, so the shipped ones are read once at most.
struct Registry {
    std::mutex mutex;
    SimProfiles profiles;
    bool loaded = false;
    std::map<std::string, std::shared_ptr<SimAdNetwork>> networks;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::shared_ptr<SimAdNetwork> AdNetworks::Sim(const std::string& name) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.loaded) {
        r.profiles = SimProfiles::LoadShipped();
        r.loaded = true;
    }
    auto& slot = r.networks[name];
    // Built on first request with the profiles of that moment; only the name second_network gets
    // the behaviour without unit ids.
    if (!slot) slot = std::make_shared<SimAdNetwork>(name, r.profiles, name == "second_network");
    return slot;
}

// The reference stays valid while the registry or another owner holds the network, so don't keep
// it across Install.
AdNetworkSdk& AdNetworks::Get(const std::string& name) { return *Sim(name); }

// Lets go of the existing networks, so the next request builds new ones, with empty slots, queues
// and subscriptions, from these profiles.
void AdNetworks::Install(SimProfiles profiles) {
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.profiles = std::move(profiles);
        r.loaded = true;
        r.networks.clear();
    }
    SideSdks::Reset();
}

// Refers to the registry's own object, so Install changes what a holder of the reference sees.
const SimProfiles& AdNetworks::profiles() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!r.loaded) {
        r.profiles = SimProfiles::LoadShipped();
        r.loaded = true;
    }
    return r.profiles;
}

}  // namespace engine::sdk
