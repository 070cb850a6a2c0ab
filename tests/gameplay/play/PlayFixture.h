#pragma once
// A headless game scene for the play-loop tests: fresh store seeded as a returning player who may fire, the scene
// loaded directly, the play-loop links recording what reaches the neighbours, and helpers to set the level before its
// first frame and to hold the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/random/Num.h"
#include "gameplay/DiamondHealthScript.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/PlayerScript.h"
#include "state/GameData.h"

namespace play_test {

struct Sound {
    std::int32_t id;
    float volume;
    std::int32_t n;
};

class PlayScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        host = std::make_unique<engine::testing::HeadlessHost>(engine::testing::HeadlessHostOptions{.seed = 11});
        Tsrn::Num::Seed(11);
        PlayLoopLinks::Reset();
        // Statics outlive a test when cases share a process.
        GLOBALS_Wendrake::_isCanPlay = false;
        GLOBALS_Wendrake::isGameLevelPassed = false;
        GLOBALS_Wendrake::remainStackBlock = 0;
        PlayerScript::invincible = false;
        GameData::SetgetUserType("organic");
        GameData::SetIsFristOpenEnvelope(1);
        GameData::SetIsFirstPlayGame(1);
        GameData::SetCanPlayer(1);
        RegisterGameScene();
    }
    void TearDown() override {
        PlayLoopLinks::Reset();
        host.reset();
    }

    // Loads the game scene (creation callbacks run) and records the links the test reads.
    GameManager_Wendrake& Load() {
        EXPECT_TRUE(host->LoadScene(kGameSceneName));
        PlayLoopLinks& links = PlayLoopLinks::Current();
        links.PlaySound = [this](std::int32_t id, float volume, std::int32_t n) { sounds.push_back({id, volume, n}); };
        links.Statistics = [this](std::string_view name, const engine::json::Json&) { events.emplace_back(name); };
        auto shownText = links.SetStackText;
        links.SetStackText = [this, shownText](const std::string& text) {
            counter.push_back(text);
            if (shownText) shownText(text);
        };
        auto success = links.LevelSuccess;
        links.LevelSuccess = [this, success] {
            ++successCalls;
            if (success) success();
        };
        return Controller();
    }

    static GameManager_Wendrake& Controller() {
        return *engine::GameObject::Find("GameManager")->GetComponent<GameManager_Wendrake>();
    }
    static PlayerScript& Player() { return *PlayerScript::instance; }

    // A tower level of `layers` layers and one ring per entry of `groups` (0: no barrier), turning at `speed`.
    static void TowerLevel(GameManager_Wendrake& controller, int layers, std::vector<std::int32_t> groups = {0},
                           std::int32_t speed = 0) {
        LevelConfig& config = controller.levelConfig;
        config.gameScene = EGameScene::DiamondTower;
        config.layer = layers;
        config.BarrierGroup = groups;
        config.Rotate_Speed.assign(groups.size(), speed);
        config.Rotate_direct.assign(groups.size(), 1);
        config.Move_Rule.assign(groups.size(), 1);
    }

    // Frames until play runs (the stand-in's play button at 1 s, then the rise).
    void StepUntilPlaying(double limitSeconds = 5.0) {
        for (int f = 0; f < static_cast<int>(limitSeconds * 60.0) && !GLOBALS_Wendrake::_isCanPlay; ++f) host->StepFrame();
        ASSERT_TRUE(GLOBALS_Wendrake::_isCanPlay);
    }

    int SoundCount(std::int32_t id) const {
        int count = 0;
        for (const Sound& s : sounds) count += s.id == id ? 1 : 0;
        return count;
    }

    std::unique_ptr<engine::testing::HeadlessHost> host;
    std::vector<Sound> sounds;
    std::vector<std::string> events;
    std::vector<std::string> counter;
    int successCalls = 0;
};

}  // namespace play_test
