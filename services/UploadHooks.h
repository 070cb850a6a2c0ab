#pragma once
// The upload pipeline, online tables and key-user detection as the SDK core calls them, one hook each, inert (and
// "online tables ready") until those pieces install themselves; tests install recorders. Main thread only.
#include <functional>
#include <string>
#include <utility>

#include "engine/sdk/AnalyticsValue.h"

struct UploadHooks {
    // UploadSdk.init(package identifier, "", version name, debug).
    inline static std::function<void(const std::string& package, const std::string& channel,
                                     const std::string& versionName, bool debug)>
        uploadInit;
    // OnlineTable.Init(), after "key_user" was appended to the table list; OnlineTable.isInit.
    inline static std::function<void()> onlineTableInit;
    inline static std::function<bool()> onlineTableIsInit;
    // KeyUserManager.init(), saveActiveTime(), setFocus(focus), onEvent(name, properties).
    inline static std::function<void()> keyUserInit;
    inline static std::function<void()> saveActiveTime;
    inline static std::function<void(bool focused)> setFocus;
    inline static std::function<void(const std::string& name, const engine::sdk::AnalyticsProperties& properties)>
        keyUserOnEvent;
    // UploadSdk.uploadActiveEvent() after a new AB text; uploadActiveEventAfterActive() after attribution.
    inline static std::function<void()> uploadActiveEvent;
    inline static std::function<void()> uploadActiveEventAfterActive;

    static bool OnlineTablesReady() { return !onlineTableIsInit || onlineTableIsInit(); }
    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};
