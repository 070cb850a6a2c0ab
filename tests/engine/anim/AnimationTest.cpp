/*
 * Checks the two ways of playing clips, Animation with its named states and Animator with a
 * controller of states and transitions, together with the events that clips fire. The tests share
 * a host with frames of 0.25 s and a clip that moves x from 0 to 10 in one second, so each
 * expected time and position follows from the number of frames stepped. Event handlers are
 * registered by name for the whole process and cleared when a test ends. Two tests change the
 * player from inside its own event, while it is still stepping.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// x of the object goes from 0 to 10 over one second.
std::shared_ptr<AnimationClip> Slide(const char* name, bool loop) {
    auto clip = AnimationClip::Create(name);
    // The curve is linear, so x is ten times the time within the clip: 0.25 s gives 2.5 and 0.5 s
    // gives 5.
    clip->SetCurve("", "Transform", "m_LocalPosition.x", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    clip->SetLooping(loop);
    return clip;
}

AnimationEvent Event(float time, const char* name) {
    AnimationEvent e;
    e.time = time;
    e.functionName = name;
    return e;
}

// Counts its calls, so a test can tell a missed event from one fired twice.
struct JumpSound : MonoBehaviour {
    int heard = 0;
    void playJumpAudio() { ++heard; }
};

class AnimationTest : public ::testing::Test {
protected:
    // At 0.25 s a frame, four frames make exactly one pass of Slide, and quarters are exact in
    // binary, so the sums carry no rounding error.
    AnimationTest() : host({.frameSeconds = 0.25}) {
        AnimationEvents::Register<JumpSound>("playJumpAudio", &JumpSound::playJumpAudio);
    }
    // Also drops handlers that a test registered for itself, so none carries over into the next
    // test.
    ~AnimationTest() override { AnimationEvents::Clear(); }
    testing::HeadlessHost host;
};

TEST_F(AnimationTest, a_clip_runs_its_normalised_time_to_the_end_then_stops_on_its_last_pose) {
    GameObject* o = GameObject::Create("CashIncream");
    auto* anim = o->AddComponent<Animation>();
    // Switched off before the clip is set, so that the Play() below is what starts it.
    anim->playAutomatically = false;
    anim->SetClip(Slide("CashIncreamAnima", false));
    ASSERT_TRUE(anim->Play());
    AnimationState* state = (*anim)["CashIncreamAnima"];
    ASSERT_NE(state, nullptr);

    // Two frames are 0.5 s, half of the clip, so x is 5. The next two reach 1.0 and end it.
    host.StepFrames(2);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 5.0f);
    EXPECT_TRUE(anim->isPlaying());
    host.StepFrames(2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->IsPlaying("CashIncreamAnima"));
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 10.0f) << "the last pose stays";
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.0f) << "a finished state rewinds";
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(AnimationTest, looping_clips_keep_playing_and_speed_scales_time) {
    GameObject* o = GameObject::Create("loop");
    auto* anim = o->AddComponent<Animation>();
    anim->AddClip(Slide("Spin", true), "Spin");
    ASSERT_TRUE(anim->Play("Spin"));
    (*anim)["Spin"]->SetSpeed(2.0f);
    host.StepFrames(3);  // 0.75 s at double speed
    EXPECT_TRUE(anim->isPlaying());
    // Normalised time counts whole passes as well: 0.75 s at speed 2 is 1.5, one full loop and a
    // half. The pose follows the fraction 0.5, hence x is 5.
    EXPECT_FLOAT_EQ((*anim)["Spin"]->normalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 5.0f);
}

TEST_F(AnimationTest, sampled_by_hand_at_a_set_normalised_time_while_game_time_stands_still) {
    GameObject* o = GameObject::Create("FlyGift");
    auto* anim = o->AddComponent<Animation>();
    anim->SetClip(Slide("FlyGiftCashAnima", false));
    // At scale 0 the four frames below add no game time, so the state can move only when the test
    // sets its time.
    Time::SetTimeScale(0.0f);
    anim->Stop();
    ASSERT_TRUE(anim->Play());
    host.StepFrames(4);
    AnimationState* state = (*anim)["FlyGiftCashAnima"];
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.0f) << "scaled time does not move it at time scale 0";
    state->SetNormalizedTime(0.3f);
    // Writes the pose for the time just set without a frame being stepped: 0.3 of the way from 0
    // to 10 is 3.
    anim->Sample();
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(state->length(), 1.0f);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimationTest, play_automatically_starts_the_default_clip_when_the_object_becomes_active) {
    GameObject* o = GameObject::Create("auto");
    // Made inactive before the component is added, so the automatic start has to wait for
    // SetActive(true).
    o->SetActive(false);
    auto* anim = o->AddComponent<Animation>();
    anim->SetClip(Slide("Blink", false));
    EXPECT_FALSE(anim->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimationTest, events_reach_the_named_handler_once_per_pass_and_unheard_ones_warn) {
    GameObject* o = GameObject::Create("role");
    auto* sound = o->AddComponent<JumpSound>();
    auto* anim = o->AddComponent<Animation>();
    auto clip = Slide("Jump", true);
    clip->AddEvent(Event(0.5f, "playJumpAudio"));
    clip->AddEvent(Event(0.0f, "nobodyListens"));
    anim->AddClip(clip, "Jump");
    // The capture has to exist before the clip plays, because the warning comes on the first step.
    LogCapture log;
    anim->Play("Jump");
    // This frame covers 0 to 0.25 s: the event at 0 fires, the one at 0.5 is not reached yet. The
    // next frame lands on 0.5 and fires it.
    host.StepFrame();
    EXPECT_EQ(sound->heard, 0);
    EXPECT_EQ(log.CountContaining("nobodyListens"), 1u) << "an event at the start fires on the first step";
    host.StepFrame();
    EXPECT_EQ(sound->heard, 1);
    // Four more frames go from 0.5 to 1.5 s, past the loop's end and onto 0.5 of the second pass,
    // so exactly one more call is expected.
    host.StepFrames(4);  // through the next loop's 0.5 s
    EXPECT_EQ(sound->heard, 2);
}

// Removes the playing clip from inside its own event.
struct ClipRemover : MonoBehaviour {
    int heard = 0;
    void dropClip() {
        ++heard;
        // Runs while the Animation is still stepping this very clip, so that step must cope with
        // the clip's state being gone when the handler returns.
        GetComponent<Animation>()->RemoveClip("Jump");
    }
};

TEST_F(AnimationTest, an_event_handler_may_remove_the_clip_that_fired_it) {
    AnimationEvents::Register<ClipRemover>("dropClip", &ClipRemover::dropClip);
    GameObject* o = GameObject::Create("role");
    auto* remover = o->AddComponent<ClipRemover>();
    auto* anim = o->AddComponent<Animation>();
    auto clip = Slide("Jump", false);
    clip->AddEvent(Event(0.1f, "dropClip"));
    anim->AddClip(clip, "Jump");
    anim->Play("Jump");
    // The event at 0.1 s falls in the first frame. The second shows that stepping goes on without
    // the clip and does not fire it again.
    host.StepFrames(2);
    EXPECT_EQ(remover->heard, 1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->GetClip("Jump"), nullptr);
}

TEST_F(AnimationTest, curves_reach_children_by_path_and_renderer_colours) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("Arm");
    child->transform()->SetParent(root->transform());
    auto* sr = child->AddComponent<SpriteRenderer>();
    auto clip = AnimationClip::Create("fade");
    // Alpha falls from 1 to 0 in one second, so the sample at 0.25 s gives 0.75.
    clip->SetCurve("Arm", "SpriteRenderer", "m_Color.a", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    clip->SetCurve("Arm", "GameObject", "m_IsActive", AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    // No object has this path. Sampling must pass over it and still apply the curves for Arm.
    clip->SetCurve("Missing/Child", "Transform", "m_LocalScale.x", AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
    clip->SampleAnimation(*root, 0.25f);
    EXPECT_FLOAT_EQ(sr->color().a, 0.75f);
    EXPECT_FLOAT_EQ(sr->color().r, 1.0f) << "channels not animated keep their value";
    EXPECT_TRUE(child->activeSelf());
}

class AnimatorTest : public AnimationTest {
protected:
    // Idle is added first and is the state the animator starts in. It loops, while the other two
    // run once, so tests can watch what happens past a clip's end.
    std::shared_ptr<AnimatorController> Chest() {
        auto c = AnimatorController::Create("Chest");
        c->AddState("Idle", Slide("Idle", true));
        c->AddState("OpenChestBox", Slide("OpenChestBox", false));
        c->AddState("Attack", Slide("Attack", false));
        c->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
        // Names no source state, so it can be taken from any. It needs the Attack trigger and does
        // not wait for an exit time.
        c->AddTransition({"", "Attack", {{AnimatorConditionMode::If, "Attack", 0.0f}}, false, 1.0f});
        // Has no condition and waits for exit time 1.0: Attack plays through once and then gives
        // way to Idle.
        c->AddTransition({"Attack", "Idle", {}, true, 1.0f});
        return c;
    }
};

TEST_F(AnimatorTest, plays_a_state_by_name_and_its_normalised_time_grows_past_one_holding_the_pose) {
    GameObject* o = GameObject::Create("box");
    auto* animator = o->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Chest());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the default state";
    animator->Play("OpenChestBox", 0);
    host.StepFrames(2);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("OpenChestBox"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("OpenChestBox"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    // Six frames in all make 1.5 s. The clip does not loop, so x holds at 10 while the time keeps
    // counting, unlike Animation, which stops and rewinds to 0.
    host.StepFrames(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 10.0f);

    animator->Play("OpenChestBox");  // already current: goes on
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    animator->Play("OpenChestBox", 0, 0.0f);  // restarts
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    LogCapture log;
    // An unknown state is logged and changes nothing: the current state stays.
    animator->Play("playerDie", 0);
    EXPECT_TRUE(log.Contains("State could not be found"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("OpenChestBox"));
}

TEST_F(AnimatorTest, a_disabled_animator_holds_still_and_speed_scales_it) {
    GameObject* o = GameObject::Create("ball");
    auto* animator = o->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Chest());
    // Disabled before Play, so the frames that follow must leave its time at 0.
    animator->SetEnabled(false);
    animator->Play("OpenChestBox", 0);
    host.StepFrames(2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->SetEnabled(true);
    animator->SetSpeed(0.5f);
    // Two frames are 0.5 s, and half speed makes that 0.25 of the clip.
    host.StepFrames(2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, a_trigger_moves_from_any_state_once_and_exit_time_returns) {
    GameObject* o = GameObject::Create("role");
    auto* animator = o->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Chest());
    animator->SetTrigger("Attack");
    // One frame is enough to take the transition, and taking it resets the trigger, so Attack is
    // not entered a second time.
    host.StepFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack")) << "the trigger is used up";
    // Attack needs one second to reach its exit time, which these four frames supply.
    host.StepFrames(4);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Swaps its animator to a one-layer controller from inside an event of the second layer.
struct ControllerSwapper : MonoBehaviour {
    // The test fills this in before the first frame; the handler passes it on as it is.
    std::shared_ptr<AnimatorController> next;
    void swapController() { GetComponent<Animator>()->SetRuntimeAnimatorController(next); }
};

TEST_F(AnimatorTest, an_event_may_swap_the_controller_for_one_with_fewer_layers) {
    AnimationEvents::Register<ControllerSwapper>("swapController", &ControllerSwapper::swapController);
    GameObject* o = GameObject::Create("role");
    auto* swapper = o->AddComponent<ControllerSwapper>();
    swapper->next = AnimatorController::Create("Plain");
    swapper->next->AddState("Idle", Slide("Idle", true));
    auto two = AnimatorController::Create("Layered");
    two->AddState("Idle", Slide("Idle", true));
    // AddLayer returns the new layer's index, which the state and transition below need; calls
    // without an index go to the first layer.
    const int upper = two->AddLayer("Upper");
    auto wave = Slide("Wave", true);
    // At 0.1 s the event falls in the first frame, while the second layer is being stepped.
    wave->AddEvent(Event(0.1f, "swapController"));
    two->AddState("Wave", wave, upper);
    // With exit time 0 this transition is due at once, so the upper layer still has work pending
    // when the event swaps it away. The step must not go on with a layer that the new controller
    // lacks.
    two->AddTransition({"Wave", "Idle", {}, true, 0.0f}, upper);
    auto* animator = o->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(two);
    // The first frame makes the swap, and the second steps the new controller with its single
    // layer.
    host.StepFrames(2);
    EXPECT_EQ(animator->runtimeAnimatorController(), swapper->next);
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, controller_lists_each_clip_once_in_order) {
    auto c = Chest();
    auto walk = Slide("Walk", true);
    c->AddState("Walk", walk);
    // Two states share one clip. The list goes by clip, not by state, so Walk appears once, at the
    // place of its first use.
    c->AddState("WalkAgain", walk);
    std::vector<std::string> names;
    for (const auto& clip : c->animationClips()) names.push_back(clip->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "OpenChestBox", "Attack", "Walk"}));
}

}  // namespace
}  // namespace engine
