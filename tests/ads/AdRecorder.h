/*
 * Turns what an ad unit reports into lists that a test can search and compare. Install points the
 * service hooks at this object, and the same object is registered as the unit's listener, so both
 * streams meet in one log where their order can be checked. A prefix tells the entries apart: L:
 * for listener calls, E: for analytics events, M: for funnel messages with their state number. The
 * hooks hold a bare this pointer, so the services must be reset before the recorder is destroyed,
 * as the fixture's destructor does.
 */
#pragma once
// What the ad units reported, in one ordered log: listener calls, analytics events with their keys, funnel messages,
// super properties, key-user revenue and forced strategy refreshes. Installed into AdUnitServices by the fixture.
#include <memory>
#include <string>
#include <vector>

#include "ads/AbstractAd.h"
#include "ads/AdUnitServices.h"
#include "ads/IAdListener.h"
#include "engine/text/NumberFormat.h"

namespace adtest {

inline std::string ValueText(const AdStatValue& value) {
    struct Visit {
        std::string operator()(const std::string& v) const { return v; }
        // Without its own overload a bool would be promoted to an integer and read 1 instead of
        // true.
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return engine::text::ToString(v); }
        std::string operator()(double v) const { return engine::text::ToString(v); }
    };
    return std::visit(Visit{}, value);
}

// Keeps the map's own order. Entries ad_times 5 and LTV 0.75 give {ad_times=5,LTV=0.75}, and an
// empty map gives {}.
inline std::string MapText(const AdStatMap& map, bool withDuration = false) {
    std::string out = "{";
    for (const auto& [key, value] : map) {
        if (out.size() > 1) out += ",";
        // "duration" and "use_times" depend on the clock; tests that care read them from `events`.
        if (!withDuration && (key == "duration" || key == "use_times")) {
            // The bare key stays in the text, so a comparison still notices when the entry is
            // missing.
            out += key;
            continue;
        }
        out += key + "=" + ValueText(value);
    }
    return out + "}";
}

struct Event {
    std::string name;
    AdStatMap properties;
};

class Recorder : public IAdListener, public std::enable_shared_from_this<Recorder> {
public:
    std::vector<std::string> log;  // listener calls ("L:...") and events ("E:...") in order
    std::vector<Event> events;
    std::vector<AdFunnelMessage> messages;
    std::vector<AdStatMap> superProperties;
    std::vector<double> savedRevenue;
    std::vector<std::string> appEvents;
    int forcedRefreshes = 0;
    // Run inside onLoadError / onAdClose, as the placement loader's retry would.
    std::function<void(const std::string&)> onLoadErrorHook;

    void Install() {
        // Clears hooks left from earlier use, so that one not assigned below cannot keep an old
        // target.
        AdUnitServices::Reset();
        AdUnitServices::statisics = [this](const std::string& name, const AdStatMap& map) {
            events.push_back({name, map});
            log.push_back("E:" + name);
        };
        AdUnitServices::setSuperProperties = [this](const AdStatMap& map) { superProperties.push_back(map); };
        AdUnitServices::addMessage = [this](const AdFunnelMessage& m) {
            messages.push_back(m);
            log.push_back("M:" + std::to_string(m.state));
        };
        AdUnitServices::saveAd = [this](double revenue) { savedRevenue.push_back(revenue); };
        AdUnitServices::strategyUpdate = [this](bool forced) {
            // Ordinary update requests pass unrecorded; only forced ones count.
            if (forced) ++forcedRefreshes;
        };
        AdUnitServices::logAppEvent = [this](const std::string& name, double, const AdStatMap&) {
            appEvents.push_back(name);
        };
    }

    // Counts nth from 0 and lowers it only on a name match: with nth 1 the first match brings it
    // to 0 and the second is returned. The pointer leads into events, so a later report may
    // invalidate it when the vector grows.
    const Event* Find(const std::string& name, int nth = 0) const {
        for (const auto& e : events) {
            if (e.name == name && nth-- == 0) return &e;
        }
        return nullptr;
    }
    // Compares whole entries, so L:loadError without its error text matches nothing.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& l : log) n += l == entry ? 1 : 0;
        return n;
    }
    std::vector<std::string> Listener() const {
        std::vector<std::string> out;
        for (const auto& l : log) {
            if (l.rfind("L:", 0) == 0) out.push_back(l.substr(2));
        }
        return out;
    }

    void onAdRequest(const std::shared_ptr<IAd>&) override { log.push_back("L:request"); }
    void onLoadError(const std::string& error) override {
        // Logged before the hook runs, so the entries of a reload started there follow the failure
        // that caused it.
        log.push_back("L:loadError " + error);
        if (onLoadErrorHook) onLoadErrorHook(error);
    }
    void onShowError(const std::shared_ptr<IAd>&, const std::string& error) override {
        log.push_back("L:showError " + error);
    }
    void onAdLoaded(const std::shared_ptr<IAd>&) override { log.push_back("L:loaded"); }
    void onAdClicked(const std::shared_ptr<IAd>&) override { log.push_back("L:clicked"); }
    void onAdShow(const std::shared_ptr<IAd>&) override { log.push_back("L:show"); }
    void onAdClose(const std::shared_ptr<IAd>&) override { log.push_back("L:close"); }
    void onVideoComplete() override { log.push_back("L:complete"); }
    void onSkippedVideo() override { log.push_back("L:skipped"); }
};

}  // namespace adtest
