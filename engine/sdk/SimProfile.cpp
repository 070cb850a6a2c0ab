/*
 * Turns the JSON settings text into one merged SimProfile per request. Parse checks only the outer
 * shape and stores the "networks" object as raw JSON. For starts from the defaults in SimProfile,
 * lays the network's, format's and unit's members over them with Apply, and ends with Sanitise. A
 * member of the wrong kind is therefore reported when a profile is requested, and again on each
 * request that reads it. Text that fails the outer check, or a missing resource, falls back to the
 * built-in text, which takes the same path.
 */
#include "engine/sdk/SimProfile.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"

namespace engine::sdk {
namespace {

using Json = nlohmann::ordered_json;

// Members left out here keep the defaults of SimProfile, for example the order and the viewer. The
// seed of 0 makes SeedFor take the clock.
constexpr std::string_view kBuiltIn = R"({
  "seed": 0,
  "networks": {
    "mediation": {
      "fill_rate": 0.9, "latency": {"median_ms": 900, "spread": 0.5, "min_ms": 150, "max_ms": 6000},
      "fillers": [
        {"name": "AdMob", "placement": "sim-admob-1", "weight": 3, "ecpm_min": 2.0, "ecpm_max": 12.0},
        {"name": "AppLovin", "placement": "sim-applovin-1", "weight": 2, "ecpm_min": 1.0, "ecpm_max": 8.0},
        {"name": "Pangle", "placement": "sim-pangle-1", "weight": 1, "ecpm_min": 0.5, "ecpm_max": 4.0}
      ],
      "formats": {"banner": {"refresh_ms": 30000}, "mrec": {"refresh_ms": 30000}}
    },
    "second_network": {
      "fill_rate": 0.8, "latency": {"median_ms": 1200, "spread": 0.5, "min_ms": 200, "max_ms": 8000},
      "fillers": [{"name": "ironSource", "placement": "sim-is-1", "weight": 1, "ecpm_min": 1.0, "ecpm_max": 6.0}]
    },
    "app_open": {
      "fill_rate": 0.85, "latency": {"median_ms": 1500, "spread": 0.4, "min_ms": 300, "max_ms": 9000},
      "thread": "worker", "currency": "USD", "paid_min": 500, "paid_max": 8000, "close_delay_ms": 3000
    },
    "offerwall": {"latency": {"median_ms": 400, "spread": 0.3, "min_ms": 100, "max_ms": 2000}},
    "interactive": {"latency": {"median_ms": 300, "spread": 0.3, "min_ms": 100, "max_ms": 2000}},
    "social": {"latency": {"median_ms": 200, "spread": 0.3, "min_ms": 50, "max_ms": 1000}}
  }
})";

