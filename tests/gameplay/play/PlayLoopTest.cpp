/*
 * Plays levels of the headless game scene through real frames and checks the results a player
 * would notice: counter texts, wins, fails, balls and the fever meter. The tests share one order:
 * load the scene, change the level config, then step one frame, because that frame builds the
 * level from the config. Tests that shoot next step until play runs and hold the mouse, while the
 * carousel test stops after the build. Ring angles, piece points and diamond health are set after
 * the build, since those objects do not exist before it.
 */
#include <algorithm>

#include "PlayFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "gameplay/Blocks.h"
#include "gameplay/ProjectileScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/SetTagAndLayer.h"
#include "gameplay/SoundIds.h"

namespace play_test {
namespace {

using engine::GameObject;

// Looks only at root objects, so a ball that is parented, switched off or no longer alive is not
// counted.
int Balls() {
    int count = 0;
    for (const auto& root : engine::World::Current().roots()) {
        if (root->IsAlive() && root->name() == "Ball" && root->activeSelf()) ++count;
    }
    return count;
}

TEST_F(PlayScene, a_won_tower_of_three_layers_counts_down_lowers_the_tower_and_wins_once) {
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, 3);
    const int levelBefore = GameData::CompleteLevel();
    host->StepFrame();  // the build
    ASSERT_NE(DiamondHealthScript::instance.Get(), nullptr);
    // Must come after the build, which creates the diamond, and before play starts, because the
    // first counter text adds this health to the layers.
    DiamondHealthScript::instance->health = 5;
    EXPECT_EQ(GLOBALS_Wendrake::remainStackBlock, 3);
    // The built tower starts sunk by 0.55 per layer, here 3 * 0.55 = 1.65, and has risen to 0 by
    // the time play runs.
    EXPECT_NEAR(controller.diamondTower->transform()->localPosition().y, -1.65f, 1e-5f);

    StepUntilPlaying();
    ASSERT_FALSE(counter.empty());
    EXPECT_EQ(counter.back(), "8");  // 3 layers + 5 points
    EXPECT_NEAR(controller.diamondTower->transform()->localPosition().y, 0.0f, 1e-6f);

    host->input().PressMouse();
    std::vector<float> towerHeights;
    // The limit of 240 frames turns a level that is never won into a failed assertion instead of
    // an endless loop.
    for (int f = 0; f < 240 && successCalls == 0; ++f) {
        host->StepFrame();
        const float y = controller.diamondTower->transform()->localPosition().y;
        // Stores a height only when it changes, so the list holds one entry per step of the tower
        // however many frames lie between two hits.
        if (towerHeights.empty() || towerHeights.back() != y) towerHeights.push_back(y);
    }
    host->input().ReleaseMouse();
    ASSERT_EQ(successCalls, 1);
    // Three layer hits take the text from 8 to 5, then five diamond hits take it down to an empty
    // text, which is shown in place of 0.
    const std::vector<std::string> expected{"8", "7", "6", "5", "4", "3", "2", "1", ""};
    EXPECT_EQ(counter, expected);
    // Entry 0 is the height before any hit and entry n the height after n layers, so entry 3 is 3
    // * -0.55 = -1.65. The size is asserted first because the lines below index the list.
    ASSERT_GE(towerHeights.size(), 4u);
    EXPECT_NEAR(towerHeights[1], -0.55f, 1e-5f);
    EXPECT_NEAR(towerHeights[3], -1.65f, 1e-5f);
    EXPECT_FALSE(controller.obstacleTower->activeSelf());  // the rings went at the first diamond hit
    EXPECT_EQ(GameData::CompleteLevel(), levelBefore + 1);
    EXPECT_TRUE(controller.isStackCompleted);

    // Balls still in flight hit nothing that wins again; the launcher walks off to (0, 0, 7) within a second.
    host->StepSeconds(1.1);
    EXPECT_EQ(successCalls, 1);
    const engine::Vector3 model = Player().tank->transform()->position();
    EXPECT_NEAR(model.z, 7.0f, 1e-3f);
    EXPECT_FALSE(controller.gameObject()->activeSelf());
    host->StepSeconds(1.2);  // the next level is loaded
    // The reference still stands for the controller of the level just won, so only its address is
    // compared and nothing is read through it.
    EXPECT_NE(&Controller(), &controller);
}

TEST_F(PlayScene, a_barrier_in_the_path_loses_the_level_once_and_the_bounced_ball_opens_the_fail_path) {
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, 3, {14});  // one piece of 120 degrees
    int failPaths = 0;
    // Goes straight on to GameOverScreen, so the fail path runs to its end without an answer to
    // the popup. The lambda holds a reference to a local and stays installed until TearDown, so no
    // frame may be stepped after the test body.
    PlayLoopLinks::Current().ShowRevivePopUp = [&failPaths] {
        ++failPaths;
        ProjectileScript::GameOverScreen();
    };
    host->StepFrame();
    StepUntilPlaying();
    // Turn the standing ring so its piece faces the launcher.
    GameObject* barrier = controller.obstacleTower->transform()->GetChild(0)->Find("Barrier")->gameObject();
    // TowerLevel gives the rings speed 0 unless told otherwise, so this angle stays put while the
    // balls fly.
    barrier->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    const int failsBefore = GameData::failCount();

