// The fake ad view: what a person at a window sees and does.
#include "engine/sdk/SimAdView.h"

#include <gtest/gtest.h>

#include "ads/MaxRewardAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ads/SimFixture.h"

namespace {

class SimAdViewTest : public adtest::SimFixture {
protected:
    ~SimAdViewTest() override { engine::sdk::SimAdView::SetPersonPresent(false); }
    engine::Button* CloseButton() {
        engine::GameObject* view = engine::GameObject::Find("SimAdView");
        if (view == nullptr) return nullptr;
        engine::Transform* close = view->transform()->Find("Panel/Close");
        return close != nullptr ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
};

// A person closes a rewarded ad by the Close button, which opens only when the countdown ends; the reward came first.
TEST_F(SimAdViewTest, a_person_closes_a_rewarded_ad_after_its_countdown) {
    Install(R"({"seed": 1, "networks": {"mediation": {"fill_rate": 1, "viewer": "watch", "countdown_ms": 5000,
        "latency": {"median_ms": 500, "spread": 0, "min_ms": 500, "max_ms": 500},
        "fillers": [{"name": "AdMob", "weight": 1, "ecpm_min": 1, "ecpm_max": 1}]}}})");
    engine::sdk::SimAdView::SetPersonPresent(true);
    auto unit = std::make_shared<MaxRewardAd>();
    unit->setAdListener(recorder_);
    unit->load("u1");
    host_.StepSeconds(1.0);
    unit->show();
    host_.StepSeconds(1.0);
    engine::Button* close = CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->interactable);
    host_.StepSeconds(10.0);  // the person waits; nobody else closes it
    EXPECT_TRUE(unit->inShow());
    ASSERT_EQ(CloseButton(), close);
    EXPECT_TRUE(close->interactable);
    close->onClick.Invoke();
    host_.StepSeconds(0.5);
    EXPECT_EQ(engine::GameObject::Find("SimAdView"), nullptr);
    EXPECT_EQ(recorder_->Count("E:ad_video_complete"), 1);
    EXPECT_EQ(recorder_->Count("L:close"), 1);
    EXPECT_TRUE(HasLine("sim ad view shown: mediation rewarded u1"));
}

// Headless, the profile's viewer closes the view; the title names network, format and unit.
TEST_F(SimAdViewTest, headless_the_profiles_viewer_closes_the_view) {
    Install(R"({"seed": 1, "networks": {"mediation": {"fill_rate": 1, "viewer": "watch", "countdown_ms": 2000,
        "latency": {"median_ms": 500, "spread": 0, "min_ms": 500, "max_ms": 500}}}})");
    auto unit = std::make_shared<MaxRewardAd>();
    unit->setAdListener(recorder_);
    unit->load("u7");
    host_.StepSeconds(1.0);
    unit->show();
    host_.StepSeconds(0.5);
    engine::GameObject* view = engine::GameObject::Find("SimAdView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform()->Find("Panel/Title")->gameObject()->GetComponent<engine::Text>()->text,
              "mediation rewarded u7");
    host_.StepSeconds(3.0);
    EXPECT_EQ(engine::GameObject::Find("SimAdView"), nullptr);
    EXPECT_EQ(recorder_->Count("L:close"), 1);
}

}  // namespace