// FNV-1a: a stable mix of the name, the same on every machine.
std::uint64_t Mix(std::uint64_t seed, const std::string& name) {
    // The seed enters through the start value. Each later step is an xor and an odd
    // multiplication, both reversible modulo 2^64, so for one name two different seeds never give
    // the same result.
    std::uint64_t h = 1469598103934665603ULL ^ seed;
    // Read as unsigned char, so bytes above 127 mix the same way whether plain char is signed or
    // not.
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// An absent key or a failed conversion leaves `out` as it was, which may be a value from an
// earlier layer and not the default. The JSON library converts between number kinds: 900 reads as
// a double, and 1.5 read into an integer becomes 1.
template <class T>
void Read(const Json& object, const char* key, T& out, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return;
    try {
        out = it->template get<T>();
    } catch (const std::exception&) {
        Debug::LogError("sim ad profiles: " + where + "." + key + " is not a " +
                        (std::is_same_v<T, std::string> ? "text" : "number") + "; the built-in value is kept");
    }
}

// A text member naming one of `choices`; another text keeps the value, with a line.
template <class E>
void Choose(const Json& object, const char* key, const std::string& where, E& out,
            std::initializer_list<std::pair<const char*, E>> choices) {
    if (!object.contains(key)) return;
    std::string text;
    Read(object, key, text, where);
    // The match is exact, including case: "Watch" does not select "watch".
    for (const auto& [name, value] : choices) {
        if (text == name) {
            out = value;
            return;
        }
    }
    Debug::LogError("sim ad profiles: " + where + "." + key + " \"" + text + "\" is not a choice; kept");
}

// Finiteness is tested first because std::clamp lets NaN through. 1.7 gives 1 and -0.2 gives 0,
// but infinity gives 0, not 1.
double Rate(double value) { return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0; }

// Writes only the members that `o` carries, so it can run again with a narrower object over the
// same profile. The built-in "banner" object sets just refresh_ms, and the 0.9 fill rate of
// "mediation" survives it.
void Apply(const Json& o, SimProfile& p, const std::string& where) {
    if (!o.is_object()) return;
    Read(o, "fill_rate", p.fillRate, where);
    // Latency merges member by member: an override with only median_ms keeps the spread and both
    // bounds.
    if (auto l = o.find("latency"); l != o.end() && l->is_object()) {
        Read(*l, "median_ms", p.latencyMedianMs, where + ".latency");
        Read(*l, "spread", p.latencySpread, where + ".latency");
        Read(*l, "min_ms", p.latencyMinMs, where + ".latency");
        Read(*l, "max_ms", p.latencyMaxMs, where + ".latency");
    }
    Read(o, "show_fail_rate", p.showFailRate, where);
    Read(o, "not_ready_rate", p.notReadyRate, where);
    if (auto f = o.find("fillers"); f != o.end() && f->is_array()) {
        // Fillers are replaced as a whole, not merged; an empty array leaves none.
        p.fillers.clear();
        for (const auto& item : *f) {
            if (!item.is_object()) continue;
            // Starts from the struct's defaults, so an entry without "weight" counts as 1.
            FillingNetwork n;
            Read(item, "name", n.name, where + ".fillers");
            Read(item, "placement", n.placement, where + ".fillers");
            Read(item, "weight", n.weight, where + ".fillers");
            Read(item, "ecpm_min", n.ecpmMin, where + ".fillers");
            Read(item, "ecpm_max", n.ecpmMax, where + ".fillers");
            p.fillers.push_back(n);
        }
    }
    Read(o, "currency", p.currencyCode, where);
    Read(o, "paid_min", p.paidMin, where);
    Read(o, "paid_max", p.paidMax, where);
    Choose(o, "order", where, p.order,
           {{"displayed_then_paid", ImpressionOrder::DisplayedThenPaid},
            {"paid_then_displayed", ImpressionOrder::PaidThenDisplayed},
            {"no_paid", ImpressionOrder::NoPaid}});
    Choose(o, "viewer", where, p.viewer,
           {{"watch", Viewer::Watch}, {"close_early", Viewer::CloseEarly}, {"click", Viewer::Click},
            {"never_close", Viewer::NeverClose}, {"person", Viewer::Person}});
    Read(o, "click_rate", p.clickRate, where);
    Read(o, "countdown_ms", p.countdownMs, where);
    Read(o, "close_delay_ms", p.closeDelayMs, where);
    Read(o, "refresh_ms", p.refreshMs, where);
    Read(o, "refresh_fail_rate", p.refreshFailRate, where);
    Choose(o, "start", where, p.start,
           {{"ok", StartBehaviour::Ok}, {"fails", StartBehaviour::Fails}, {"late", StartBehaviour::Late},
            {"never", StartBehaviour::Never}});
    Read(o, "start_delay_ms", p.startDelayMs, where);
    Read(o, "late_rate", p.lateRate, where);
    Read(o, "twice_rate", p.twiceRate, where);
    Read(o, "never_rate", p.neverRate, where);
    Read(o, "twice_gap_ms", p.twiceGapMs, where);
    Read(o, "close_twice_rate", p.closeTwiceRate, where);
    Choose(o, "thread", where, p.thread, {{"main", CallbackThread::Main}, {"worker", CallbackThread::Worker}});
}

// Values a network cannot mean: rates into [0, 1], latency bounds ordered and not negative, ranges ordered.
void Sanitise(SimProfile& p) {
    for (double* rate : {&p.fillRate, &p.showFailRate, &p.notReadyRate, &p.refreshFailRate, &p.lateRate,
                         &p.twiceRate, &p.neverRate, &p.clickRate, &p.closeTwiceRate}) {
        *rate = Rate(*rate);
    }
    // The fallback also replaces NaN and infinity, which a plain comparison with 0 would not fully
    // catch.
    auto nonNegative = [](double v, double fallback) { return std::isfinite(v) && v >= 0.0 ? v : fallback; };
    // The minimum is settled first because the other two fall back to it: min 200, max 50 and
    // median -5 become 200, 200 and 200. The bounds must end up ordered, since
    // SimRandom::LogNormal passes such a pair to std::clamp, which is undefined when low exceeds
    // high. A median above the maximum is left alone; there the clamp limits the drawn value.
    p.latencyMinMs = nonNegative(p.latencyMinMs, 0.0);
    p.latencyMaxMs = std::max(nonNegative(p.latencyMaxMs, p.latencyMinMs), p.latencyMinMs);
    p.latencyMedianMs = nonNegative(p.latencyMedianMs, p.latencyMinMs);
    p.latencySpread = nonNegative(p.latencySpread, 0.0);
    for (std::int64_t* ms : {&p.countdownMs, &p.closeDelayMs, &p.startDelayMs, &p.twiceGapMs}) {
        *ms = std::max<std::int64_t>(*ms, 0);
    }
    if (p.refreshMs <= 0) p.refreshMs = 0;  // 0: views never refresh
    // Raised before the maximum is compared with it, so -500 and -10 become 0 and 0.
    if (p.paidMin < 0) p.paidMin = 0;
    if (p.paidMax < p.paidMin) p.paidMax = p.paidMin;
    for (auto& f : p.fillers) {
        // A weight that is negative or not finite becomes 0, but the entry stays in the list, so
        // all weights can be 0.
        f.weight = std::isfinite(f.weight) && f.weight > 0.0 ? f.weight : 0.0;
        f.ecpmMin = nonNegative(f.ecpmMin, 0.0);
        // A reversed range collapses onto its minimum: 3.0 to 1.0 becomes 3.0 to 3.0.
        f.ecpmMax = std::max(nonNegative(f.ecpmMax, f.ecpmMin), f.ecpmMin);
    }
}

}  // namespace

