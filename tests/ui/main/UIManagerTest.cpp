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

TEST_F(ViewManager, show_twice_hide_once_leaves_the_view_open_but_inactive) {
    manager->Show(Views::ShopPanel);
    manager->Show(Views::ShopPanel);
    manager->Hid(Views::ShopPanel);
    EXPECT_FALSE(manager->viewList[1].Get()->activeSelf());
    EXPECT_TRUE(manager->View_ActiveSelf(Views::ShopPanel));
    manager->Hid(Views::ShopPanel);
    EXPECT_FALSE(manager->View_ActiveSelf(Views::ShopPanel));
}

TEST_F(ViewManager, the_kept_continuation_runs_on_every_hide_of_any_registered_view) {
    int runs = 0;
    manager->Hid(Views::ShopPanel);  // never shown: nothing, no continuation
    manager->Show(Views::GameOverPanel);
    manager->Hid(Views::GameOverPanel);  // empty slot: hides, runs nothing
    EXPECT_EQ(runs, 0);

    manager->ShowWithNext(Views::ShopPanel, [&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    manager->Hid(Views::GameOverPanel);
    EXPECT_EQ(runs, 1);
    manager->Hid(Views::ShopPanel);
    EXPECT_EQ(runs, 2);
    manager->Hid(Views::UISettingsView);  // unregistered: the continuation does not run
    EXPECT_EQ(runs, 2);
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
