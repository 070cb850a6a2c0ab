/*
 * Checks the things a ball meets and the feedback around them: ring speeds, camera shake, the
 * fever warning, colour texts, the layer counter and carousel boxes. The smaller tests create
 * single objects in a bare host and call their methods directly, so they get none of the PlayScene
 * set-up and must set the play flag themselves where it matters. The counter and carousel tests
 * load the full scene and follow its order of config, build frame and play.
 */
#include <set>

#include "PlayFixture.h"
#include "engine/math/ColorUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/Blocks.h"
#include "gameplay/CameraShake.h"
#include "gameplay/EffectManager_Wendrake.h"
#include "gameplay/ProjectileScript.h"
#include "gameplay/SoundIds.h"

namespace play_test {
namespace {

using engine::GameObject;

struct MoveRuleCase {
    int rule;
    // Signed: a negative speed turns the ring the other way.
    int speed;
    int expected;
};

class MoveRules : public ::testing::TestWithParam<MoveRuleCase> {};

TEST_P(MoveRules, change_the_speed_in_force_truncated_toward_zero) {
    engine::testing::HeadlessHost host;
    auto* ring = GameObject::Create("Barrier")->AddComponent<Blocks>();
    ring->speed = GetParam().speed;
    // No frame runs in this test, so the speed in force is filled in by hand before the rule is
    // applied to it.
    ring->currentSpeed = GetParam().speed;
    ring->moveRule = GetParam().rule;
    ring->MoveRuleOfObstacle();
    EXPECT_EQ(ring->currentSpeed, GetParam().expected);
}

// Rule 1 keeps the speed, 2 stops, 3 reverses, 4 multiplies by one and a half and 5 halves; the
// unknown rule 9 keeps it. The odd speeds show the truncation: -67.5 becomes -67 and -22.5 becomes
// -22, where rounding down would give -68 and -23.
INSTANTIATE_TEST_SUITE_P(Rules, MoveRules,
                         ::testing::Values(MoveRuleCase{1, 40, 40}, MoveRuleCase{2, 40, 0}, MoveRuleCase{3, 40, -40},
                                           MoveRuleCase{4, -45, -67}, MoveRuleCase{5, 45, 22},
                                           MoveRuleCase{5, -45, -22}, MoveRuleCase{9, 40, 40}));

TEST(Blocks, a_stop_returns_to_the_ring_speed_and_a_speed_change_steps_fifty_seventy_sixty) {
    engine::testing::HeadlessHost host;
    GameObject* sdk = GameObject::Create("MinkrestCanvas");
    Tsrn::InstHost::SetObject(sdk);
    auto* ring = GameObject::Create("Barrier")->AddComponent<Blocks>();
    ring->speed = 40;
    ring->moveRule = 2;
    host.StepSeconds(0.2);  // set-up: the ring takes its speed
    EXPECT_EQ(ring->currentSpeed, 40);
    ring->MoveRuleOfObstacle();
    EXPECT_EQ(ring->currentSpeed, 0);
    // The stop is temporary: a little over two seconds later the ring is back at its own speed
    // without another call.
    host.StepSeconds(2.1);
    EXPECT_EQ(ring->currentSpeed, 40);
    // The steps form a loop, 50 to 70 to 60 and back to 50. A speed outside it, such as 45, is
    // left alone.
    for (int start : {50, 70, 60, 45}) {
        ring->speed = start;
        ring->ChangeSpeedOfObstacle();
        EXPECT_EQ(ring->speed, start == 50 ? 70 : start == 70 ? 60 : start == 60 ? 50 : 45);
    }
}

TEST(CameraShakeTest, offsets_only_by_minus_magnitude_or_zero_and_ends_exactly_at_rest) {
    engine::testing::HeadlessHost host;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetLocalPosition({0.25f, 4.0f, -5.0f});
    auto* shake = camera->AddComponent<CameraShake>();
    shake->Shake(0.3f, 0.5f);
    std::set<float> dx, dy;
    // The position is read before each step, so the first sample is the state right after the call
    // to Shake.
    for (int f = 0; f < 30; ++f) {
        const engine::Vector3 p = camera->transform()->localPosition();
        dx.insert(p.x - 0.25f);
        dy.insert(p.y - 4.0f);
        EXPECT_EQ(p.z, -5.0f);
        host.StepFrame();
    }
    // Exact comparison works because 0.25, 4 and 0.5 and their differences have exact float
    // values.
    for (float d : dx) EXPECT_TRUE(d == 0.0f || d == -0.5f) << d;
    for (float d : dy) EXPECT_TRUE(d == 0.0f || d == -0.5f) << d;
    // The thirty frames outlast the shake, so the camera must be back at its starting position
    // with no drift left over.
    EXPECT_EQ(camera->transform()->localPosition(), (engine::Vector3{0.25f, 4.0f, -5.0f}));
}

TEST(EffectManager, the_warning_blinks_five_steps_on_five_off_and_the_fever_rings_hide_outside_play) {
    engine::testing::HeadlessHost host;
    auto* effects = GameObject::Create("EffectManager")->AddComponent<EffectManager_Wendrake>();
    GameObject* warning = GameObject::Create("img_wudijindaoshu");
    GameObject* ui = GameObject::Create("InvincibleUI");
    GameObject::Create("BlueRingProgress")->transform()->SetParent(ui->transform(), false);
    effects->img_wudijindaoshu = warning;
    effects->InvincibleUI = ui;
    ui->SetActive(false);
    GLOBALS_Wendrake::_isCanPlay = true;
    std::string shown;
    for (int step = 0; step < 21; ++step) {
        effects->DecreaseProgressWarning();
        shown += warning->activeSelf() ? '1' : '0';
    }
    // The first call leaves the warning hidden, calls 2 to 6 show it, 7 to 11 hide it, and the
    // pattern repeats up to call 21.
    EXPECT_EQ(shown, "011111000001111100000");
    GLOBALS_Wendrake::_isCanPlay = false;
    effects->ShowInvincibleUIBlue(0.5f);
    EXPECT_FALSE(ui->activeSelf());
    GLOBALS_Wendrake::_isCanPlay = true;
    effects->ShowInvincibleUIBlue(0.5f);
    EXPECT_TRUE(ui->activeSelf());
    // The flag is static and would carry over into the next test in the same process.
    GLOBALS_Wendrake::_isCanPlay = false;
}

struct ColourCase {
    const char* text;
    std::vector<const char*> colours;  // as RGBA hex
};

class PrefabColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(PrefabColours, split_at_bars_and_slashes_and_unparsable_parts_are_white) {
    std::vector<std::string> got;
    for (engine::Color c : GameManager_Wendrake::GetPrefabColor(GetParam().text)) {
        got.push_back(engine::ColorUtility::ToHtmlStringRGBA(c));
    }
    std::vector<std::string> expected(GetParam().colours.begin(), GetParam().colours.end());
    EXPECT_EQ(got, expected);
}

// Six digits get full alpha and eight keep their own, and a colour name such as red is accepted.
// An empty text still gives one white entry, and two bars enclose three empty parts, hence three
// whites.
INSTANTIATE_TEST_SUITE_P(Texts, PrefabColours,
                         ::testing::Values(ColourCase{"#FF0000|#00FF00/#0000FF", {"FF0000FF", "00FF00FF", "0000FFFF"}},
                                           ColourCase{"#FF000080", {"FF000080"}},
                                           ColourCase{"red|nonsense", {"FF0000FF", "FFFFFFFF"}},
                                           ColourCase{"", {"FFFFFFFF"}},
                                           ColourCase{"||", {"FFFFFFFF", "FFFFFFFF", "FFFFFFFF"}}));

// The state before the first hit, then the counter text and the number of layers expected after
// it.
struct CountCase {
    int layersLeft;
    int diamondPoints;
    const char* shown;
    int layersAfter;
};

class LayerCounter : public PlayScene, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LayerCounter, a_layer_hit_shows_layers_and_diamond_points_left) {
    GameManager_Wendrake& controller = Load();
    TowerLevel(controller, GetParam().layersLeft);
    host->StepFrame();
    // Has to be set between the build and the start of play, because the first counter text
    // already includes it.
    DiamondHealthScript::instance->health = GetParam().diamondPoints;
    StepUntilPlaying();
    ASSERT_FALSE(counter.empty());
    EXPECT_EQ(counter.back(), std::to_string(GetParam().layersLeft + GetParam().diamondPoints));
    host->input().PressMouse();
    while (counter.size() < 2) host->StepFrame();
    host->input().ReleaseMouse();
    // One hit takes one layer and leaves the diamond alone: 10 layers and 7 points show 17 first,
    // then 9 + 7 = 16.
    EXPECT_EQ(counter[1], GetParam().shown);
    EXPECT_EQ(GLOBALS_Wendrake::remainStackBlock, GetParam().layersAfter);
}

INSTANTIATE_TEST_SUITE_P(Counts, LayerCounter,
                         ::testing::Values(CountCase{10, 7, "16", 9}, CountCase{3, 5, "7", 2}));

TEST_F(PlayScene, two_boxes_knocked_off_within_a_fifth_of_a_second_win_once) {
    GameManager_Wendrake& controller = Load();
    controller.levelConfig.gameScene = EGameScene::Carousel;
    controller.levelConfig.MarkerCount = 2;
    controller.levelConfig.BarrierGroup = {0};
    host->StepFrame();
    StepUntilPlaying();
    std::vector<GameObject*> boxes = engine::GameObject::FindGameObjectsWithTag("CarouselBox");
    ASSERT_EQ(boxes.size(), 2u);
    // Copies of the launcher's own ball are used, so the trigger runs the real ball scripts
    // without any aiming or flight.
    GameObject* ballTemplate = Player().projectile.Get();
    for (GameObject* box : boxes) {
        GameObject* ball = engine::Instantiate(ballTemplate, box->transform()->position(), engine::Quaternion::identity());
        host->InjectTrigger(engine::ContactPhase::Enter, *ball->GetComponent<engine::SphereCollider>(),
                            *box->GetComponent<engine::BoxCollider>());
        // Three frames keep the second hit close behind the first, so it comes before the level
        // has had time to move on.
        host->StepFrames(3);
    }
    host->StepSeconds(0.5);
    EXPECT_EQ(successCalls, 1);
    EXPECT_FALSE(controller.btower->activeSelf());
    // Two break sounds show that both hits took effect, so the single win does not come from a
    // lost second hit.
    EXPECT_EQ(SoundCount(SoundId::barrierbreak), 2);
}

}  // namespace
}  // namespace play_test