    host->input().PressMouse();
    host->StepSeconds(0.5);
    host->input().ReleaseMouse();
    EXPECT_FALSE(GLOBALS_Wendrake::_isCanPlay);
    EXPECT_FALSE(GLOBALS_Wendrake::_isGameStarted);
    // The number of fail sounds is left open, while the popup, the event and the fail count below
    // must each come exactly once.
    EXPECT_GE(SoundCount(SoundId::fail), 1);
    host->StepSeconds(1.0);
    EXPECT_EQ(failPaths, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "level_fail_show"), 1);
    EXPECT_EQ(GameData::failCount(), failsBefore + 1);
    EXPECT_FALSE(Player().gameoverCollider->activeSelf());
    // No layer was lost: the balls were stopped by the piece before they reached the tower.
    EXPECT_EQ(GLOBALS_Wendrake::remainStackBlock, 3);
}

struct CarouselCase {
    int markers;
    // Names in the order of activation; the test sorts a copy before comparing.
    std::vector<std::string> active;
};

// PlayScene already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CarouselGroups : public PlayScene, public ::testing::WithParamInterface<CarouselCase> {};

TEST_P(CarouselGroups, activate_i_and_its_opposite_then_the_odd_one) {
    GameManager_Wendrake& controller = Load();
    controller.levelConfig.gameScene = EGameScene::Carousel;
    controller.levelConfig.MarkerCount = GetParam().markers;
    controller.levelConfig.BarrierGroup = {0};
    host->StepFrame();
    std::vector<std::string> active;
    for (const auto& child : controller.btower->children()) {
        // Only the expected names are sorted, so the comparison also relies on the children of
        // btower standing in name order.
        if (child->activeSelf() && child->name().rfind("Group", 0) == 0) active.push_back(child->name());
    }
    std::vector<std::string> expected = GetParam().active;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(active, expected);
    EXPECT_EQ(controller.CarouselCount, GetParam().markers);
}

// The opposite of a group is eight further on. Five markers give 001 with 009, 002 with 010, and
// 003 alone as the odd one; sixteen fill the whole circle.
INSTANTIATE_TEST_SUITE_P(
    MarkerCounts, CarouselGroups,
    ::testing::Values(CarouselCase{1, {"Group001"}},
                      CarouselCase{5, {"Group001", "Group009", "Group002", "Group010", "Group003"}},
                      CarouselCase{16, {"Group001", "Group002", "Group003", "Group004", "Group005", "Group006",
                                        "Group007", "Group008", "Group009", "Group010", "Group011", "Group012",
                                        "Group013", "Group014", "Group015", "Group016"}}));

TEST_F(PlayScene, a_held_second_fires_twelve_or_thirteen_balls_and_the_meter_gains_from_the_second_shot) {
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, 30);  // enough layers that nothing ends the level
    host->StepFrame();
    StepUntilPlaying();
    host->StepSeconds(1.1);  // past the launcher's first second
    PlayerScript& player = Player();
    player.shootDesign.Anger_increase = 20;
    // With no decrease the meter can only grow, so its final value measures the gain alone.
    player.shootDesign.Anger_decrease = 0;
    std::vector<float> shots;
    engine::Ref<GameObject> last;
    host->input().PressMouse();
    const double start = engine::Time::timeAsDouble();
    // The small tolerance keeps a sum of frame times that lands just under one second from adding
    // another frame.
    while (engine::Time::timeAsDouble() - start < 1.0 - 1e-9) {
        host->StepFrame();
        // A new clone means a shot was fired in this frame, and fireTimer then holds the time of
        // that shot.
        if (player.projectileClone != last) {
            last = player.projectileClone;
            shots.push_back(player.fireTimer);
        }
    }
    host->input().ReleaseMouse();
    EXPECT_TRUE(shots.size() == 12u || shots.size() == 13u) << shots.size();
    ASSERT_GE(shots.size(), 3u);
    // The first shot adds nothing; from the second on the meter gains 20 per second. If 0.9 s lie
    // between the second and the last shot, it must read 18.
    EXPECT_NEAR(player.invincibleProgress, 20.0f * (shots.back() - shots[1]), 1e-3f);
}

