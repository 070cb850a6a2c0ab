/*
 * Judges whether the player meets the conditions of the configuration row for their channel, and
 * reports it once. `init` restores saved progress and finds the row, at once or when the tables
 * and channel are ready; `analysis` turns the row's texts into limits. After that `saveAd` and
 * `onEvent` add progress, save it and call `checkSuccess`. `eventLimit` and `eventReach` are
 * parallel: entry i of a reach list counts for entry i of its limit list. Once `isSuccess` is set,
 * progress is no longer gathered.
 */
#include "services/KeyUserManager.h"

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "framework/runtime/LogUtils.h"
#include "framework/runtime/Singleton.h"
#include "services/BuyUserManager.h"
#include "services/MinkrestManager.h"
#include "services/MinkrestScript.h"
#include "services/SpUtils.h"
#include "services/StatisticsUtils.h"
#include "services/UploadHooks.h"
#include "state/TimeUtils.h"

namespace {

void Log(const std::string& line) { Tsrn::LogUtils::d(line); }

// A key never written reads as an empty list. Text that does not parse without complaint also
// gives an empty list, never a partial one.
template <class T>
std::vector<T> ReadList(const std::string& key) {
    auto read = engine::json::FromJson<std::vector<T>>(SpUtils::get(key, "[]"));
    return read.value && read.report.ok() ? *read.value : std::vector<T>{};
}

// Both halves are needed: the tables supply the rows and `BuyUserManager` the channel used to pick
// one.
bool Ready() {
    const bool tables = KeyUserManager::onlineReady ? KeyUserManager::onlineReady() : UploadHooks::OnlineTablesReady();
    return tables && BuyUserManager::getInstance().isInit;
}

}  // namespace

KeyUserManager& KeyUserManager::Instanse() { return Tsrn::Singleton<KeyUserManager>::Instance(); }

// The reach lists are loaded before any call to `analysis`, which pads them to the length of the
// limits; loading them afterwards would undo the padding.
void KeyUserManager::init() {
    ipu = SpUtils::get(KEY_IPU, std::int32_t{0});
    ltv = SpUtils::get(KEY_LTV, 0.0);
    activeTime = SpUtils::get(KEY_ACTIVE_TIME, 0.0);
    ecpmList = ReadList<double>(KEY_CPM);
    for (int i = 0; i < 5; ++i) eventReach[i] = ReadList<std::int32_t>(KEY_CUSTOM_EVENT[i]);
    isSuccess = SpUtils::get(KEY_USER_SUCCESS, std::int32_t{0}) == 1;
    const std::string stored = SpUtils::get(KEY_USER_CONFIG, "");
    // A row chosen in an earlier run is taken again without looking at the tables or the channel.
    if (!stored.empty()) {
        auto row = engine::json::FromJson<key_user>(stored);
        if (row.value) {
            keyUserConfig = *row.value;
            analysis();
        }
    } else if (Ready()) {
        checkKeyUserConfig();
    } else {
        // One listener serves both sources. Whichever is ready first calls in vain, since
        // `checkKeyUserConfig` returns until `Ready` holds; the later one finds the row.
        checkListener_ = Tsrn::Action<>([this] { checkKeyUserConfig(); });
        BuyUserManager::getInstance().onChannelChange += checkListener_;
        if (onlineSubscribe) onlineSubscribe(checkListener_);
    }
    isFocus = true;
    // Set last, because saving is refused until then: an earlier save would overwrite the stored
    // progress with values not yet loaded.
    isInit = true;
}

void KeyUserManager::checkKeyUserConfig() {
    if (!Ready()) return;
    std::optional<KeyUserResponse> online = onlineRows ? onlineRows() : std::nullopt;
    // Online rows replace the built-in table when present. `table` may point into `online`, which
    // must therefore stay alive through the loop.
    const key_userList* table = online && online->key_user ? &*online->key_user : &key_userList::inst();
    const std::string& channel = BuyUserManager::getInstance().channel;
    for (const auto& row : table->Rows()) {
        // The first row for the channel wins. Without a match the configuration stays as it was
        // and nothing is stored.
        if (row && row->user_channel && *row->user_channel == channel) {
            keyUserConfig = *row;
            SpUtils::set(KEY_USER_CONFIG, std::string_view(engine::json::ToJson(*row)));
            analysis();
            return;
        }
    }
}

void KeyUserManager::analysis() {
    if (!keyUserConfig) return;
    Log("keyuser current config is :" + engine::json::ToJson(*keyUserConfig));
    const std::string cpm = keyUserConfig->key_cpm.value_or("");
    if (!cpm.empty() && cpm != "0") {
        // The brackets make the comma-separated text a JSON array: "3,2,10,8" is read as
        // [3,2,10,8]. Text that does not parse leaves `ecpmLimitList` unchanged.
        auto read = engine::json::FromJson<std::vector<std::int32_t>>("[" + cpm + "]");
        if (read.value && read.report.ok()) ecpmLimitList = *read.value;
    }
    const std::optional<std::string>* texts[5] = {&keyUserConfig->key_custom_event1, &keyUserConfig->key_custom_event2,
                                                  &keyUserConfig->key_custom_event3, &keyUserConfig->key_custom_event4,
                                                  &keyUserConfig->key_custom_event5};
    for (int i = 0; i < 5; ++i) {
        eventLimit[i] = ParseEventLimits(*texts[i]);
        // A reach list shorter than its limits (a longer row replacing the one in force) is padded with zeros.
        if (eventReach[i].size() < eventLimit[i].size()) eventReach[i].resize(eventLimit[i].size(), 0);
    }
}

