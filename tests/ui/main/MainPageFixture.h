#pragma once
// A scene of the main page alone (no play loop): the SDK host, "Global" with the sound manager, the main page's
// objects, and empty templates for the three level-end popups, so a test can see which popup a win opens and hide
// it. Statistics events, ad view requests and pushed reminders are recorded; the store is seeded by each test before
// Load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdProviderManager.h"
#include "app/MainPageObjects.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/GameConfigController.h"
#include "gameplay/SoundManager.h"
#include "services/StatisticsUtils.h"
#include "state/GameData.h"
#include "ui/main/UIManager_Wendrake.h"

namespace mainpage_test {

struct Event {
    std::string name;
    engine::json::Json properties;
};

// Answers like the default ad entry, and counts view requests per scene.
class CountingProvider : public DefaultAdSceneProvider {
public:
    using DefaultAdSceneProvider::DefaultAdSceneProvider;
    int viewShows = 0;
    void ShowViewAd(IAdViewPosition) override { ++viewShows; }
};

inline constexpr const char* kSceneName = "main_page_only";

class MainPageTest : public ::testing::Test {
protected:
    MainPageTest() {
        engine::Debug::SetStderrSink(false);
        StatisticsUtils::SetSink([this](std::string_view name, const engine::json::Json& properties) {
            events.push_back({std::string(name), properties});
        });
        GameConfigController::DefaultSeams().tips = [this](std::int32_t, const std::string&, std::int32_t,
                                                           std::int32_t, float, const std::optional<std::string>&) {
            ++tipsPushed;
        };
        AdProviderManager::SetProviderFactory(
            [this](std::int64_t id, const std::string& name, bool tip, std::int32_t userType) {
                auto p = std::make_shared<CountingProvider>(id, name, tip, userType);
                providers.push_back(p);
                return p;
            });
        for (const char* view : {"ChestBoxPanel", "CarouselCheckout", "NormalRewardPanel"}) {
            engine::Templates::Register(std::string("UIView/") + view,
                                        [view] { return engine::GameObject::Create(view); });
        }
        engine::SceneManager::RegisterScene(kSceneName, [] {
            if (engine::GameObject::Find("MinkrestCanvas") == nullptr) {
                engine::GameObject* host = engine::GameObject::Create("MinkrestCanvas");
                engine::Object::DontDestroyOnLoad(host);
                Tsrn::InstHost::SetObject(host);
                engine::GameObject::Create("Global")->AddComponent<SoundManager>();
            }
            AddMainPageObjects();
        });
        // A returning "dollar" player unless a test says otherwise.
        GameData::SetgetUserType("dollar");
        GameData::SetIsFristOpenEnvelope(1);
        GameData::SetIsFirstPlayGame(1);
        GameData::SetCanPlayer(1);
        GameData::SetCompleteLevel(4);
    }
    ~MainPageTest() override {
        AdProviderManager::SetProviderFactory({});
        StatisticsUtils::SetSink({});
    }

    UIManager_Wendrake* Load() {
        EXPECT_TRUE(host.LoadScene(kSceneName));
        host.StepFrame();
        return UIManager_Wendrake::instance.Get();
    }

    int ViewShows(std::int64_t scene) const {
        for (const auto& p : providers)
            if (p->sceneId() == scene) return p->viewShows;
        return -1;
    }

    std::vector<const Event*> Named(std::string_view name) const {
        std::vector<const Event*> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(&e);
        return out;
    }

    static bool Disabled(const UIManager_Wendrake& page) {
        return page.SettingMask.Get()->activeSelf() && !page.SettingBtn.Get()->GetComponent<engine::Image>()->raycastTarget;
    }

    engine::testing::HeadlessHost host;
    std::vector<Event> events;
    std::vector<std::shared_ptr<CountingProvider>> providers;
    int tipsPushed = 0;
};

}  // namespace mainpage_test
