#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frames of 1/8 s keep every sum exact: one particle per frame at 8 per second, lives of 4 frames.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() : host({.frameSeconds = 0.125}) {}

    ParticleSystem* MakeSystem(const char* name, bool loop) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->main().duration = 1.0f;
        ps->main().loop = loop;
        ps->main().startLifetime = 0.5f;
        ps->emission().rateOverTime = 8.0f;
        o->SetActive(true);  // plays on awake with the settings above
        return ps;
    }

    testing::HeadlessHost host;
};

TEST_F(ParticleSystemTest, stopped_only_once_emission_is_over_and_the_last_particle_died) {
    ParticleSystem* ps = MakeSystem("puff", false);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());
    host.StepFrames(8);  // the whole duration
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_TRUE(ps->isPlaying()) << "particles still alive after the emission";
    EXPECT_FALSE(ps->isStopped());
    host.StepFrames(3);
    EXPECT_EQ(ps->particleCount(), 1);
    EXPECT_FALSE(ps->isStopped());
    host.StepFrame();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive(true));
    EXPECT_TRUE(ps->IsAlive()) << "the component itself lives on";
}

TEST_F(ParticleSystemTest, a_looping_system_plays_until_stopped_from_outside) {
    ParticleSystem* ps = MakeSystem("ring", true);
    host.StepFrames(40);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    ps->Stop();
    EXPECT_FALSE(ps->isStopped()) << "stopping emission leaves the live particles";
    host.StepFrames(4);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    host.StepFrame();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, bursts_fire_their_cycles_at_their_times) {
    ParticleSystem* ps = MakeSystem("burst", false);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->emission().rateOverTime = 0.0f;
    ps->emission().SetBursts({ParticleSystem::Burst(0.0f, 5.0f, 3, 0.25f)});
    ps->main().startLifetime = 5.0f;
    ps->Play();
    host.StepFrame();
    EXPECT_EQ(ps->particleCount(), 5);
    host.StepFrame();
    EXPECT_EQ(ps->particleCount(), 5);
    host.StepFrame();
    EXPECT_EQ(ps->particleCount(), 10);
    host.StepFrames(5);
    EXPECT_EQ(ps->particleCount(), 15) << "three cycles only";
    EXPECT_EQ(ps->emission().GetBurst(7).cycleCount, 1) << "out of range reads a default burst";
}

struct StopListener : MonoBehaviour, ParticleSystemStoppedReceiver {
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

TEST_F(ParticleSystemTest, stop_actions_run_when_the_system_stops) {
    ParticleSystem* disable = MakeSystem("disable", false);
    disable->main().stopAction = ParticleSystemStopAction::Disable;
    ParticleSystem* destroy = MakeSystem("destroy", false);
    destroy->main().stopAction = ParticleSystemStopAction::Destroy;
    Ref<GameObject> destroyed(destroy->gameObject());
    ParticleSystem* callback = MakeSystem("callback", false);
    callback->main().stopAction = ParticleSystemStopAction::Callback;
    auto* listener = callback->gameObject()->AddComponent<StopListener>();
    GameObject* disabledObject = disable->gameObject();

    host.StepFrames(11);
    EXPECT_TRUE(disabledObject->activeSelf());
    EXPECT_EQ(listener->stops, 0);
    host.StepFrame();
    EXPECT_FALSE(disabledObject->activeSelf());
    EXPECT_FALSE(destroyed) << "destroyed at the end of the frame it stopped in";
    EXPECT_EQ(listener->stops, 1);
}

TEST_F(ParticleSystemTest, a_pooled_effect_starts_afresh_when_its_object_comes_back) {
    ParticleSystem* ps = MakeSystem("pooled", false);
    host.StepFrames(4);
    ps->gameObject()->SetActive(false);
    ps->Stop();
    host.StepFrames(2);
    EXPECT_EQ(ps->particleCount(), 4) << "an inactive system does not move";
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleSystemTest, scaled_time_zero_holds_it_unless_it_runs_on_unscaled_time) {
    ParticleSystem* scaled = MakeSystem("scaled", true);
    ParticleSystem* unscaled = MakeSystem("unscaled", true);
    unscaled->main().useUnscaledTime = true;
    Time::SetTimeScale(0.0f);
    host.StepFrames(2);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 2);
}

TEST_F(ParticleSystemTest, same_seed_same_particles_and_simulate_leaves_it_paused) {
    ParticleSystem* a = MakeSystem("a", true);
    ParticleSystem* b = MakeSystem("b", true);
    for (ParticleSystem* p : {a, b}) {
        p->main().startSpeed = MinMaxCurve(1.0f, 4.0f);
        p->main().startColor = MinMaxGradient(Color::red(), Color::blue());
        p->shape().shapeType = ParticleSystemShapeType::Sphere;
        p->Simulate(0.5f);
    }
    EXPECT_TRUE(a->isPaused());
    ASSERT_EQ(a->particleCount(), b->particleCount());
    ASSERT_GT(a->particleCount(), 0);
    for (int i = 0; i < a->particleCount(); ++i) {
        const auto& pa = a->particles()[static_cast<std::size_t>(i)];
        const auto& pb = b->particles()[static_cast<std::size_t>(i)];
        EXPECT_EQ(pa.position, pb.position);
        EXPECT_EQ(pa.startColor, pb.startColor);
    }
}

TEST_F(ParticleSystemTest, colour_over_lifetime_fades_the_start_colour) {
    ParticleSystem* ps = MakeSystem("fade", false);
    Gradient g;
    g.SetKeys({{Color::white(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color = g;
    ps->main().startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    host.StepFrames(3);
    const auto& oldest = ps->particles().front();  // emitted in the first frame, aged two frames of four
    EXPECT_FLOAT_EQ(oldest.age01(), 0.5f);
    EXPECT_FLOAT_EQ(ps->ParticleColor(oldest).a, 0.5f);
    EXPECT_FLOAT_EQ(ps->ParticleColor(oldest).g, 0.5f);
}

TEST_F(ParticleSystemTest, particles_are_drawn_at_their_size_times_the_scale_their_scaling_mode_takes) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    ParticleSystem* ps = MakeSystem("spark", true);
    ps->transform()->SetParent(holder->transform(), false);
    ps->transform()->SetLocalScale({4.8f, 10.6f, 1.0f});  // a narrow phone's screen scale
    ps->main().startSize = 0.5f;
    host.StepFrame();
    ASSERT_GT(ps->particleCount(), 0);
    const auto& p = ps->particles().front();
    struct Row {
        ParticleSystemScalingMode mode;
        Vector2 size;
    };
    for (const Row& r : {Row{ParticleSystemScalingMode::Local, {2.4f, 5.3f}},
                         Row{ParticleSystemScalingMode::Hierarchy, {4.8f, 10.6f}},
                         Row{ParticleSystemScalingMode::Shape, {0.5f, 0.5f}}}) {
        ps->main().scalingMode = r.mode;
        EXPECT_NEAR(ps->DrawnSize(p).x, r.size.x, 1e-5f);
        EXPECT_NEAR(ps->DrawnSize(p).y, r.size.y, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
