/*
 * Keeps the installed attribution SDK and runs the local one, which answers from a worker thread.
 * start launches that thread at most once; it waits for the device clock to reach the due time and
 * then calls the callback the set number of times. Tokens and the environment are guarded by
 * mutex_, while the flags and the answer count are atomics.
 */
#include "engine/sdk/AttributionSdk.h"

#include <chrono>

#include "engine/time/DeviceClock.h"

namespace engine::sdk {

namespace {

std::shared_ptr<AttributionSdk>& Installed() {
    static std::shared_ptr<AttributionSdk> sdk;
    return sdk;
}

}  // namespace

AttributionSdk& GetAttributionSdk() {
    std::shared_ptr<AttributionSdk>& sdk = Installed();
    if (!sdk) sdk = std::make_shared<LocalAttributionSdk>();
    return *sdk;
}

void SetAttributionSdk(std::shared_ptr<AttributionSdk> sdk) { Installed() = std::move(sdk); }

LocalAttributionSdk::~LocalAttributionSdk() {
    // Must precede the join, which would otherwise last until the due time and all the answers
    // have passed.
    stop_.store(true);
    if (worker_.joinable()) worker_.join();
}

void LocalAttributionSdk::start(const std::string& /*appToken: never logged or kept*/,
                                AttributionEnvironment environment, AttributionLogLevel level,
                                LogForwarder logForwarder, Callback callback) {
    if (started_.exchange(true)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        environment_ = environment;
    }
    if (logForwarder && level == AttributionLogLevel::Verbose) {
        logForwarder(std::string("attribution: started in the ") +
                     (environment == AttributionEnvironment::Sandbox ? "sandbox" : "production") + " environment");
    }
    if (!settings_.delayMs || !callback) return;
    const std::int64_t due = engine::GetDeviceClock().NowUnixMs() + *settings_.delayMs;
    worker_ = std::thread([this, due, callback = std::move(callback)] {
        // Polls instead of sleeping for the whole delay, so a jump of the clock or a stop is
        // noticed soon.
        while (!stop_.load() && engine::ShareDeviceClock()->NowUnixMs() < due) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < settings_.answers && !stop_.load(); ++i) {
            callback(settings_.answer);
            // Counted after the callback returns, so answersGiven covers finished calls only.
            answered_.fetch_add(1);
        }
    });
}

void LocalAttributionSdk::trackEvent(const std::string& eventToken) {
    std::lock_guard<std::mutex> lock(mutex_);
    tracked_.push_back(eventToken);
}

std::vector<std::string> LocalAttributionSdk::trackedTokens() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tracked_;
}

std::optional<AttributionEnvironment> LocalAttributionSdk::environment() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return environment_;
}

}  // namespace engine::sdk
