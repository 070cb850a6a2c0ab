#pragma once
// The ad layer's start-up calls made by the SDK set-up and the SDK host, one hook each. Every hook is inert until the
// ad layer installs it; tests install recorders. Main thread only.
#include <functional>
#include <string>
#include <utility>

namespace engine {
class GameObject;
}

struct AdStartupHooks {
    // AdUnitPriorityManager.init(AppUrl + "/" + AdUnitPriorityProxy).
    inline static std::function<void(const std::string& url)> adUnitPriorityInit;
    // The UnityAdsHelper component added to the SDK host object.
    inline static std::function<void(engine::GameObject& host)> unityAdsHelper;
    // MaxAdsHelper.Instance, then IronSourceAdHelper.Instance.
    inline static std::function<void()> maxAdsHelper;
    inline static std::function<void()> ironSourceAdHelper;
    // OkSpinManager.Instance.init(), AppLuckManager.Instance.init().
    inline static std::function<void()> okSpinInit;
    inline static std::function<void()> appLuckInit;
    // FacebookManager.Instance.Awake() and OnApplicationPause(paused).
    inline static std::function<void()> facebookAwake;
    inline static std::function<void(bool paused)> facebookOnApplicationPause;

    template <class F, class... A>
    static void Call(const F& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
};
