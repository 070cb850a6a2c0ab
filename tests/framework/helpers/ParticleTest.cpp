/*
 * Tests two groups of particle and sound helpers. The ParticleSystemEX functions each change one
 * setting of a particle system, and the tests read the modules back to see that neighbouring
 * values survive. FxDestroy and AuDestroy are components that end their own game object once its
 * effect or sound is over; those tests step the headless host through simulated time and watch an
 * engine::Ref, which turns false when the object is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HelpersFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "framework/helpers/AuDestroy.h"
#include "framework/helpers/FxDestroy.h"
#include "framework/helpers/ParticleSystemEX.h"

namespace Tsrn {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Gradient;
using engine::GradientAlphaKey;
using engine::GradientColorKey;
using engine::ParticleSystem;

class ParticleSystemEXTest : public testing::HostTest {
protected:
    // The three alpha keys 1, 0.6 and 0 differ from one another, so a change to the wrong key
    // shows up in Alphas().
    ParticleSystemEXTest() {
        fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        Gradient g;
        g.SetKeys({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}},
                  {{1.0f, 0.0f}, {0.6f, 0.5f}, {0.0f, 1.0f}});
        fx->colorOverLifetime().enabled = true;
        fx->colorOverLifetime().color = engine::MinMaxGradient(g);
    }
    // Lists the alphas in key order and leaves out the key times.
    std::vector<float> Alphas() const {
        std::vector<float> out;
        for (const auto& k : fx->colorOverLifetime().color.gradient().alphaKeys()) out.push_back(k.alpha);
        return out;
    }
    ParticleSystem* fx = nullptr;
};

TEST_F(ParticleSystemEXTest, lifetime_alpha_keys_scale_or_change_one_at_a_time) {
    // Taken before the scaling, so the comparison below is against the old colour keys.
    const auto colours = fx->colorOverLifetime().color.gradient().colorKeys();
    ParticleSystemEX::MultLifetimeAlpha(*fx, 0.5f);
    // Each alpha is multiplied by 0.5: 1 becomes 0.5, 0.6 becomes 0.3 and 0 stays 0.
    EXPECT_EQ(Alphas(), (std::vector<float>{0.5f, 0.3f, 0.0f}));
    EXPECT_EQ(fx->colorOverLifetime().color.gradient().colorKeys(), colours);
    EXPECT_EQ(fx->colorOverLifetime().color.mode, engine::MinMaxGradientMode::Gradient);

    struct Row {
        int keyIdx;
        std::vector<float> expected;
        std::size_t errors;
    };
    // The rows work on the same gradient one after another, so the 0.9 written by the first row is
    // still expected in the other two. With three keys, index 3 is just past the end and is
    // ignored silently, while -1 is ignored with an error.
    const Row rows[] = {{1, {0.5f, 0.9f, 0.0f}, 0}, {3, {0.5f, 0.9f, 0.0f}, 0}, {-1, {0.5f, 0.9f, 0.0f}, 1}};
    for (const Row& r : rows) {
        // A new capture per row starts the error count at zero again.
        engine::LogCapture log;
        ParticleSystemEX::SetLifetimeAlpha(*fx, r.keyIdx, 0.9f);
        EXPECT_EQ(Alphas(), r.expected) << r.keyIdx;
        EXPECT_EQ(log.Count(engine::LogType::Error), r.errors) << r.keyIdx;
    }
}

// Both ends of the range are scaled: 1 to 3 seconds times 2 gives 2 to 6.
TEST_F(ParticleSystemEXTest, start_lifetime_becomes_a_scaled_range) {
    fx->main().startLifetime = engine::MinMaxCurve(1.0f, 3.0f);
    ParticleSystemEX::MultTime(*fx, 2.0f);
    const auto& life = fx->main().startLifetime;
    EXPECT_EQ(life.mode, engine::MinMaxCurveMode::TwoConstants);
    EXPECT_EQ(life.constantMin, 2.0f);
    EXPECT_EQ(life.constantMax, 6.0f);
}

TEST_F(ParticleSystemEXTest, burst_changes_only_the_burst_asked_for) {
    fx->emission().SetBursts({ParticleSystem::Burst(0.0f, 5.0f), ParticleSystem::Burst(0.5f, 8.0f)});
    // The arguments after the index are count, cycle count and repeat interval. The burst's time
    // is not among them and must stay 0.5.
    ParticleSystemEX::SetBurst(*fx, 1, 12.0f, 3, 0.25f);
    const auto b1 = fx->emission().GetBurst(1);
    EXPECT_EQ(b1.time, 0.5f);
    EXPECT_EQ(b1.count.constant(), 12.0f);
    EXPECT_EQ(b1.cycleCount, 3);
    EXPECT_EQ(b1.repeatInterval, 0.25f);
    EXPECT_EQ(fx->emission().GetBurst(0).count.constant(), 5.0f);

    engine::LogCapture log;
    // Two bursts make 1 the last valid index. Index 2 is refused with an error and does not append
    // a burst.
    ParticleSystemEX::SetBurst(*fx, 2, 99.0f, 1, 1.0f);
    EXPECT_EQ(fx->emission().burstCount(), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(ParticleSystemEXTest, single_settings_are_written_back) {
    ParticleSystemEX::SetRateOverTime(*fx, 25.0f);
    ParticleSystemEX::SetRateOverDistance(*fx, 3.0f);
    ParticleSystemEX::SetLoop(*fx, false);
    ParticleSystemEX::SetStopAction(*fx, engine::ParticleSystemStopAction::Destroy);
    EXPECT_EQ(fx->emission().rateOverTime.constant(), 25.0f);
    EXPECT_EQ(fx->emission().rateOverDistance.constant(), 3.0f);
    EXPECT_FALSE(fx->main().loop);
    EXPECT_EQ(fx->main().stopAction, engine::ParticleSystemStopAction::Destroy);
}

// Of the two-colour range only the maximum (0, 1, 0.5) survives, now with alpha 0.25; the red
// minimum is dropped and the mode changes from a range to a single colour.
TEST_F(ParticleSystemEXTest, start_alpha_keeps_the_maximum_colour_as_one_plain_colour) {
    fx->main().startColor = engine::MinMaxGradient(Color(1, 0, 0, 1), Color(0, 1, 0.5f, 1));
    ParticleSystemEX::SetStartAlpha(*fx, 0.25f);
    const auto& start = fx->main().startColor;
    EXPECT_EQ(start.mode, engine::MinMaxGradientMode::Color);
    EXPECT_EQ(start.color(), Color(0, 1, 0.5f, 0.25f));
}

// ---- self-destroying objects ----

class SelfDestroyTest : public testing::HostTest {};

TEST_F(SelfDestroyTest, effect_object_lives_until_its_particle_system_has_stopped) {
    GameObject* go = GameObject::Create("loop");
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
    // Kept short so that the particles left after Stop() are gone well within the 0.5 s stepped at
    // the end.
    ps->main().startLifetime = 0.2f;
    go->AddComponent<FxDestroy>();
    engine::Ref<GameObject> ref(go);
    host.StepSeconds(8.0);  // past the duration: a looping system goes on
    ASSERT_TRUE(ref);

    ps->Stop();  // emission ends; the live particles still die out first
    host.StepFrame();
    EXPECT_TRUE(ref);
    host.StepSeconds(0.5);
    EXPECT_FALSE(ref);
}

// Emission lasts 0.2 s and a particle 0.1 s, so the effect is over after about 0.3 s. The checks
// fall on either side of that, at 0.15 s and 0.55 s.
TEST_F(SelfDestroyTest, one_shot_effect_ends_its_object_after_the_last_particle) {
    GameObject* go = GameObject::Create("burst");
    ParticleSystem* ps = go->AddComponent<ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 0.2f;
    ps->main().startLifetime = 0.1f;
    go->AddComponent<FxDestroy>();
    engine::Ref<GameObject> ref(go);
    host.StepSeconds(0.15);
    EXPECT_TRUE(ref);
    host.StepSeconds(0.4);
    EXPECT_FALSE(ref);
}

// The clip lasts 0.5 s; the object is checked at 0.4 s, while it plays, and at 0.6 s, after its
// end.
TEST_F(SelfDestroyTest, sound_object_lives_while_its_source_plays) {
    GameObject* go = GameObject::Create("sound");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Silent("pop", 0.5f));
    source->Play();
    go->AddComponent<AuDestroy>();
    engine::Ref<GameObject> ref(go);
    host.StepSeconds(0.4);
    EXPECT_TRUE(ref);
    host.StepSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(SelfDestroyTest, sound_not_started_by_the_first_frame_ends_its_object_then) {
    GameObject* go = GameObject::Create("silent");
    auto* source = go->AddComponent<engine::AudioSource>();
    // Neither play-on-awake nor a Play() call starts the source, so AuDestroy finds it silent on
    // the first frame. Sound must therefore be started before that frame if the object is to stay.
    source->SetPlayOnAwake(false);
    source->SetClip(engine::AudioClip::Silent("pop", 0.5f));
    go->AddComponent<AuDestroy>();
    engine::Ref<GameObject> ref(go);
    host.StepFrame();
    EXPECT_FALSE(ref);
}

// A missing component must not count as a finished effect: the objects survive three frames, and
// the error names the object concerned.
TEST_F(SelfDestroyTest, without_the_matching_component_the_object_stays_and_an_error_is_logged) {
    engine::LogCapture log;
    GameObject* a = GameObject::Create("no fx");
    a->AddComponent<FxDestroy>();
    GameObject* b = GameObject::Create("no sound");
    b->AddComponent<AuDestroy>();
    engine::Ref<GameObject> ra(a), rb(b);
    host.StepFrames(3);
    EXPECT_TRUE(ra);
    EXPECT_TRUE(rb);
    EXPECT_TRUE(log.Contains("FxDestroy: no particle system on \"no fx\""));
    EXPECT_TRUE(log.Contains("AuDestroy: no audio source on \"no sound\""));
}

}  // namespace
}  // namespace Tsrn