// Entries are separated by commas and their four parts by "&": "pay&amount&5&3" asks for three
// `pay` events whose `amount` reaches 5. Empty text or "0" means no limits.
std::vector<EventLimit> KeyUserManager::ParseEventLimits(const std::optional<std::string>& text) {
    std::vector<EventLimit> limits;
    if (!text || text->empty() || *text == "0") return limits;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text->find(',', start);
        const std::string piece = text->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t amp; (amp = piece.find('&', from)) != std::string::npos; from = amp + 1) {
            parts.push_back(piece.substr(from, amp - from));
        }
        parts.push_back(piece.substr(from));
        // An entry with another number of parts is skipped, but one whose last part is not a
        // number ends the parsing; the limits read before it are kept.
        if (parts.size() == 4) {
            const std::optional<std::int32_t> limit = engine::text::ParseInt32(parts[3]);
            if (!limit) break;
            limits.emplace_back(parts[0], parts[1], parts[2], *limit);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return limits;
}

// One limit reached is enough for the list; `checkSuccess` in turn asks this of each list that has
// limits.
bool KeyUserManager::IsMet(const std::vector<EventLimit>& limits, const std::vector<std::int32_t>& reach) {
    for (std::size_t i = 0; i < limits.size() && i < reach.size(); ++i) {
        // A count of zero never meets a limit, so even a limit of 0 needs one event.
        if (reach[i] != 0 && reach[i] >= limits[i].limit) return true;
    }
    return false;
}

// Adds one fixed time step per call, in seconds, so it has to be called once per step. Nothing is
// written here; the time is stored with the next `saveProgress`.
void KeyUserManager::saveActiveTime() {
    if (isInit && isFocus && !isSuccess) activeTime += engine::Time::fixedDeltaTime();
}

void KeyUserManager::setFocus(bool focus) {
    if (!isInit || isSuccess) return;
    isFocus = focus;
    // Losing focus is the moment to store active time that no ad or event has saved yet.
    if (!focus) saveProgress();
}

void KeyUserManager::saveProgress() {
    if (!isInit) return;
    SpUtils::set(KEY_IPU, ipu);
    SpUtils::set(KEY_LTV, ltv);
    SpUtils::set(KEY_ACTIVE_TIME, activeTime);
    SpUtils::set(KEY_CPM, std::string_view(engine::json::ToJson(ecpmList)));
    for (int i = 0; i < 5; ++i) SpUtils::set(KEY_CUSTOM_EVENT[i], std::string_view(engine::json::ToJson(eventReach[i])));
}

void KeyUserManager::saveAd(double revenue) {
    if (!isInit || isSuccess) return;
    ++ipu;
    ltv += revenue;
    // Revenue of one impression scaled to a thousand: 0.02 is stored as 20. Entries stay in the
    // order the ads were shown, which the list test in `checkSuccess` depends on.
    ecpmList.push_back(revenue * 1000.0);
    saveProgress();  // kept at once: the process may end without losing focus
    checkSuccess();
}

namespace {
// Whether a property value reaches the threshold text; none when the threshold does not parse.
std::optional<bool> Counts(const engine::sdk::AnalyticsValue& value, const std::string& threshold) {
    // The threshold is parsed as the type the property holds, so the comparison is made within one
    // type.
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        const auto t = engine::text::ParseInt32(threshold);
        if (!t) return std::nullopt;
        return *i >= *t;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        const auto t = engine::text::ParseFloat(threshold);
        if (!t) return std::nullopt;
        return *f >= *t;
    }
    if (const auto* d = std::get_if<double>(&value)) {
        const auto t = engine::text::ParseDouble(threshold);
        if (!t) return std::nullopt;
        return *d >= *t;
    }
    // Values of other types have no order here and must equal the threshold text exactly.
    return engine::sdk::ToText(value) == threshold;
}
}  // namespace

