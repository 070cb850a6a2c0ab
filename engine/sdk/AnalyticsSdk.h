#pragma once
// The analytics SDK seam and its local stand-in. The stand-in sends nothing: every call becomes one JSON line in
// "analytics.jsonl" of the data folder and the same record in memory for tests. It never writes the app id.
// Main thread only, like every caller.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsValue.h"

namespace engine::sdk {

enum class AnalyticsMode : unsigned char { Normal, Debug, DebugOnly };

class AnalyticsSdk {
public:
    using DynamicProvider = std::function<AnalyticsProperties()>;

    virtual ~AnalyticsSdk() = default;
    // `zoneOffsetMs`: local time minus UTC, the zone the event times are written in.
    virtual void Start(const std::string& appId, const std::string& serverUrl, std::int64_t zoneOffsetMs,
                       AnalyticsMode mode) = 0;
    virtual void EnableLog(bool on) = 0;
    virtual void Identify(const std::string& distinctId) = 0;
    // app_start now, app_install on the install's first start; app_end follows pause and quit.
    virtual void EnableAutoTrack() = 0;
    virtual void Track(const std::string& eventName) = 0;
    // Super properties, then the dynamic provider's, then the event's own; a later value replaces an earlier one.
    virtual void Track(const std::string& eventName, const AnalyticsProperties& properties) = 0;
    virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;
    virtual void SetDynamicSuperProperties(DynamicProvider provider) = 0;
    virtual void UserSet(const AnalyticsProperties& properties) = 0;
    virtual void UserSetOnce(const AnalyticsProperties& properties) = 0;
    // Numbers are summed; any other value is refused with a warning.
    virtual void UserAdd(const AnalyticsProperties& properties) = 0;
    virtual void UserUnset(const std::vector<std::string>& names) = 0;
    virtual void UserDelete() = 0;
    virtual void OnPause(bool paused) = 0;
    virtual void OnQuit() = 0;
};

// The installed SDK (the local stand-in unless a test installed another).
AnalyticsSdk& GetAnalyticsSdk();
void SetAnalyticsSdk(std::shared_ptr<AnalyticsSdk> sdk);

class LocalAnalyticsSdk final : public AnalyticsSdk {
public:
    struct Record {
        std::string type;   // "track", "user_set", "user_setOnce", "user_add", "user_unset", "user_del", "start"...
        std::string event;  // track only
        engine::json::Json properties = engine::json::Json::object();
        std::string line;   // the JSON line as written
    };

    // `fileName` under Application::persistentDataPath(); empty keeps the records in memory only.
    explicit LocalAnalyticsSdk(std::string fileName = "analytics.jsonl");

    void Start(const std::string& appId, const std::string& serverUrl, std::int64_t zoneOffsetMs,
               AnalyticsMode mode) override;
    void EnableLog(bool on) override { log_ = on; }
    void Identify(const std::string& distinctId) override;
    void EnableAutoTrack() override;
    void Track(const std::string& eventName) override;
    void Track(const std::string& eventName, const AnalyticsProperties& properties) override;
    void SetSuperProperties(const AnalyticsProperties& properties) override;
    void SetDynamicSuperProperties(DynamicProvider provider) override { dynamic_ = std::move(provider); }
    void UserSet(const AnalyticsProperties& properties) override;
    void UserSetOnce(const AnalyticsProperties& properties) override;
    void UserAdd(const AnalyticsProperties& properties) override;
    void UserUnset(const std::vector<std::string>& names) override;
    void UserDelete() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    const std::vector<Record>& records() const { return records_; }
    // The tracked events named `eventName`, in order.
    std::vector<Record> Events(const std::string& eventName) const;
    const engine::json::Json& profile() const { return profile_; }
    const engine::json::Json& superProperties() const { return super_; }
    bool started() const { return started_; }
    const std::string& distinctId() const { return distinctId_; }

private:
    void Write(Record record);
    std::string Now() const;

    std::string fileName_;
    bool started_ = false;
    bool log_ = true;
    bool autoTrack_ = false;
    bool paused_ = false;
    std::int64_t zoneOffsetMs_ = 0;
    std::string distinctId_;
    engine::json::Json super_ = engine::json::Json::object();
    engine::json::Json profile_ = engine::json::Json::object();
    DynamicProvider dynamic_;
    std::vector<Record> records_;
};

}  // namespace engine::sdk
