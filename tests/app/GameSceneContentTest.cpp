/*
 * Loads the registered game scene in a headless host and checks that its models have the children,
 * tags, components and clips they are expected to carry. The fixture finds the controller, which
 * leads to the rings, layers, diamonds, carousel and decorations; launchers and ball are reached
 * through the player. Sizes and many of the pointers are asserted before use, so a missing model
 * stops the test there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "gameplay/Blocks.h"
#include "gameplay/DiamondHealthScript.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayerScript.h"
#include "gameplay/ProjectileScript.h"
#include "gameplay/SceneContent.h"

namespace {

using engine::GameObject;

// Collects the names of the controller's animation clips. A model without an animator or
// controller gives an empty set, so it fails the caller's count instead of crashing.
std::set<std::string> StateNames(const GameObject& model) {
    std::set<std::string> names;
    auto* animator = model.GetComponentInChildren<engine::Animator>(true);
    if (animator == nullptr || !animator->runtimeAnimatorController()) return names;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) names.insert(clip->name());
    return names;
}

class GameSceneContent : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        // The scene is loaded by name, so it has to be registered first.
        RegisterGameScene();
        ASSERT_TRUE(host.LoadScene(kGameSceneName));
        controller = GameObject::Find("GameManager")->GetComponent<GameManager_Wendrake>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the
        // controller without checking it again.
        ASSERT_NE(controller, nullptr);
    }
    engine::testing::HeadlessHost host;
    // Points into the loaded scene and does not own the object.
    GameManager_Wendrake* controller = nullptr;
};

TEST_F(GameSceneContent, rings_carry_road_barrier_and_every_group_with_its_pieces) {
    ASSERT_EQ(controller->obstacleTrack.size(), static_cast<std::size_t>(kRingModelCount));
    for (const auto& ring : controller->obstacleTrack) {
        ASSERT_TRUE(ring);
        ASSERT_NE(ring->transform()->Find("Road"), nullptr);
        engine::Transform* barrier = ring->transform()->Find("Barrier");
        ASSERT_NE(barrier, nullptr);
        EXPECT_NE(barrier->gameObject()->GetComponent<Blocks>(), nullptr);
        // Group names count from 1 while the shape table counts from 0: group "4" takes its piece
        // count from entry 3.
        for (int g = 1; g <= kBarrierGroupCount; ++g) {
            engine::Transform* group = barrier->Find(std::to_string(g));
            ASSERT_NE(group, nullptr) << g;
            // Groups are stored switched off in the model, so a ring starts with none of them
            // showing.
            EXPECT_FALSE(group->gameObject()->activeSelf());
            ASSERT_EQ(group->childCount(), kBarrierGroupShapes[static_cast<std::size_t>(g - 1)].pieces) << g;
            for (int p = 0; p < group->childCount(); ++p) {
                // A piece may carry several boxes; at least one is needed and each must be solid.
                auto boxes = group->GetChild(p)->gameObject()->GetComponents<engine::BoxCollider>();
                EXPECT_FALSE(boxes.empty());
                for (auto* box : boxes) EXPECT_FALSE(box->isTrigger);
            }
        }
    }
}

TEST_F(GameSceneContent, layers_diamonds_carousel_launchers_and_ball_are_as_the_play_loop_finds_them) {
    ASSERT_EQ(controller->levelPrefabList.size(), static_cast<std::size_t>(kLayerModelCount));
    for (const Level_Brannock& entry : controller->levelPrefabList) {
        ASSERT_TRUE(entry.LevelStack);
        EXPECT_NE(entry.LevelStack->GetComponent<engine::Animator>(), nullptr);
        // The animator sits on the stack, but the "Enemy" tag and the box belong to its single
        // child.
        ASSERT_EQ(entry.LevelStack->transform()->childCount(), 1);
        GameObject* piece = entry.LevelStack->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(piece->tag(), "Enemy");
        EXPECT_NE(piece->GetComponent<engine::BoxCollider>(), nullptr);
    }
    ASSERT_EQ(controller->diamondPrefab.size(), kDiamondModelNames.size());
    for (std::size_t i = 0; i < kDiamondModelNames.size(); ++i) {
        // Checked by index, so the order of the list matters as well as its contents.
        EXPECT_EQ(controller->diamondPrefab[i]->name(), kDiamondModelNames[i]);
        EXPECT_EQ(controller->diamondPrefab[i]->tag(), "DiamondObject");
        EXPECT_NE(controller->diamondPrefab[i]->GetComponent<DiamondHealthScript>(), nullptr);
    }
    GameObject* carousel = controller->btowerPrefab.Get();
    ASSERT_NE(carousel, nullptr);
    for (int i = 1; i <= kCarouselBoxGroupCount; ++i) {
        // Pads the number to three digits: 9 gives "Group009" and 10 gives "Group010". This holds
        // up to 99.
        const std::string name = (i < 10 ? "Group00" : "Group0") + std::to_string(i);
        engine::Transform* group = carousel->transform()->Find(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_FALSE(group->gameObject()->activeSelf());
        ASSERT_EQ(group->childCount(), 1);
        EXPECT_EQ(group->GetChild(0)->gameObject()->tag(), "CarouselBox");
    }
    EXPECT_EQ(carousel->transform()->Find("Pillar")->gameObject()->tag(), "Pillar");
    ASSERT_EQ(controller->listSceneElement.size(), static_cast<std::size_t>(kDecorationVariantCount));
    // Entry 3 of the counts belongs to the list with 3 in its name.
    EXPECT_EQ(controller->sceneElement3Material.size(), static_cast<std::size_t>(kDecorationMaterialCounts[3]));
    EXPECT_EQ(controller->materialList.size(), static_cast<std::size_t>(kTowerMaterialCount));

    PlayerScript* player = GameObject::Find("Player")->GetComponent<PlayerScript>();
    ASSERT_EQ(player->tankPrefabList.size(), static_cast<std::size_t>(kLauncherModelCount));
    for (const auto& model : player->tankPrefabList) {
        const std::set<std::string> clips = StateNames(*model);
        EXPECT_TRUE(clips.count("Attack") == 1 && clips.count("Walk") == 1);
        // Attack and Walk are required of every launcher, but either Jump or Run is enough for the
        // third movement.
        EXPECT_TRUE(clips.count("Jump") == 1 || clips.count("Run") == 1);
    }
    EXPECT_EQ(player->gameoverCollider->tag(), "Fail");
    GameObject* ball = player->projectile.Get();
    ASSERT_NE(ball, nullptr);
    // The ball is the trigger here, whereas the barrier boxes must not be triggers.
    EXPECT_TRUE(ball->GetComponent<engine::SphereCollider>()->isTrigger);
    EXPECT_FALSE(ball->GetComponent<engine::Rigidbody>()->useGravity);
    EXPECT_NE(ball->transform()->Find("Basic_fire"), nullptr);
    EXPECT_EQ(StateNames(*ball).count("playerDie"), 1u);
    EXPECT_NE(ball->GetComponent<ProjectileScript>(), nullptr);
    // The muzzle sits inside the bottom layer's height band.
    const float muzzle = player->bulletPos->position().y;
    // Both bounds are strict: a muzzle at height 0 or exactly at the offset fails.
    EXPECT_GT(muzzle, 0.0f);
    EXPECT_LT(muzzle, GameManager_Wendrake::offset);
}

TEST_F(GameSceneContent, the_objects_the_parts_find_by_name_exist) {
    // Names with a slash give the parent as well, so moving such an object under another parent
    // breaks the lookup just as renaming it does.
    for (const char* name : {"Global", "MinkrestCanvas", "Canvas", "Main Camera", "Platform", "Platform/Platform",
                             "Platform/LegLeft", "Platform/LegRight", "Ground", "Canvas/Homepage"}) {
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    }
    EXPECT_EQ(GameObject::Find("Main Camera")->tag(), "MainCamera");
}

}  // namespace
