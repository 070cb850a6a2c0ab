#include "PlayFixture.h"
#include "engine/time/Time.h"

namespace play_test {
namespace {

// Steps frames of 5 ms until one of them ran a physics step; the next frame then runs none.
void StepUntilAPhysicsStepRan(engine::testing::HeadlessHost& host) {
    for (int f = 0; f < 20; ++f) {
        const float before = engine::Time::fixedTime();
        host.StepFrame();
        if (engine::Time::fixedTime() != before) return;
    }
    FAIL() << "no physics step in 20 frames";
}

TEST_F(PlayScene, a_release_no_step_saw_is_caught_by_the_three_tenths_rule_and_a_quick_new_press_goes_on) {
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, 40);
    host->StepFrame();
    StepUntilPlaying();
    host->StepSeconds(1.1);
    host->SetFrameSeconds(0.005);
    PlayerScript& player = Player();
    host->input().PressMouse();
    while (player.continuShootCount < 3) host->StepFrame();
    StepUntilAPhysicsStepRan(*host);
    const int run = player.continuShootCount;
    host->input().ReleaseMouse();
    host->StepFrame();  // no physics step sees this release
    EXPECT_EQ(player.continuShootCount, run);
    host->input().PressMouse();  // within 0.3 s: the run goes on
    while (player.continuShootCount == run) host->StepFrame();
    EXPECT_EQ(player.continuShootCount, run + 1);

    // A release a step sees ends the run at once.
    StepUntilAPhysicsStepRan(*host);
    host->SetFrameSeconds(0.02);
    host->input().ReleaseMouse();
    host->StepFrame();
    EXPECT_EQ(player.continuShootCount, 0);

    // Released unseen, the run ends once 0.3 s passed since the last shot.
    host->SetFrameSeconds(0.005);
    host->input().PressMouse();
    while (player.continuShootCount < 2) host->StepFrame();
    StepUntilAPhysicsStepRan(*host);
    host->input().ReleaseMouse();
    host->StepFrame();
    EXPECT_EQ(player.continuShootCount, 2);
    const float lastShot = player.fireTimer;
    while (static_cast<double>(engine::Time::time()) < static_cast<double>(lastShot) + 0.29) host->StepFrame();
    EXPECT_EQ(player.continuShootCount, 2);
    host->StepSeconds(0.05);
    EXPECT_EQ(player.continuShootCount, 0);
}

}  // namespace
}  // namespace play_test
