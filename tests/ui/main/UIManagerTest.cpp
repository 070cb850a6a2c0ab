#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/HeadlessHost.h"
#include "ui/main/UIManager.h"

namespace {

using Views = UIManager::Views;

// A scene with "Canvas", "UIManager" and one placed view (ShopPanel); templates for GameOverPanel (active) and
// UIGiftView (saved inactive).
class ViewManager : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        engine::Templates::Register("UIView/GameOverPanel", [] { return engine::GameObject::Create("GameOverPanel"); });
        engine::Templates::Register("UIView/UIGiftView", [] {
            engine::GameObject* view = engine::GameObject::Create("UIGiftView");
            view->SetActive(false);
            return view;
        });
        engine::SceneManager::RegisterScene("views", [] {
            engine::GameObject::Create("Canvas");
            engine::GameObject* placed = engine::GameObject::Create("ShopPanel");
            placed->SetActive(false);
            auto* manager = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
            manager->viewList.emplace_back(engine::GameObject::Create("NotAView"));
            manager->viewList.emplace_back(placed);
        });
        ASSERT_TRUE(host.LoadScene("views"));
        host.StepFrame();
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    engine::testing::HeadlessHost host;
    UIManager* manager = nullptr;
};

TEST_F(ViewManager, a_placed_view_is_registered_and_activated_without_a_template) {
    engine::GameObject* placed = manager->viewList[1].Get();
    manager->Show(Views::ShopPanel);
    EXPECT_TRUE(placed->activeSelf());
    EXPECT_TRUE(manager->View_ActiveSelf(Views::ShopPanel));
    EXPECT_EQ(manager->openList.size(), 1u);
}

TEST_F(ViewManager, a_template_view_is_made_once_under_canvas_and_keeps_the_templates_active_state) {
    manager->Show(Views::GameOverPanel);
    ASSERT_TRUE(UIManager::GetView.contains(Views::GameOverPanel));
    engine::GameObject* panel = UIManager::GetView.at(Views::GameOverPanel).Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->parent(), engine::GameObject::Find("Canvas")->transform());
    manager->Hid(Views::GameOverPanel);
    EXPECT_FALSE(panel->activeSelf());
    manager->Show(Views::GameOverPanel);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::FindObjectsOfType<UIManager>().size(), 1u);

    manager->Show(Views::UIGiftView);  // saved inactive: stays so, yet counts as open
    EXPECT_TRUE(manager->View_ActiveSelf(Views::UIGiftView));
    EXPECT_FALSE(UIManager::GetView.at(Views::UIGiftView).Get()->activeSelf());
}

TEST_F(ViewManager, a_view_shown_twice_has_one_open_entry_and_closes_with_one_hide) {
    manager->Show(Views::ShopPanel);
    manager->Show(Views::ShopPanel);
    EXPECT_EQ(manager->openList.size(), 1u);
    manager->Hid(Views::ShopPanel);
    EXPECT_FALSE(manager->viewList[1].Get()->activeSelf());
    EXPECT_FALSE(manager->View_ActiveSelf(Views::ShopPanel));
}

TEST_F(ViewManager, the_continuation_runs_once_and_only_for_its_own_chain) {
    int runs = 0;
    manager->Hid(Views::ShopPanel);  // never shown: nothing, no continuation
    manager->Show(Views::GameOverPanel);
    manager->Hid(Views::GameOverPanel);  // empty slot: hides, runs nothing
    EXPECT_EQ(runs, 0);

    manager->ShowWithNext(Views::ShopPanel, [&runs] { ++runs; });
    manager->Show(Views::GameOverPanel);
    manager->Hid(Views::GameOverPanel);  // another view (an exit panel's "No"): the reward chain waits
    EXPECT_EQ(runs, 0);
    manager->Hid(Views::ShopPanel);
    EXPECT_EQ(runs, 1);
    manager->Show(Views::ShopPanel);
    manager->Hid(Views::ShopPanel);  // taken out when it ran
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(manager->OnNextContinue);
}

TEST_F(ViewManager, a_hand_over_keeps_the_continuation_for_the_chains_last_hide) {
    int runs = 0;
    manager->ShowWithNext(Views::ShopPanel, [&runs] { ++runs; });
    Tsrn::Action<> kept = manager->HidWithNext(Views::ShopPanel);
    EXPECT_FALSE(manager->View_ActiveSelf(Views::ShopPanel));
    EXPECT_EQ(runs, 0);
    manager->ShowWithNext(Views::GameOverPanel, kept);
    manager->Show(Views::UIGiftView);
    manager->Hid(Views::UIGiftView);  // outside the chain
    EXPECT_EQ(runs, 0);
    // The first view back (as the chest view returns) and its final Hid end the chain once.
    manager->Show(Views::ShopPanel);
    manager->Hid(Views::GameOverPanel);
    EXPECT_EQ(runs, 1);
    manager->Hid(Views::ShopPanel);
    EXPECT_EQ(runs, 1);
    // A new action starts a new chain.
    int other = 0;
    manager->ShowWithNext(Views::ShopPanel, [&runs] { ++runs; });
    manager->ShowWithNext(Views::GameOverPanel, [&other] { ++other; });
    manager->Hid(Views::ShopPanel);
    EXPECT_EQ(runs, 1);
    manager->Hid(Views::GameOverPanel);
    EXPECT_EQ(other, 1);
    // HidWithNext of a never-shown view returns the slot and changes nothing.
    EXPECT_FALSE(manager->HidWithNext(Views::UISettingsView));
}

TEST_F(ViewManager, hid_all_closes_every_open_view_and_runs_nothing) {
    int runs = 0;
    manager->ShowWithNext(Views::ShopPanel, [&runs] { ++runs; });
    manager->Show(Views::GameOverPanel);
    manager->HidAll();
    EXPECT_TRUE(manager->openList.empty());
    EXPECT_FALSE(manager->viewList[1].Get()->activeSelf());
    EXPECT_FALSE(UIManager::GetView.at(Views::GameOverPanel).Get()->activeSelf());
    EXPECT_EQ(runs, 0);
}

TEST_F(ViewManager, show_with_an_order_uses_placed_views_only_and_adds_no_open_entry) {
    engine::LogCapture log;
    manager->Show(Views::ShopPanel, 7);
    EXPECT_TRUE(manager->viewList[1].Get()->activeSelf());
    EXPECT_TRUE(manager->openList.empty());
    manager->Show(Views::GameOverPanel, 3);  // a template view: not made
    EXPECT_FALSE(UIManager::GetView.contains(Views::GameOverPanel));
    EXPECT_EQ(log.CountContaining("GameOverPanel"), 1u);
}

TEST_F(ViewManager, a_view_with_neither_object_nor_template_logs_once_and_its_continuation_runs_at_once) {
    engine::LogCapture log;
    int runs = 0;
    manager->ShowWithNext(Views::NormalRewardPanel, [&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.CountContaining("NormalRewardPanel"), 1u);
    EXPECT_FALSE(UIManager::GetView.contains(Views::NormalRewardPanel));
    EXPECT_FALSE(manager->View_ActiveSelf(Views::NormalRewardPanel));
}

TEST_F(ViewManager, a_reload_renews_the_registry_and_instance_finds_the_new_manager) {
    manager->Show(Views::GameOverPanel);
    ASSERT_TRUE(host.LoadScene("views"));
    host.StepFrame();
    EXPECT_TRUE(UIManager::GetView.empty());
    UIManager* fresh = UIManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->openList.empty());
    EXPECT_FALSE(fresh->View_ActiveSelf(Views::GameOverPanel));
}

}  // namespace
