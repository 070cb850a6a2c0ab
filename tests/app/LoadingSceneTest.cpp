// The loading scene headless with no server answering (the SDK never gets ready, the default open-app provider needs
// no ad), then the game scene's start: the cover, the frame rate, the offline credit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LoadingScene.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/TcpTransport.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testing/FakeHttpTransport.h"
#include "engine/testing/FakeTcpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "services/MinkrestThread.h"
#include "state/GameData.h"
#include "state/Loading.h"
#include "state/TimeUtils.h"
#include "state/WendrakeLoading.h"

namespace {

class StartScenes : public ::testing::Test {
protected:
    StartScenes() {
        engine::Debug::SetStderrSink(false);
        engine::SetHttpTransport(std::make_shared<engine::testing::FakeHttpTransport>());
        engine::SetTcpTransport(std::make_shared<engine::testing::FakeTcpTransport>());
        // Attribution never answers: the SDK is never ready.
        engine::sdk::LocalAttributionSdk::Settings silent;
        silent.delayMs.reset();
        engine::sdk::SetAttributionSdk(std::make_shared<engine::sdk::LocalAttributionSdk>(silent));
        host = std::make_unique<engine::testing::HeadlessHost>();
        RegisterStartScenes();
    }
    ~StartScenes() override {
        host.reset();
        engine::sdk::SetAttributionSdk(nullptr);
        engine::SetTcpTransport(nullptr);
        engine::SetHttpTransport(nullptr);
    }
    static bool InGameScene() { return engine::SceneManager::GetActiveScene().name == "wendrake_scene"; }
    // Frames until the game scene is active (at most `seconds`); the loading texts seen on the way.
    std::vector<std::string> LoadToGameScene(double seconds) {
        std::vector<std::string> texts;
        EXPECT_TRUE(host->LoadScene(kLoadingSceneName));
        for (int frame = 0; frame < seconds * 60 && !InGameScene(); ++frame) {
            host->StepFrame();
            if (!InGameScene() && Charge::ins.Get() != nullptr) {
                const std::string& text = Charge::ins->loadingTxt->text;
                if (texts.empty() || texts.back() != text) texts.push_back(text);
            }
        }
        return texts;
    }
    std::unique_ptr<engine::testing::HeadlessHost> host;
};

TEST_F(StartScenes, loading_scene_makes_the_lasting_sdk_host_with_the_dispatcher_once) {
    ASSERT_TRUE(host->LoadScene(kLoadingSceneName));
    host->StepFrames(2);
    engine::GameObject* canvas = engine::GameObject::Find("MinkrestCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<MinkrestThread>(), nullptr);

    ASSERT_TRUE(host->LoadScene(kLoadingSceneName));  // a reload keeps the one host
    host->StepFrame();
    EXPECT_EQ(engine::GameObject::Find("MinkrestCanvas"), canvas);
    EXPECT_EQ(canvas->GetComponents<MinkrestThread>().size(), 1u);
}

TEST_F(StartScenes, never_ready_the_bar_fills_in_fifteen_seconds_counting_up_and_the_game_scene_follows) {
    GameData::SetgetUserType("dollar");
    const std::vector<std::string> texts = LoadToGameScene(20.0);
    ASSERT_TRUE(InGameScene());
    EXPECT_NEAR(engine::Time::timeAsDouble(), 15.0, 0.1);
    ASSERT_GE(texts.size(), 100u);  // one text per percent
    EXPECT_EQ(texts.front(), "Loading...0%");
    EXPECT_EQ(texts[50], "Loading...50%");
    EXPECT_EQ(texts.back(), "Loading...100%");
    EXPECT_EQ(GameData::getUserType(), "dollar");  // a stored "dollar" stays
    EXPECT_GE(GameData::GameDay(), 1);             // the day stamp of the loading scene's start

    // The game scene: the cover shows, the frame rate is set, and 3 s later the cover is hidden.
    engine::GameObject* cover = engine::GameObject::Find("GameLoading")->transform()->Find("Image")->gameObject();
    host->StepFrame();
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    host->StepFrames(60 * 3 + 2);
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(StartScenes, a_new_robux_player_sees_the_first_run_view_which_enters_the_game_and_marks_the_guide_seen) {
    GameData::SetgetUserType("robux");
    GameData::SetIsFirstGuide(0);
    ASSERT_TRUE(host->LoadScene(kLoadingSceneName));
    engine::GameObject* view = engine::GameObject::Find("Canvas")->transform()->Find("UIFirstStartView")->gameObject();
    EXPECT_FALSE(view->activeSelf());
    while (!view->activeSelf() && engine::Time::timeAsDouble() < 20.0) host->StepFrame();
    ASSERT_TRUE(view->activeSelf());
    EXPECT_FALSE(InGameScene());
    host->StepFrames(2);
    EXPECT_TRUE(InGameScene());
    EXPECT_EQ(GameData::IsFirstGuide(), 1);
}

TEST(OfflineCredit, regeneration_follows_the_worked_cases) {
    struct Case {
        float offline, hpTime;
        int hpNum;
        float wantTime;
        int wantNum;
    };
    for (const Case& c : {Case{100, 1800, 3, 1700, 3}, Case{4000, 1800, 3, 1400, 5}, Case{4000, 1800, 5, -2200, 5},
                          Case{0, 1800, 5, 1800, 5}, Case{100000, 1800, 0, 1800, 5}}) {
        const Loading::Regeneration after = Loading::Regenerate(c.offline, c.hpTime, c.hpNum);
        EXPECT_FLOAT_EQ(after.hpTime, c.wantTime) << c.offline << " " << c.hpNum;
        EXPECT_EQ(after.hpNum, c.wantNum) << c.offline << " " << c.hpNum;
    }
}

TEST_F(StartScenes, the_offline_span_is_credited_once_per_process_and_not_when_the_network_time_is_unknown) {
    GameData::SetgetUserType("dollar");
    LoadToGameScene(20.0);
    ASSERT_TRUE(InGameScene());
    // Known network time, quit 100 s ago.
    TimeUtils::networkTime = 1'700'000'000'000;
    TimeUtils::lastGetNetworkTimeMills = TimeUtils::elapsedRealtime() - 1;
    GameData::SetOffLine(std::to_string(TimeUtils::getNetNowTime() - 100'000));
    GameData::SetHpTime(1800.0f);
    GameData::SetHpNum(3);
    host->StepFrames(60 * 3 + 2);
    EXPECT_NEAR(GameData::HpTime(), 1700.0f, 4.0f);
    EXPECT_EQ(GameData::HpNum(), 3);

    // A level reload credits nothing again.
    engine::SceneManager::LoadScene("wendrake_scene");
    host->StepFrames(60 * 3 + 2);
    EXPECT_NEAR(GameData::HpTime(), 1700.0f, 4.0f);

    // Quit stores the network time.
    engine::GameObject::Find("GameLoading")->GetComponent<Loading>()->OnApplicationQuit();
    GameInit::Instance()->OnApplicationQuit();
    EXPECT_NEAR(static_cast<double>(std::stoll(GameData::OffLine())), static_cast<double>(TimeUtils::getNetNowTime()),
                100.0);
}

TEST_F(StartScenes, an_unknown_network_time_credits_nothing) {
    GameData::SetgetUserType("dollar");
    GameData::SetOffLine("1000");
    GameData::SetHpTime(1800.0f);
    LoadToGameScene(20.0);
    host->StepFrames(60 * 3 + 2);
    EXPECT_FLOAT_EQ(GameData::HpTime(), 1800.0f);
    EXPECT_EQ(Loading::offTimeFlag, 1);
}

}  // namespace
