#pragma once
// A whole game headless from the loading scene, as the executable runs it: the built-in player holds the screen, the
// level report records each level's end. The store is seeded per case; both random sources take the case's seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplayer.h"
#include "app/LevelReport.h"
#include "app/MainPageObjects.h"
#include "app/LoadingScene.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/TcpTransport.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/testing/FakeHttpTransport.h"
#include "engine/testing/FakeTcpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "framework/random/Num.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/PlayerScript.h"
#include "state/GameData.h"

namespace e2e {

enum class Player { NewOrganic, ReturningDollar };

class GameRun {
public:
    GameRun(int seed, Player player) {
        engine::Debug::SetStderrSink(false);
        // No server answers: the SDK never gets ready and nothing leaves the machine.
        engine::SetHttpTransport(std::make_shared<engine::testing::FakeHttpTransport>());
        engine::SetTcpTransport(std::make_shared<engine::testing::FakeTcpTransport>());
        // The attribution stand-in answers from a worker thread at whatever frame the thread is scheduled, which
        // would make a seeded run differ between processes: here it never answers.
        engine::sdk::LocalAttributionSdk::Settings silent;
        silent.delayMs = std::nullopt;
        engine::sdk::SetAttributionSdk(std::make_shared<engine::sdk::LocalAttributionSdk>(silent));
        host_ = std::make_unique<engine::testing::HeadlessHost>(engine::testing::HeadlessHostOptions{.seed = seed});
        Tsrn::Num::Seed(static_cast<std::uint64_t>(seed));
        if (player == Player::NewOrganic) {
            GameData::SetgetUserType("organic");
            GameData::SetIsFristOpenEnvelope(0);
            GameData::SetIsFirstPlayGame(0);
            GameData::SetCanPlayer(0);
        } else {
            GameData::SetgetUserType("dollar");
            GameData::SetIsFristOpenEnvelope(1);
            GameData::SetIsFirstPlayGame(1);
            GameData::SetCanPlayer(1);
        }
        RegisterStartScenes();
        RegisterMainPage();
        player_ = std::make_unique<Autoplayer>([this](const std::string& line) { lines.push_back(line); });
        report_ = std::make_unique<LevelReport>([this](const std::string& line) { lines.push_back(line); });
        EXPECT_TRUE(host_->LoadScene(kLoadingSceneName));
        // The loading bar fills in at most 15 s, then the game scene loads.
        for (int frame = 0; frame < 60 * 20 && engine::SceneManager::GetActiveScene().name != "wendrake_scene"; ++frame) {
            host_->StepFrame();
        }
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "wendrake_scene");
    }
    ~GameRun() {
        engine::Input::SetSource(nullptr);
        engine::SetTcpTransport(nullptr);
        engine::sdk::SetAttributionSdk(nullptr);
        engine::SetHttpTransport(nullptr);
    }

    // Frames until `levels` levels ended or `seconds` of game time passed; the built-in player presses unless
    // `autoplay` is off (then `hold` says whether the screen is held).
    void Play(int levels, double seconds, bool autoplay = true, bool hold = false) {
        engine::Input::SetSource(autoplay ? static_cast<engine::InputSource*>(&player_->input()) : &host_->input());
        if (!autoplay && hold) host_->input().PressMouse();
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end && report_->levelsEnded() < levels) {
            host_->StepFrame();
            report_->Observe(engine::Time::timeAsDouble());
            if (autoplay) player_->Decide(engine::Time::realtimeSinceStartupAsDouble());
        }
        if (!autoplay && hold) host_->input().ReleaseMouse();
    }
    void StepSeconds(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            host_->StepFrame();
            report_->Observe(engine::Time::timeAsDouble());
        }
    }

    engine::testing::HeadlessHost& host() { return *host_; }
    const LevelReport& report() const { return *report_; }
    const Autoplayer& player() const { return *player_; }
    std::vector<std::string> lines;

private:
    std::unique_ptr<engine::testing::HeadlessHost> host_;
    std::unique_ptr<Autoplayer> player_;
    std::unique_ptr<LevelReport> report_;
};

}  // namespace e2e