TEST_F(PlayScene, a_press_that_begins_on_a_button_never_fires) {
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, 5);
    host->StepFrame();
    StepUntilPlaying();
    host->StepSeconds(1.1);
    // A touchable image in the middle of the screen, where the press begins.
    GameObject* canvas = GameObject::Find("Canvas");
    GameObject* button = GameObject::Create("TestButton");
    button->transform()->SetParent(canvas->transform(), false);
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({400.0f, 400.0f});
    button->AddComponent<engine::Image>();
    const engine::Vector3 centre = button->transform()->position();
    host->input().SetPointer(centre);
    host->input().PressMouse();
    // The press has to be seen while the pointer is over the image, so frames run before the
    // pointer moves away.
    host->StepFrames(3);
    host->input().SetPointer({centre.x, centre.y - 700.0f, 0.0f});  // off the button, still held
    host->StepSeconds(0.5);
    host->input().ReleaseMouse();
    EXPECT_FALSE(Player().projectileClone);
    EXPECT_EQ(Balls(), 0);
}

TEST_F(PlayScene, no_ball_for_a_second_after_a_launcher_change_and_an_unknown_model_uses_model_zero) {
    // Set before the load, so the scene starts with a number that has no model; the log capture
    // also has to exist before that.
    GameData::SetTankNumber(99);
    engine::LogCapture log;
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, 5);
    host->StepFrame();
    EXPECT_TRUE(log.Contains("no launcher model 99"));
    EXPECT_EQ(Player().quorvelIndex, 0);
    StepUntilPlaying();
    host->StepSeconds(1.1);
    // The first second after the start has already passed, so only this change can hold back the
    // fire. Nothing may come by 0.95 s, and a ball must be out by 1.15 s.
    Player().ActiveTank(3);
    host->input().PressMouse();
    host->StepSeconds(0.95);
    EXPECT_EQ(Balls(), 0);
    host->StepSeconds(0.2);
    EXPECT_GE(Balls(), 1);
    host->input().ReleaseMouse();
}

TEST_F(PlayScene, a_fever_ball_breaks_a_piece_only_in_fever_and_one_from_the_end_of_a_fever_takes_no_point) {
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, 30, {14});
    host->StepFrame();
    StepUntilPlaying();
    host->StepSeconds(1.1);
    GameObject* barrier = controller.obstacleTower->transform()->GetChild(0)->Find("Barrier")->gameObject();
    barrier->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject* piece = barrier->transform()->Find("14")->GetChild(0)->gameObject();
    auto* hp = piece->GetComponent<SetTagAndLayer>();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(piece->tag(), "Obstacle");
    EXPECT_TRUE(hp->hp == 2 || hp->hp == 3) << hp->hp;
    // The build gives the piece either 2 or 3 points; fixing it at 3 makes the later comparison
    // exact.
    hp->hp = 3;

    Player().EnterInvincibleTest();
    host->input().PressMouse();
    host->StepFrames(6);  // one ball, fired in fever
    host->input().ReleaseMouse();
    // The fever ends before the ball arrives: it still breaks through, and the piece keeps its points.
    PlayerScript::invincible = false;
    // Flag and meter are both cleared while the ball is in flight, so it arrives after the fever
    // although it was fired during it.
    Player().invincibleProgress = 0.0f;
    host->StepSeconds(0.4);
    EXPECT_EQ(hp->hp, 3);
    EXPECT_TRUE(GLOBALS_Wendrake::_isCanPlay);
    EXPECT_GE(SoundCount(SoundId::barrierbreak), 1);

    // In a running fever the hits do take points: a second of fire must use up all three and
    // switch the piece off, with play still going on.
    Player().EnterInvincibleTest();
    host->input().PressMouse();
    host->StepSeconds(1.0);
    host->input().ReleaseMouse();
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_TRUE(GLOBALS_Wendrake::_isCanPlay);
}

TEST_F(PlayScene, a_ring_list_longer_than_the_ring_models_builds_what_exists_with_one_line_and_plays) {
    engine::LogCapture log;
    GameManager_Wendrake& controller = Load();
    // Six rings are asked for but only four models exist. The two surplus entries are dropped and
    // together give a single log line.
    TowerLevel(controller, 2, std::vector<std::int32_t>(6, 0));
    controller.levelConfig.appearanceControl = nullptr;  // no look row: plain colours
    host->StepFrame();
    EXPECT_EQ(controller.obstacleTower->transform()->childCount(), 4);
    EXPECT_EQ(log.CountContaining("table error--GenerateObstacles"), 1u);
    StepUntilPlaying();
    host->input().PressMouse();
    for (int f = 0; f < 600 && successCalls == 0; ++f) host->StepFrame();
    EXPECT_EQ(successCalls, 1);
}

}  // namespace
}  // namespace play_test
