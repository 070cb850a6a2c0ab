/*
 * Turns tracked events and user-profile changes into JSON records that are kept in memory,
 * appended to a file when a name is set, and optionally logged. Identify and the super properties
 * write nothing themselves; they change what later records carry. The event and profile methods
 * build a property object and hand it to Write, which adds the time and the current distinct id.
 * Start has to come first for the zone offset to apply, since Now adds whatever offset is stored
 * at that moment.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/time/DeviceClock.h"

namespace engine::sdk {

namespace {

std::shared_ptr<AnalyticsSdk>& Installed() {
    static std::shared_ptr<AnalyticsSdk> sdk;
    return sdk;
}

const char* ModeName(AnalyticsMode mode) {
    switch (mode) {
        case AnalyticsMode::Debug: return "debug";
        case AnalyticsMode::DebugOnly: return "debug_only";
        case AnalyticsMode::Normal: break;
    }
    return "normal";
}

void Merge(engine::json::Json& into, const engine::json::Json& from) {
    for (const auto& [key, value] : from.items()) into[key] = value;
}

}  // namespace

AnalyticsSdk& GetAnalyticsSdk() {
    std::shared_ptr<AnalyticsSdk>& sdk = Installed();
    // The local SDK is built on first use, and again after SetAnalyticsSdk was given null, then
    // with no records.
    if (!sdk) sdk = std::make_shared<LocalAnalyticsSdk>();
    return *sdk;
}

void SetAnalyticsSdk(std::shared_ptr<AnalyticsSdk> sdk) { Installed() = std::move(sdk); }

LocalAnalyticsSdk::LocalAnalyticsSdk(std::string fileName) : fileName_(std::move(fileName)) {}

std::string LocalAnalyticsSdk::Now() const {
    // The offset is added before formatting, so an offset of 7200000 ms writes 10:00 UTC as 12:00.
    const std::int64_t local = engine::GetDeviceClock().NowUnixMs() + zoneOffsetMs_;
    return engine::DateTime::FromUnixTimeMilliseconds(local, engine::DateTimeKind::Local)
        .ToString("yyyy-MM-dd HH:mm:ss.fff");
}

void LocalAnalyticsSdk::Write(Record record) {
    engine::json::Json line = engine::json::Json::object();
    line["type"] = record.type;
    line["time"] = Now();
    line["distinct_id"] = distinctId_;
    if (!record.event.empty()) line["event"] = record.event;
    line["properties"] = record.properties;
    record.line = engine::json::Dump(line);
    if (log_) engine::Debug::Log("analytics: " + record.line);
    if (!fileName_.empty()) {
        const std::filesystem::path path = std::filesystem::path(engine::Application::persistentDataPath()) / fileName_;
        // The file is opened in append mode for each record, so lines of earlier runs stay; if it
        // can't be opened, the record is still kept in memory.
        std::ofstream out(path, std::ios::app | std::ios::binary);
        if (out) out << record.line << '\n';
    }
    records_.push_back(std::move(record));
}

void LocalAnalyticsSdk::Start(const std::string& /*appId: never written*/, const std::string& serverUrl,
                              std::int64_t zoneOffsetMs, AnalyticsMode mode) {
    if (started_) return;
    started_ = true;
    // Set before Write, because the start record's own time already uses it.
    zoneOffsetMs_ = zoneOffsetMs;
    Record record{.type = "start", .event = {}, .properties = {{"server_url", serverUrl}, {"mode", ModeName(mode)}},
                  .line = {}};
    Write(std::move(record));
}

void LocalAnalyticsSdk::Identify(const std::string& distinctId) { distinctId_ = distinctId; }

void LocalAnalyticsSdk::EnableAutoTrack() {
    if (autoTrack_) return;
    autoTrack_ = true;
    bool firstStart = true;
    if (!fileName_.empty()) {
        std::error_code error;
        const std::filesystem::path marker =
            std::filesystem::path(engine::Application::persistentDataPath()) / (fileName_ + ".installed");
        // A failed check also yields false from exists, so it counts as a first start; with no
        // file name there is no marker and each instance reports an install.
        firstStart = !std::filesystem::exists(marker, error);
        if (firstStart) std::ofstream(marker, std::ios::binary) << "1\n";
    }
    if (firstStart) Track("app_install");
    Track("app_start");
}

