#pragma once
// The install-attribution SDK seam and its local stand-in. The stand-in answers from its settings on a worker thread
// of its own, once the device clock (the injected one in tests) has passed the delay, possibly several times; it
// records tracked event tokens and never logs a token.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdk {

// Each value is a text or absent, as the SDK reports it.
struct Attribution {
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
};

enum class AttributionEnvironment : unsigned char { Sandbox, Production };
enum class AttributionLogLevel : unsigned char { Verbose, Info, Warn, Error, Suppress };

class AttributionSdk {
public:
    using LogForwarder = std::function<void(const std::string&)>;
    // May run on any thread.
    using Callback = std::function<void(const Attribution&)>;

    virtual ~AttributionSdk() = default;
    virtual void start(const std::string& appToken, AttributionEnvironment environment, AttributionLogLevel level,
                       LogForwarder logForwarder, Callback callback) = 0;
    virtual void trackEvent(const std::string& eventToken) = 0;
};

AttributionSdk& GetAttributionSdk();
void SetAttributionSdk(std::shared_ptr<AttributionSdk> sdk);

class LocalAttributionSdk final : public AttributionSdk {
public:
    struct Settings {
        Attribution answer{std::string("Organic"), {}, {}, {}};
        // Device-clock ms after start; none: never answers.
        std::optional<std::int64_t> delayMs = 2000;
        int answers = 1;
    };

    LocalAttributionSdk() : LocalAttributionSdk(Settings{}) {}
    explicit LocalAttributionSdk(Settings settings) : settings_(std::move(settings)) {}
    ~LocalAttributionSdk() override;
    LocalAttributionSdk(const LocalAttributionSdk&) = delete;
    LocalAttributionSdk& operator=(const LocalAttributionSdk&) = delete;

    void start(const std::string& appToken, AttributionEnvironment environment, AttributionLogLevel level,
               LogForwarder logForwarder, Callback callback) override;
    void trackEvent(const std::string& eventToken) override;

    // Any thread.
    std::vector<std::string> trackedTokens() const;
    int answersGiven() const { return answered_.load(); }
    bool started() const { return started_.load(); }
    std::optional<AttributionEnvironment> environment() const;

private:
    Settings settings_;
    std::atomic<bool> started_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> tracked_;
    std::optional<AttributionEnvironment> environment_;
    std::thread worker_;
};

}  // namespace engine::sdk
