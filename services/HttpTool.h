#pragma once
// The SDK's HTTP component: the JSON POST to the SDK server (wrapped when the wrapping switch is on), an unused GET,
// and the network-time fetch (the daytime protocol over TCP against a list of public servers, each fetch on a worker
// thread of its own, its one result handed to the main thread through the dispatcher).
#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/net/TcpClient.h"
#include "engine/routine/Routine.h"
#include "framework/Delegates.h"
#include "framework/runtime/Inst.h"

// Where network time comes from. Settings, so tests point them at a local server.
struct DaytimeSettings {
    // Only the host names are used; the attempts go through kDaytimeOrder.
    std::vector<std::string> hosts = DefaultHosts();
    int port = 13;
    // A server that accepts and never writes is abandoned after the read time-out.
    engine::TcpSettings tcp{std::chrono::milliseconds(5000), std::chrono::milliseconds(5000)};

    static std::vector<std::string> DefaultHosts();
};

class HttpTool : public Tsrn::Inst<HttpTool> {
public:
    // The seconds since 1970 UTC as decimal text, or no text when every attempt failed.
    using NetTimeCallback = Tsrn::Action<std::optional<std::string>>;

    // Positions into the host list, in the order they are asked; the last entry is never asked.
    static constexpr std::array<int, 13> kDaytimeOrder{3, 2, 4, 8, 9, 6, 11, 5, 10, 0, 1, 7, 12};
    // Each attempt reads at most this much.
    static constexpr std::size_t kDaytimeBufferBytes = 1024;

    // The reply text, or none on an HTTP error status, a failed connection or a reply that cannot be unwrapped.
    using ReplyCallback = Tsrn::Action<std::optional<std::string>>;

    // Copied from AppUrl when the component is created.
    inline static std::string baseUrl;
    // "accept", then "Content-Type", filled when the component is created.
    engine::OrderedMap<std::string, std::string> requestHeader;

    // Read by each fetch when it starts (main thread).
    DaytimeSettings daytime;

    void Awake() override;
    // `methodName` begins with "/"; a missing callback drops the reply.
    void Post(std::string methodName, std::string jsonString, ReplyCallback callback);
    // No caller in the game: a plain GET of baseUrl + methodName, never wrapped.
    void Get(std::string methodName, ReplyCallback callback);
    engine::Routine PostRequest(std::string methodName, std::string jsonString, ReplyCallback callback);
    engine::Routine GetRequest(std::string methodName, ReplyCallback callback);

    // Starts one fetch on a new worker thread and returns at once; `callback` runs exactly once, on the main thread.
    void SetOnlineNetTime(NetTimeCallback callback);
    // The worker's body: asks the hosts in order and posts the one result.
    static void DataStandardTime(NetTimeCallback callback, DaytimeSettings settings);
    // The main-thread step that hands a fetch's result to its callback.
    static void CallBack(const NetTimeCallback& callback, const std::optional<std::string>& result);

    // A daytime answer as seconds since 1970 UTC in decimal; nullopt with `why` set when it does not read.
    static std::optional<std::string> ParseDaytime(std::string_view answer, std::string& why);

    // Fetches whose worker has not finished yet (any thread).
    static int FetchesInFlight() { return inFlight.load(); }

private:
    inline static std::atomic<int> inFlight{0};
};