void LocalAnalyticsSdk::Track(const std::string& eventName) { Track(eventName, AnalyticsProperties{}); }

void LocalAnalyticsSdk::Track(const std::string& eventName, const AnalyticsProperties& properties) {
    engine::json::Json merged = super_;
    // The provider is called anew for each event, so its values are those of the moment of
    // tracking.
    if (dynamic_) Merge(merged, ToJson(dynamic_()));
    Merge(merged, ToJson(properties));
    Write({.type = "track", .event = eventName, .properties = std::move(merged), .line = {}});
}

void LocalAnalyticsSdk::SetSuperProperties(const AnalyticsProperties& properties) { Merge(super_, ToJson(properties)); }

void LocalAnalyticsSdk::UserSet(const AnalyticsProperties& properties) {
    const engine::json::Json values = ToJson(properties);
    Merge(profile_, values);
    Write({.type = "user_set", .event = {}, .properties = values, .line = {}});
}

void LocalAnalyticsSdk::UserSetOnce(const AnalyticsProperties& properties) {
    const engine::json::Json values = ToJson(properties);
    // Only absent keys enter the profile, but the record lists all values passed in, including
    // those the profile already had.
    for (const auto& [key, value] : values.items()) {
        if (!profile_.contains(key)) profile_[key] = value;
    }
    Write({.type = "user_setOnce", .event = {}, .properties = values, .line = {}});
}

void LocalAnalyticsSdk::UserAdd(const AnalyticsProperties& properties) {
    // Holds the increments that were taken, not the new totals; it is written even when it ends up
    // empty.
    engine::json::Json accepted = engine::json::Json::object();
    for (const auto& [key, value] : properties) {
        if (!IsNumber(value)) {
            engine::Debug::LogWarning("analytics: user_add takes numbers only; \"" + key + "\" was left out");
            continue;
        }
        const engine::json::Json number = ToJson(value);
        accepted[key] = number;
        engine::json::Json& slot = profile_[key];
        // Two integers stay an integer, 5 plus 2 giving 7, while 5 plus 0.5 goes through double
        // and gives 5.5. A slot that is new or holds no number takes the added value as its total.
        if (slot.is_number_integer() && number.is_number_integer()) {
            slot = slot.get<std::int64_t>() + number.get<std::int64_t>();
        } else if (slot.is_number()) {
            slot = slot.get<double>() + number.get<double>();
        } else {
            slot = number;
        }
    }
    Write({.type = "user_add", .event = {}, .properties = std::move(accepted), .line = {}});
}

void LocalAnalyticsSdk::UserUnset(const std::vector<std::string>& names) {
    engine::json::Json removed = engine::json::Json::object();
    for (const std::string& name : names) {
        profile_.erase(name);
        removed[name] = 0;
    }
    Write({.type = "user_unset", .event = {}, .properties = std::move(removed), .line = {}});
}

void LocalAnalyticsSdk::UserDelete() {
    // Super properties and the distinct id survive; only the profile is emptied.
    profile_ = engine::json::Json::object();
    Write({.type = "user_del", .event = {}, .properties = engine::json::Json::object(), .line = {}});
}

void LocalAnalyticsSdk::OnPause(bool paused) {
    // Repeated reports of one state are dropped: true, true, false gives one app_end and one
    // app_start.
    if (!autoTrack_ || paused == paused_) return;
    paused_ = paused;
    Track(paused ? "app_end" : "app_start");
}

void LocalAnalyticsSdk::OnQuit() {
    // While paused, app_end has been written by OnPause already.
    if (autoTrack_ && !paused_) Track("app_end");
}

std::vector<LocalAnalyticsSdk::Record> LocalAnalyticsSdk::Events(const std::string& eventName) const {
    std::vector<Record> found;
    for (const Record& record : records_) {
        if (record.type == "track" && record.event == eventName) found.push_back(record);
    }
    return found;
}

}  // namespace engine::sdk
