/*
 * Drives the small gameplay helpers on a headless engine host that is rebuilt for each fixture
 * test. Parked objects are kept by name in the pool, and both the prefab factory and the effect
 * player hand out a parked object when there is one. Effects return to the pool as the test steps
 * the host's clock, so no real waiting is involved. The collider relay passes its data through
 * static members that the next report overwrites, which makes the moment of reading matter. The
 * number file and the particle scalers depend on the data path and screen size set beforehand.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/log/Debug.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "gameplay/ColliderMessage.h"
#include "gameplay/EffUtils.h"
#include "gameplay/MytxtIO.h"
#include "gameplay/ParticleScale.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PrefabManager.h"
#include "gameplay/ResPath.h"

namespace {

using engine::GameObject;

class Helpers : public ::testing::Test {
protected:
    // The host must exist before the first object is created. InstHost is given an object that
    // scene changes do not destroy.
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        host = std::make_unique<engine::testing::HeadlessHost>();
        GameObject* sdk = GameObject::Create("MinkrestCanvas");
        engine::Object::DontDestroyOnLoad(sdk);
        Tsrn::InstHost::SetObject(sdk);
    }
    void TearDown() override { host.reset(); }
    std::unique_ptr<engine::testing::HeadlessHost> host;
};

// Objects of one name leave in the order they entered. Enter switches an object off and TakeOut
// switches it on again; a name that has run empty gives null just like an unknown one.
TEST_F(Helpers, the_pool_hands_back_the_oldest_of_a_name_first_and_nothing_for_an_unknown_name) {
    PoolManager& pool = *PoolManager::Instance();
    GameObject* a = GameObject::Create("fx");
    GameObject* b = GameObject::Create("fx");
    pool.Enter(a);
    pool.Enter(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.TakeOut("fx"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.TakeOut("fx"), b);
    EXPECT_EQ(pool.TakeOut("fx"), nullptr);
    EXPECT_EQ(pool.TakeOut("never"), nullptr);
}

// A parked object comes back as it was left: the parent passed to New is not applied and the
// position of 3 stays. A caller that needs a certain place must set it itself.
TEST_F(Helpers, the_factory_serves_a_parked_object_untouched_and_reports_a_missing_template) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* parked = GameObject::Create("coin");
    parked->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
    PoolManager::Instance()->Enter(parked);
    EXPECT_EQ(PrefabManager::Instance()->New("coin", parent->transform()), parked);
    EXPECT_EQ(parked->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(parked->transform()->localPosition().x, 3.0f);

    engine::LogCapture log;
    EXPECT_EQ(PrefabManager::Instance()->NewEffect("nothing", parent->transform()), nullptr);
    EXPECT_TRUE(log.Contains("没有nothing预制体！！！"));
}

TEST_F(Helpers, a_one_shot_effect_is_parked_after_its_duration_and_comes_back_from_the_pool) {
    // Templates for effects are registered under "PrefabEff/" plus the name that playEff takes. A
    // system that does not loop makes this a one-shot, parked after its 2 seconds.
    engine::Templates::Register("PrefabEff/spark", [] {
        GameObject* root = GameObject::Create("spark");
        auto* ps = root->AddComponent<engine::ParticleSystem>();
        ps->main().duration = 2.0f;
        ps->main().loop = false;
        return root;
    });
    GameObject* parent = GameObject::Create("effects");
    GameObject* first = EffUtils::getInstance().playEff("spark", parent->transform());
    ASSERT_NE(first, nullptr);
    host->StepSeconds(1.9);
    EXPECT_TRUE(first->activeSelf());
    host->StepSeconds(0.2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(EffUtils::getInstance().playEff("spark", parent->transform()), first);
    EXPECT_TRUE(first->activeSelf());
    // A parking task for an effect destroyed meanwhile does nothing.
    engine::Object::Destroy(first);
    // The second playEff started another parking, due after 2 seconds. Stepping 2.1 seconds passes
    // that moment with the effect gone, and getting through it is the check.
    host->StepSeconds(2.1);
}

TEST_F(Helpers, the_number_file_reads_back_its_lines_and_skips_what_is_no_integer) {
    const auto dir = std::filesystem::temp_directory_path() / ("mytxt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // FilePath() depends on this path, so it is set first. The file is then removed so that the
    // first read finds none and gives an empty list with one error.
    engine::Application::SetPersistentDataPath(dir.string());
    std::filesystem::remove(MytxtIO::FilePath());
    MytxtIO& file = *MytxtIO::Instance();
    engine::LogCapture log;
    EXPECT_TRUE(file.GetmytxtList().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    file.WriteIntoTxt("3");
    file.WriteIntoTxt("-7");
    EXPECT_EQ(file.GetmytxtList(), (std::vector<std::int32_t>{3, -7}));
    // The text is written without a check and skipped on reading, so the 12 after it is still
    // found.
    file.WriteIntoTxt("seven");
    file.WriteIntoTxt("12");
    EXPECT_EQ(file.GetmytxtList(), (std::vector<std::int32_t>{3, -7, 12}));
    std::filesystem::remove_all(dir);
}

struct ScreenCase {
    int width, height;
    engine::Vector3 screenScale;  // ScreenParticleScale's result from a start scale of (1, 2, 3)
    float uiFactor;               // UIParticleScale's factor on the start scale
};

class ParticleScaling : public Helpers, public ::testing::WithParamInterface<ScreenCase> {};

// The UI factor is (width / height) / 0.5625, where 0.5625 is 9:16: 1080 x 1920 gives 1 and 900 x
// 2100 about 0.76. The screen scale goes by exact size instead: 720 x 1600 has the shape of 1080 x
// 2400 but keeps the start scale. For a listed size the new scale replaces the start scale and
// does not multiply it.
TEST_P(ParticleScaling, screen_table_and_ratio) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    for (bool ui : {false, true}) {
        GameObject* root = GameObject::Create("fx");
        GameObject* child = GameObject::Create("child");
        child->transform()->SetParent(root->transform(), false);
        child->transform()->SetLocalScale({1.0f, 2.0f, 3.0f});
        child->AddComponent<engine::ParticleSystem>();
        child->SetActive(false);  // inactive systems are recorded too
        // The scaler is added last because it works within AddComponent: the scale is read
        // straight afterwards, so the child must already be in place with its start scale.
        if (ui) {
            root->AddComponent<UIParticleScale>();
            const engine::Vector3 s = child->transform()->localScale();
            EXPECT_NEAR(s.x, 1.0f * c.uiFactor, 1e-5f);
            EXPECT_NEAR(s.z, 3.0f * c.uiFactor, 1e-5f);
        } else {
            root->AddComponent<ScreenParticleScale>();
            const engine::Vector3 s = child->transform()->localScale();
            EXPECT_NEAR(s.x, c.screenScale.x, 1e-5f);
            EXPECT_NEAR(s.y, c.screenScale.y, 1e-5f);
            EXPECT_NEAR(s.z, c.screenScale.z, 1e-5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ParticleScaling,
                         ::testing::Values(ScreenCase{1080, 2400, {4.8f, 10.6f, 1.0f}, 0.8f},
                                           ScreenCase{1440, 2960, {4.8f, 10.6f, 1.0f}, (1440.0f / 2960.0f) / 0.5625f},
                                           ScreenCase{1080, 2340, {4.9f, 10.5f, 1.0f}, (1080.0f / 2340.0f) / 0.5625f},
                                           ScreenCase{900, 2100, {4.5f, 10.5f, 1.0f}, (900.0f / 2100.0f) / 0.5625f},
                                           ScreenCase{1080, 1920, {1.0f, 2.0f, 3.0f}, 1.0f},
                                           ScreenCase{1440, 2560, {1.0f, 2.0f, 3.0f}, 1.0f},
                                           ScreenCase{720, 1600, {1.0f, 2.0f, 3.0f}, 0.8f}));

// The statics hold just the latest report, shared by all relays. A listener sees its own collider
// only because it reads during the call; read after both reports, the first would find y.
TEST_F(Helpers, two_relays_in_one_step_leave_the_second_report_and_each_listener_sees_its_own) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* first = a->AddComponent<ColliderMessage>();
    auto* second = b->AddComponent<ColliderMessage>();
    first->onTriggerEnter = second->onTriggerEnter = true;
    engine::Collider* seenByFirst = nullptr;
    engine::Collider* seenBySecond = nullptr;
    first->OnTrigger += [&] { seenByFirst = ColliderMessage::TriggerCollider.Get(); };
    second->OnTrigger += [&] { seenBySecond = ColliderMessage::TriggerCollider.Get(); };
    auto* x = GameObject::Create("x")->AddComponent<engine::BoxCollider>();
    auto* y = GameObject::Create("y")->AddComponent<engine::BoxCollider>();
    first->OnTriggerEnter(*x);
    second->OnTriggerEnter(*y);
    EXPECT_EQ(seenByFirst, x);
    EXPECT_EQ(seenBySecond, y);
    EXPECT_EQ(ColliderMessage::TriggerCollider.Get(), y);
    EXPECT_EQ(ColliderMessage::messageType, ColliderMessage::MessageType::TriggerEnter);

    // The master switch off: nothing relayed, the statics stay.
    second->Enable = false;
    second->OnTriggerEnter(*x);
    EXPECT_EQ(ColliderMessage::TriggerCollider.Get(), y);
    // A 2D stay with its switch on.
    first->onCollisionStay2D = true;
    engine::Collision2D stay;
    // A 2D collision goes into a static of its own and leaves TriggerCollider at y, so messageType
    // is what tells a reader which of them is current.
    first->OnCollisionStay2D(stay);
    EXPECT_EQ(ColliderMessage::messageType, ColliderMessage::MessageType::CollisionStay2D);
    EXPECT_TRUE(ColliderMessage::TriggerCollision2D.has_value());
    EXPECT_EQ(ColliderMessage::TriggerCollider.Get(), y);
}

// The file's extension moves from the path into the constant's name. A space becomes an underscore
// there, and a name that starts with a digit gets one in front, as in _01_mat for "Materials/01";
// the path itself keeps the original spelling.
TEST(ResPathTable, names_and_values_follow_the_file_names) {
    EXPECT_STREQ(ResPath::FBX::exclamation_mark_FBX, "FBX/exclamation mark");
    EXPECT_STREQ(ResPath::Materials::_01_mat, "Materials/01");
    EXPECT_STREQ(ResPath::HighlightingInclude_cginc, "HighlightingInclude");
    // This name exists but holds null, so it cannot be used as a path; the path with the comma is
    // under png_png.
    EXPECT_EQ(ResPath::Images::gift_card_png, nullptr);
    EXPECT_STREQ(ResPath::Images::png_png, "Images/gift_card,png");
    EXPECT_STREQ(ResPath::Prefabs::Mask_prefab, "Prefabs/Mask");
    EXPECT_STREQ(ResPath::Table::table::guanqia_txt, "Table/table/guanqia");
    EXPECT_STREQ(ResPath::UIView::GiftFragment::UIPuzzleBubbleItem_prefab, "UIView/GiftFragment/UIPuzzleBubbleItem");
}

}  // namespace
