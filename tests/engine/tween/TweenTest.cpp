/*
 * Runs tweens through a headless host in frames of 0.1 s and checks values, callbacks and
 * lifetimes after a known number of frames. A tween is created by a DO function or by Tweens::To
 * and configured through chained calls; the frames that follow move it. A Sequence places several
 * tweens, pauses and callbacks on one timeline. Many tests run a frame or more past the end, so
 * that they do not depend on rounding in the last frame. The rest covers looping, restarting,
 * killing, and targets that die in mid flight.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// Frames of 0.1 s keep tween arithmetic readable.
class TweenTest : public ::testing::Test {
protected:
    // With this frame length, a tween of 1 s takes 10 frames. GoogleTest builds a new fixture, and
    // so a new host, for each test.
    TweenTest() : host_({.frameSeconds = 0.1}) {}
    // The game object owns the transform, so the reference is good only until that object is
    // destroyed.
    Transform& MakeObject(const char* name = "Tweened") { return *GameObject::Create(name)->transform(); }
    testing::HeadlessHost host_;
};

TEST_F(TweenTest, move_uses_the_default_ease_and_ends_exactly_at_the_target) {
    Transform& t = MakeObject();
    int completions = 0;
    DOMove(t, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    host_.StepFrames(5);
    EXPECT_NEAR(t.position().x, 7.5f, 1e-4f);  // out-quad at half time
    host_.StepFrames(5);
    // Compared exactly: 0.1 has no exact binary form, so the last update has to land on the target
    // itself and not on a value worked out from summed time.
    EXPECT_EQ(t.position(), (Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(completions, 1);
    // Further frames show that the completion runs only once and that the finished tween has left
    // the active list.
    host_.StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, one_axis_move_leaves_the_other_axes_to_other_code) {
    Transform& t = MakeObject();
    t.SetLocalPosition({1.0f, 2.0f, 3.0f});
    DOLocalMoveY(t, 12.0f, 1.0f).SetEase(Ease::Linear);
    host_.StepFrames(5);
    // Other code moves x while the tween runs. The tween must write only y into the current
    // position; writing back a whole vector remembered from its start would return x to 1.
    t.SetLocalPosition({5.0f, t.localPosition().y, 3.0f});
    host_.StepFrames(5);
    EXPECT_EQ(t.localPosition(), (Vector3{5.0f, 12.0f, 3.0f}));
}

TEST_F(TweenTest, punch_ends_exactly_at_the_start_before_completion_runs) {
    struct Row {
        Vector3 punch;
        float duration;
        int vibrato;
        float elasticity;
    };
    for (const Row& row : {Row{{0.5f, 0.5f, 0.5f}, 1.0f, 11, 0.01f}, Row{{0.2f, 0.2f, 0.2f}, 0.5f, 2, 1.0f}}) {
        Transform& t = MakeObject();
        // These values have no exact binary form, so adding a punch and taking it away again could
        // leave a tiny error. The exact checks below catch that.
        const Vector3 start{1.3f, 0.7f, 1.1f};
        t.SetLocalScale(start);
        Vector3 atCompletion;
        bool moved = false;
        DOPunchScale(t, row.punch, row.duration, row.vibrato, row.elasticity)
            .SetUpdate(true)
            .OnUpdate([&] { moved = moved || !(t.localScale() == start); })
            .OnComplete([&] { atCompletion = t.localScale(); });
        host_.StepSeconds(row.duration + 0.2);
        // Without this, a punch that never moved anything would pass the test too.
        EXPECT_TRUE(moved);
        // Reads the scale as the completion callback saw it, so the start value must be back
        // before the callback runs, not one frame later.
        EXPECT_EQ(atCompletion.x, start.x);
        EXPECT_EQ(atCompletion.y, start.y);
        EXPECT_EQ(atCompletion.z, start.z);
    }
}

TEST_F(TweenTest, yoyo_and_restart_loops_count_steps_and_end_where_they_should) {
    struct Row {
        LoopType type;
        int loops;
        float end;
    };
    // A loop is one pass in one direction. Two yoyo loops go up and back and end at 1.0; a third
    // ends at the top, 1.2. Restart begins each pass from the start and so ends at 1.2.
    for (const Row& row : {Row{LoopType::Yoyo, 2, 1.0f}, Row{LoopType::Yoyo, 3, 1.2f}, Row{LoopType::Restart, 3, 1.2f}}) {
        Transform& t = MakeObject();
        t.SetLocalScale(Vector3::one());
        int steps = 0, completions = 0;
        std::vector<float> seen;
        DOScale(t, 1.2f, 0.1f)
            .SetEase(Ease::Linear)
            .SetLoops(row.loops, row.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completions; });
        // Each pass lasts 0.1 s, which is one frame. The two extra frames would show a pass or a
        // completion too many.
        for (int i = 0; i < row.loops + 2; ++i) {
            host_.StepFrame();
            seen.push_back(t.localScale().x);
        }
        EXPECT_EQ(steps, row.loops);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(t.localScale().x, row.end);
        if (row.type == LoopType::Yoyo) {
            EXPECT_FLOAT_EQ(seen[0], 1.2f);  // up, then back down
        }
    }
}

TEST_F(TweenTest, independent_tweens_run_at_time_scale_zero_and_scaled_ones_wait) {
    float scaled = 0.0f, independent = 0.0f;
    // The two tweens differ only in SetUpdate(true), which makes the second one ignore the time
    // scale.
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::To<float>([&] { return independent; }, [&](float v) { independent = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0.0f);
    host_.StepFrames(6);
    // Scaled time stood still for 0.6 s, so this tween has not moved, while the other has finished
    // its 0.5 s.
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(independent, 1.0f);
    Time::SetTimeScale(1.0f);
    // The scaled tween now needs its whole 0.5 s, as nothing was counted while it waited.
    host_.StepFrames(6);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, a_tween_whose_target_dies_stops_silently) {
    Transform& t = MakeObject();
    GameObject* o = t.gameObject();
    int callbacks = 0;
    // Completion and kill share one counter, so a count of zero proves that neither ran.
    DOLocalMove(t, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    host_.StepFrames(2);
    Object::Destroy(o);
    // Long enough for the tween to have reached its end if it were still running. The transform is
    // gone by now, so t must not be used from here on.
    host_.StepFrames(12);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, sequence_runs_its_items_in_order_with_joins_intervals_and_callbacks) {
    Transform& t = MakeObject();
    std::vector<std::string> log;
    float other = 0.0f;
    // The timeline is: first move and joined tween from 0 to 0.2 s, callback at 0.2, pause until
    // 0.4, second move until 0.6. A joined tween starts together with the item appended before it,
    // so it adds nothing to the length here.
    Sequence s = Tweens::Sequence();
    s.Append(DOLocalMoveX(t, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("first"); }))
        .Join(Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 4.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("callback x=" + std::to_string(static_cast<int>(t.localPosition().x))); })
        .AppendInterval(0.2f)
        .Append(DOLocalMoveX(t, 2.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("second"); }));
    s.OnComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
    host_.StepFrame();
    // After 0.1 s both are halfway, x at 0.5 of 1 and other at 2 of 4, so they run side by side.
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(other, 2.0f, 1e-4f);
    host_.StepFrames(3);
    EXPECT_EQ(t.localPosition().x, 1.0f);  // the interval holds the first move's end
    host_.StepFrames(3);
    EXPECT_EQ(t.localPosition().x, 2.0f);
    // The callback cuts x to an int, so x=1 in the log proves that the first move had fully
    // reached its end; 0.999 would be logged as 0.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "callback x=1", "second", "sequence"}));
}

TEST_F(TweenTest, kept_sequence_can_restart_after_completing) {
    float v = 0.0f;
    int completions = 0;
    Sequence s = Tweens::Sequence();
    // Without SetAutoKill(false) the sequence would be removed on completion and there would be
    // nothing left to restart.
    s.Append(Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 3.0f, 0.2f)).SetAutoKill(false);
    s.OnComplete([&] { ++completions; });
    host_.StepFrames(3);
    EXPECT_EQ(v, 3.0f);
    EXPECT_TRUE(s.IsActive());
    s.Restart();
    // Restart puts the value back at once, before any frame has run.
    EXPECT_EQ(v, 0.0f);
    host_.StepFrames(3);
    EXPECT_EQ(v, 3.0f);
    // The callback stays attached and runs again at the end of the second pass.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, kill_with_or_without_completing_and_by_target) {
    Transform& a = MakeObject("a");
    Transform& b = MakeObject("b");
    int aDone = 0, bDone = 0, bKilled = 0;
    Tween ta = DOLocalMove(a, {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++aDone; });
    DOScale(b, 3.0f, 1.0f).OnComplete([&] { ++bDone; }).OnKill([&] { ++bKilled; });
    // A second tween on the same transform, so the kill by target has two to find. Only the scale
    // tween has an OnKill, which is why bKilled ends at 1 and not 2.
    DOLocalMove(b, {9.0f, 0.0f, 0.0f}, 1.0f);
    host_.StepFrame();
    // Passing true moves the tween to its end value and runs its completion before it is removed.
    ta.Kill(true);
    EXPECT_EQ(a.localPosition().x, 4.0f);
    EXPECT_EQ(aDone, 1);
    // Killing by the game object reaches the tweens on its transform.
    EXPECT_EQ(Tweens::Kill(b.gameObject()), 2);
    // The kill leaves the value where it was in mid flight. A tween that survived would move x
    // during the next 12 frames.
    const float x = b.localPosition().x;
    host_.StepFrames(12);
    EXPECT_EQ(b.localPosition().x, x);
    EXPECT_EQ(bDone, 0);
    EXPECT_EQ(bKilled, 1);
    ta.Kill();  // a killed tween's handle is harmless
    ta.Restart();
    EXPECT_FALSE(ta.IsActive());
}

TEST_F(TweenTest, delay_relative_getter_setter_tween_and_snapping) {
    float delay = 1.0f;
    // SetRelative makes -0.5 an offset from the starting value, so the end is 1.0 - 0.5 = 0.5. The
    // 0.3 s delay takes 3 frames without any change, and the tween itself the 5 after them.
    Tweens::To<float>([&] { return delay; }, [&](float v) { delay = v; }, -0.5f, 0.5f)
        .SetRelative()
        .SetDelay(0.3f)
        .SetEase(Ease::Linear);
    host_.StepFrames(3);
    EXPECT_EQ(delay, 1.0f);
    host_.StepFrames(6);
    EXPECT_EQ(delay, 0.5f);

    Transform& t = MakeObject();
    // The last argument turns on snapping to whole numbers, so the results can be compared exactly
    // even though progress is built from inexact tenths.
    DOMove(t, {10.0f, 0.0f, 0.0f}, 1.0f, true).SetEase(Ease::Linear);
    host_.StepFrames(3);
    EXPECT_EQ(t.position().x, 3.0f);
    host_.StepFrame();
    EXPECT_EQ(t.position().x, 4.0f);
}

TEST_F(TweenTest, rotate_takes_the_shortest_way_or_adds_angles) {
    Transform& fast = MakeObject("fast");
    fast.SetEulerAngles({0.0f, 10.0f, 0.0f});
    // From 10 to 350 degrees the short way is 20 degrees back through 0. Halfway the angle is 0,
    // which rounding may also show as just under 360, so the check accepts both ends.
    DORotate(fast, {0.0f, 350.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    host_.StepFrames(5);
    const float y = fast.eulerAngles().y;
    EXPECT_TRUE(y < 0.01f || y > 359.99f) << y;  // through 0, not through 180

    Transform& spin = MakeObject("spin");
    // The angle is added to the current one. InOutBack is at 0.5 halfway, so the object has turned
    // by -90, which reads as 270; the full -180 reads as 180.
    DORotate(spin, {0.0f, 0.0f, -180.0f}, 1.0f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::InOutBack);
    host_.StepFrames(5);
    EXPECT_NEAR(spin.eulerAngles().z, 270.0f, 0.01f);
    host_.StepFrames(5);
    EXPECT_NEAR(spin.eulerAngles().z, 180.0f, 0.01f);

    Transform& world = MakeObject("world");
    // The whole 540 degrees are travelled: 270 halfway, and 540 - 360 = 180 at the end. Going the
    // shortest way to the same pose would give 90 halfway.
    DORotate(world, {0.0f, 540.0f, 0.0f}, 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    host_.StepFrames(5);
    EXPECT_NEAR(world.eulerAngles().y, 270.0f, 0.01f);
    host_.StepFrames(5);
    EXPECT_NEAR(world.eulerAngles().y, 180.0f, 0.01f);
}

TEST_F(TweenTest, fades_reach_canvas_groups_and_materials_and_a_freed_material_stops_silently) {
    GameObject* o = GameObject::Create("Panel");
    auto* group = o->AddComponent<CanvasGroup>();
    // The fade starts after 2 frames, which is why alpha is still 1 at the first check, and ends
    // at 0.7 s, inside the 8 frames run in all.
    DOFade(*group, 0.0f, 0.5f).SetDelay(0.2f);
    auto material = Material::Create();
    DOFade(material, 0.25f, 0.3f);
    auto dropped = Material::Create();
    int droppedDone = 0;
    DOFade(dropped, 0.0f, 0.3f).OnComplete([&] { ++droppedDone; });
    // Gives up the test's hold on the material before the first frame. The tween must not keep it
    // alive, or it would finish and droppedDone would be 1.
    dropped.reset();
    host_.StepFrames(2);
    EXPECT_EQ(group->alpha, 1.0f);
    host_.StepFrames(6);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(material->color().a, 0.25f);
    EXPECT_EQ(droppedDone, 0);
}

TEST_F(TweenTest, a_throwing_completion_is_logged_and_other_tweens_go_on) {
    float a = 0.0f, b = 0.0f;
    Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f).OnComplete([&a] {
        if (a > 0.0f) throw std::runtime_error("boom");
    });
    // Ends in the same frame as the tween whose callback throws. It still has to reach its end
    // value, so the exception must not break off the update of the others.
    Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f);
    host_.StepFrames(2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenTest, overshooting_eases_pass_the_end_value_in_mid_flight_and_end_on_it) {
    struct Row {
        Ease ease;
        int frames;
    };
    // The frame counts are chosen so that each curve is above 1 at that moment; OutBack, for
    // example, is about 1.08 at progress 0.7.
    for (const Row& row : {Row{Ease::OutBack, 7}, Row{Ease::OutElastic, 1}, Row{Ease::InOutBack, 8}}) {
        Transform& t = MakeObject();
        t.SetLocalScale(Vector3::one());
        float value = 0.0f;
        DOScale(t, 2.0f, 1.0f).SetEase(row.ease);
        Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(row.ease);
        host_.StepFrames(row.frames);
        const float expected = EaseEvaluate(row.ease, 0.1f * static_cast<float>(row.frames));
        // Stops the test if a curve does not overshoot at the chosen frame, since the checks after
        // it would then prove nothing about overshoot.
        ASSERT_GT(expected, 1.0f);
        // The scale goes from 1 to 2, so progress of 1.08 must give 2.08. Clamping progress to 1
        // would stop it at 2.
        EXPECT_NEAR(t.localScale().x, 1.0f + expected, 1e-4f);
        EXPECT_NEAR(value, expected, 1e-4f);
        // Makes 11 frames in all, one more than the tween's 1 s needs.
        host_.StepFrames(11 - row.frames);
        EXPECT_EQ(t.localScale().x, 2.0f);
        EXPECT_EQ(value, 1.0f);
    }
    EXPECT_NEAR(EaseEvaluate(Ease::OutBack, 0.7f), 1.080f, 1e-3f);
}

TEST_F(TweenTest, looping_sequences_run_their_callbacks_in_every_loop) {
    struct Row {
        int loops;
        LoopType type;
        int frames;
        // In the yoyo row only the two forward passes run the callbacks, so 4 passes give 2 calls
        // of each, while every pass counts as a step.
        int first, last, steps;
    };
    // A callback at 0, an interval of 0.5, a callback at the end.
    for (const Row& row : {Row{3, LoopType::Restart, 20, 3, 3, 3}, Row{-1, LoopType::Restart, 21, 5, 4, 4},
                           Row{4, LoopType::Yoyo, 30, 2, 2, 4}}) {
        // In the endless row, 21 frames are 2.1 s. Passes begin at 0, 0.5, 1.0, 1.5 and 2.0, so
        // the first callback has run 5 times, while only 4 passes have ended. The extra frame
        // keeps the count clear of the boundary at 2.0 s.
        int first = 0, last = 0, steps = 0;
        Sequence s = Tweens::Sequence();
        s.AppendCallback([&] { ++first; }).AppendInterval(0.5f).AppendCallback([&] { ++last; });
        s.SetLoops(row.loops, row.type).OnStepComplete([&] { ++steps; });
        host_.StepFrames(row.frames);
        EXPECT_EQ(first, row.first) << row.loops;
        EXPECT_EQ(last, row.last) << row.loops;
        EXPECT_EQ(steps, row.steps) << row.loops;
        s.Kill();  // the endless one would go on counting into the next row
    }
}

TEST_F(TweenTest, a_frame_longer_than_several_loops_runs_each_loops_callbacks) {
    int first = 0, last = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback([&] { ++first; }).AppendInterval(0.2f).AppendCallback([&] { ++last; }).SetLoops(5);
    // Calls the update directly, so the frame length is chosen here and does not pass through the
    // frame clock, which cuts long frames.
    Tweens::Update(0.1f, 0.1f);
    // The total is 0.85 s and a loop lasts 0.2 s, so 4 loops have ended and the fifth has begun: 5
    // first callbacks and 4 last ones. Jumping straight to the final position would skip the
    // callbacks in between.
    Tweens::Update(0.75f, 0.75f);  // from loop 0 into loop 4
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 4);
    // Much longer than what is left of the last loop, yet it adds just one call, because the loop
    // count stops at 5.
    Tweens::Update(1.0f, 1.0f);
    EXPECT_EQ(last, 5);
}

TEST_F(TweenTest, restarting_a_looped_sequence_runs_its_first_callback_once_more) {
    int first = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback([&] { ++first; }).AppendInterval(0.3f).SetLoops(-1).SetAutoKill(false);
    host_.StepFrames(7);  // into the third loop
    // Loops of 0.3 s begin at 0, 0.3 and 0.6, all within the 0.7 s run so far.
    EXPECT_EQ(first, 3);
    s.Restart();
    // Restart only rewinds; the callback at time 0 runs with the next frame.
    EXPECT_EQ(first, 3);
    host_.StepFrame();
    EXPECT_EQ(first, 4);
}

// A view that a sequence's callback reaches through a plain pointer, as view code does.
class FadingView : public MonoBehaviour {
public:
    int shown = 0;
    // Writes to a member, so a call on a destroyed view touches freed memory and does not pass
    // unnoticed.
    void Show() { ++shown; }
};

TEST_F(TweenTest, a_sequence_linked_to_a_view_ends_silently_when_the_view_dies) {
    GameObject* o = GameObject::Create("View");
    auto* view = o->AddComponent<FadingView>();
    int completions = 0;
    Sequence s = Tweens::Sequence();
    // The sequence cannot see the pointer held inside the callback, and an interval has no target,
    // so SetLink is what ties its life to the view.
    s.AppendInterval(0.5f).AppendCallback([view] { view->Show(); }).SetLink(view);
    s.OnComplete([&] { ++completions; }).OnKill([&] { ++completions; });
    host_.StepFrames(2);
    // Destroyed at 0.2 s, before the callback is due at 0.5 s; the 6 frames that follow run past
    // that moment.
    Object::Destroy(o);
    host_.StepFrames(6);  // under AddressSanitizer, a callback run here reads freed memory
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, a_sequence_ends_with_the_targets_of_the_tweens_it_holds) {
    Transform& t = MakeObject();
    int calls = 0;
    Sequence s = Tweens::Sequence();
    // There is no SetLink here. The sequence has to learn from the scale tween it holds that it
    // depends on t, which the callback uses through a plain reference.
    s.Append(DOScale(t, 2.0f, 0.2f)).AppendInterval(0.3f).AppendCallback([&t, &calls] {
        t.SetLocalScale(Vector3::one());
        ++calls;
    });
    // At 0.3 s the scale tween has already finished and the pause is running, so the target of a
    // completed item must still count. The callback would be due at 0.5 s.
    host_.StepFrames(3);
    Object::Destroy(t.gameObject());
    host_.StepFrames(5);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