SimProfiles SimProfiles::BuiltIn() {
    SimProfiles profiles = Parse(kBuiltIn, "built-in");
    // Parse leaves the flag false. Setting it here also marks the profiles that Parse and
    // LoadShipped return as a fallback.
    profiles.builtIn_ = true;
    return profiles;
}

SimProfiles SimProfiles::Parse(std::string_view text, std::string_view source) {
    SimProfiles out;
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    // The order of the tests matters: root["networks"] throws on an array or a number, and on an
    // object without that member it would insert a null one.
    if (root.is_discarded() || !root.is_object() || !root.contains("networks") || !root["networks"].is_object()) {
        Debug::LogError("sim ad profiles: " + std::string(source) +
                        " does not read as {\"seed\": n, \"networks\": {...}}; the built-in profiles are used");
        // The source name is the guard. A failed text under this name gives an object without
        // networks, for which For returns the plain defaults.
        if (source == "built-in") return out;  // never recurse on our own text
        return BuiltIn();
    }
    auto seed = root.find("seed");
    // A negative, fractional or text seed is passed over without a log line; seed_ then stays 0.
    if (seed != root.end() && seed->is_number_unsigned()) out.seed_ = seed->get<std::uint64_t>();
    else if (seed != root.end() && seed->is_number_integer() && seed->get<std::int64_t>() >= 0)
        out.seed_ = static_cast<std::uint64_t>(seed->get<std::int64_t>());
    out.networks_ = root["networks"];
    return out;
}

SimProfiles SimProfiles::LoadShipped() {
    auto asset = Resources::Load<TextAsset>("Settings/ad_networks");
    if (!asset) {
        Debug::LogError("sim ad profiles: the resource Settings/ad_networks is missing; the built-in profiles are used");
        return BuiltIn();
    }
    return Parse(asset->text(), "Settings/ad_networks");
}

SimProfile SimProfiles::For(const std::string& network, std::string_view format, const std::string& unitId) const {
    SimProfile p;
    auto it = networks_.find(network);
    // An unknown network is not reported; it gets the defaults. Otherwise the order of the Apply
    // calls is the precedence: fill rates of 0.9 for the network, 0.5 for the format and 1.0 for
    // the unit give 1.0.
    if (it != networks_.end() && it->is_object()) {
        Apply(*it, p, network);
        if (!format.empty()) {
            if (auto f = it->find("formats"); f != it->end() && f->is_object()) {
                if (auto fo = f->find(std::string(format)); fo != f->end()) Apply(*fo, p, network + "." + std::string(format));
            }
        }
        if (!unitId.empty()) {
            if (auto u = it->find("units"); u != it->end() && u->is_object()) {
                if (auto uo = u->find(unitId); uo != u->end()) Apply(*uo, p, network + ".units");
            }
        }
    }
    // Runs once on the merged result, because bounds can come from different layers: a network's
    // max_ms of 6000 with a unit's min_ms of 7000 gives 7000 for both.
    Sanitise(p);
    return p;
}

std::uint64_t SimProfiles::SeedFor(const std::string& network) const {
    std::uint64_t base = seed_;
    if (base == 0) {
        // The clock is read on each call, so with a file seed of 0 two calls for one network can
        // return different seeds; a caller that needs one stream must keep the first result.
        base = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    return Mix(base, network);
}

}  // namespace engine::sdk
