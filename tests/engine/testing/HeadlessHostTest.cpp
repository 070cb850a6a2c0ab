#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Random.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct ContactLog : MonoBehaviour {
    std::vector<std::string> seen;
    void OnTriggerEnter(Collider& other) override { seen.push_back("trigger:" + other.gameObject()->name()); }
    void OnCollisionExit(const Collision& c) override { seen.push_back("exit:" + c.gameObject()->name()); }
    void OnMouseDown() override { seen.push_back("down"); }
    void OnRenderObject() override { seen.push_back("render"); }
};

TEST(HeadlessHost, injected_contacts_arrive_inside_the_next_physics_step_on_both_sides) {
    testing::HeadlessHost host;
    GameObject* ball = GameObject::Create("ball");
    GameObject* wall = GameObject::Create("wall");
    auto* ballCollider = ball->AddComponent<Collider>();
    auto* wallCollider = wall->AddComponent<Collider>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* wallLog = wall->AddComponent<ContactLog>();
    host.InjectTrigger(ContactPhase::Enter, *ballCollider, *wallCollider);
    host.InjectCollision(ContactPhase::Exit, *ballCollider, *wallCollider);
    host.StepFrame();  // 1/60 s: no physics step yet
    EXPECT_TRUE(ballLog->seen.empty());
    host.StepFrame();
    EXPECT_EQ(ballLog->seen, (std::vector<std::string>{"trigger:wall", "exit:wall"}));
    EXPECT_EQ(wallLog->seen, (std::vector<std::string>{"trigger:ball", "exit:ball"}));
}

TEST(HeadlessHost, after_render_runs_once_per_enabled_camera) {
    testing::HeadlessHost host;
    auto* log = GameObject::Create("s")->AddComponent<ContactLog>();
    host.StepFrame();
    EXPECT_TRUE(log->seen.empty());  // no camera, no render
    Camera* main = host.AddCamera();
    Camera* second = host.AddCamera("Second", false);
    host.StepFrame();
    EXPECT_EQ(log->seen.size(), 2u);
    EXPECT_EQ(Camera::main(), main);
    second->SetEnabled(false);
    log->seen.clear();
    host.StepFrame();
    EXPECT_EQ(log->seen.size(), 1u);
}

TEST(HeadlessHost, random_is_seeded_per_host) {
    float first = 0.0f;
    {
        testing::HeadlessHost host({.seed = 7});
        first = Random::value();
        Random::value();
    }
    testing::HeadlessHost again({.seed = 7});
    EXPECT_EQ(Random::value(), first);
}

TEST(HeadlessHost, injected_pointer_reaches_the_object) {
    testing::HeadlessHost host;
    GameObject* button = GameObject::Create("button");
    auto* log = button->AddComponent<ContactLog>();
    host.InjectPointer(MouseEvent::Down, *button);
    host.StepFrame();
    EXPECT_EQ(log->seen, (std::vector<std::string>{"down"}));
}

}  // namespace
}  // namespace engine