void KeyUserManager::onEvent(const std::string& eventName, const engine::sdk::AnalyticsProperties& properties) {
    if (!isInit || isSuccess || !keyUserConfig) return;
    // One event may raise several limits in several lists; the flag lets them share a single save
    // and check.
    bool counted = false;
    for (int list = 0; list < 5; ++list) {
        std::vector<std::int32_t>& reach = eventReach[list];
        // Keeps `reach[i]` below within bounds for each limit.
        if (reach.size() < eventLimit[list].size()) reach.resize(eventLimit[list].size(), 0);
        for (std::size_t i = 0; i < eventLimit[list].size(); ++i) {
            const EventLimit& limit = eventLimit[list][i];
            if (limit.eventStr != eventName) continue;
            // An attribute of "0" counts each occurrence of the event without looking at its
            // properties.
            if (limit.attr == "0") {
                ++reach[i];
                counted = true;
                Log("keyuser onEvent in : " + eventName);
                continue;
            }
            const auto found = properties.find(limit.attr);
            if (found == properties.end()) continue;
            const std::optional<bool> counts = Counts(found->second, limit.value);
            if (counts && *counts) {
                ++reach[i];
                counted = true;
                Log("keyuser onEvent in : " + eventName + " : " + limit.attr + " " + engine::sdk::ToText(found->second));
            }
        }
    }
    if (counted) {
        saveProgress();
        checkSuccess();
    }
}

// All conditions must hold. They are tested in turn, and the first that fails is logged and ends
// the check; the next ad or counted event tries again.
void KeyUserManager::checkSuccess() {
    if (isSuccess) return;
    if (!keyUserConfig) return Log("keyuser fail by config is null");
    const key_user& row = *keyUserConfig;
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    // The allowed time since installation is in minutes: 1440 gives 86,400,000 ms, one day.
    // Exactly at the limit still passes.
    if (static_cast<double>(now - MinkrestManager::GetInstance().getFirstInstallTime()) > row.key_life_time * 60000.0) {
        return Log("keyuser fail by lift time out");
    }
    // Configured in minutes, counted in seconds: 10 requires 600.
    if (activeTime < row.key_active_time * 60.0) {
        return Log("keyuser fail by active time: need " + engine::text::ToString(row.key_active_time * 60.0) +
                   " and now is " + engine::text::ToString(activeTime));
    }
    if (ipu < row.key_ipu) return Log("keyuser fail by ipu: " + engine::text::ToString(ipu));
    if (row.key_ltv > static_cast<double>(SpUtils::get("LTV", 0.0F))) {
        return Log("keyuser fail by ltv: " + engine::text::ToString(ltv));
    }
    // With no impression counted the average is not defined and the test passes.
    if (ipu != 0 && row.key_cpm_avg > ltv * 1000.0 / ipu) return Log("keyuser fail by cpm avg");
    // Only a list of exactly four numbers is tested. With [3,2,10,8] and impressions 12, 5, 11, 40
    // the first three are taken: two exceed 10, as required, and their average of about 9.33 is
    // not below 8, so the test passes.
    if (ecpmLimitList && ecpmLimitList->size() == 4) {
        const auto [n, c, t, a] = std::tuple((*ecpmLimitList)[0], (*ecpmLimitList)[1], (*ecpmLimitList)[2],
                                             (*ecpmLimitList)[3]);
        std::size_t m = ecpmList.size();
        // Zero, a negative number or one not below the list's size means the whole list; otherwise
        // the oldest `n` entries are used.
        if (n != 0 && static_cast<std::size_t>(n) < m && n > 0) m = static_cast<std::size_t>(n);
        int above = 0;
        double sum = 0.0;
        for (std::size_t i = 0; i < m; ++i) {
            if (ecpmList[i] > t) ++above;
            sum += ecpmList[i];
        }
        if (above < c) return Log("keyuser fail by cpm list");
        // The guard avoids dividing by zero: with no impressions the average is not tested, though
        // the count above still is.
        if (m > 0 && a > sum / static_cast<double>(m)) return Log("keyuser fail by cpm list");
    }
    for (int list = 0; list < 5; ++list) {
        if (!eventLimit[list].empty() && !IsMet(eventLimit[list], eventReach[list])) {
            return Log("keyuser fail by event " + std::to_string(list + 1));
        }
    }
    // Set before anything is reported, so that a call coming back into `saveAd` or `onEvent` from
    // below returns at once and cannot report twice.
    isSuccess = true;
    Log("keyuser success");
    if (const MinkrestScript* script = MinkrestScript::Get(); script != nullptr && !script->AdjustkeyUserToken.empty()) {
        engine::sdk::GetAttributionSdk().trackEvent(script->AdjustkeyUserToken);
    }
    StatisticsUtils::statisics("key_user_success", StatisticsUtils::Properties{});
    // `saveProgress` does not write this flag. `init` reads the 1 back, which keeps later runs
    // from reporting again.
    SpUtils::set(KEY_USER_SUCCESS, std::int32_t{1});
    saveProgress();
}

// The hooks look the singleton up on each call, so they can be installed before `init`. Until
// `keyUserInit` has run, the other three do nothing.
void KeyUserManager::Install() {
    UploadHooks::keyUserInit = [] { Instanse().init(); };
    UploadHooks::saveActiveTime = [] { Instanse().saveActiveTime(); };
    UploadHooks::setFocus = [](bool focused) { Instanse().setFocus(focused); };
    UploadHooks::keyUserOnEvent = [](const std::string& name, const engine::sdk::AnalyticsProperties& properties) {
        Instanse().onEvent(name, properties);
    };
}
