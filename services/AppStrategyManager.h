#pragma once
// How the game reads strategy records: filtered by the user-type mask (and, for ad records, by the scene mask), and
// the listeners that hear each refresh of their function id. A plain singleton. Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/BaseAdStrategyConfig.h"
#include "framework/runtime/Singleton.h"
#include "services/StrategyManager.h"

class AdTypeIntervalConfig;

class AppStrategyManager {
public:
    class AppAdStrategyListener {
    public:
        virtual ~AppAdStrategyListener() = default;
        virtual std::int32_t getFunId() = 0;
        virtual void onUpdate() = 0;
    };

    std::vector<AppAdStrategyListener*> mListeners;  // each once, in the order added; listeners remove themselves
    std::shared_ptr<AdTypeIntervalConfig> adTypeIntervalConfig;

    static AppStrategyManager& GetInstance() { return Tsrn::Singleton<AppStrategyManager>::Instance(); }

    template <class T>
    std::vector<std::shared_ptr<T>> getAppStrategyConfig(std::int32_t funId, std::int64_t userType) {
        std::vector<std::shared_ptr<T>> kept;
        StrategyManager* strategies = StrategyManager::Existing();
        if (strategies == nullptr) return kept;
        strategies->registerStrategy(updateCallback(), {funId});
        for (auto& record : strategies->getStrategyConfig<T>(funId)) {
            if ((userType & ~record->getUserType()) == 0) kept.push_back(std::move(record));
        }
        return kept;
    }
    template <class T>
    std::shared_ptr<T> getAppStrategyFirstConfig(std::int32_t funId, std::int64_t userType) {
        auto list = getAppStrategyConfig<T>(funId, userType);
        return list.empty() ? nullptr : list.front();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> getAdStrategyConfig(std::int32_t funId, std::int64_t sceneId, std::int64_t userType) {
        auto list = getAppStrategyConfig<T>(funId, userType);
        std::erase_if(list, [sceneId](const auto& record) { return (sceneId & ~record->mSceneId) != 0; });
        return list;
    }
    template <class T>
    std::shared_ptr<T> getAdStrategyFirstConfig(std::int32_t funId, std::int64_t sceneId, std::int64_t userType) {
        auto list = getAdStrategyConfig<T>(funId, sceneId, userType);
        return list.empty() ? nullptr : list.front();
    }

    // The first record of function 132, read anew on each call; none before a strategy of 132 is known.
    std::shared_ptr<AdTypeIntervalConfig> GetAdTypeIntervalConfig();

    void addAppAdStrategyListener(AppAdStrategyListener* listener);
    void removeAppAdStrategyListener(AppAdStrategyListener* listener);
    // The callback registered with the strategy client: every listener of `funId`, in order.
    void onUpdate(std::int32_t funId);
    void addDefaultConfig(std::int32_t /*entrance*/, const std::shared_ptr<Config>& /*config*/) {}
    static std::string getKey(std::int32_t funId, std::int32_t entranceId);

private:
    // One callback object, so registering it again finds the same one.
    const StrategyManager::Callback& updateCallback();
};

// An empty class of the design; its one operation does nothing.
class AppStategy {
public:
    void getStategy() {}
};
