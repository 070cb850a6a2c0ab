#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/MinMaxCurve.h"

namespace engine {
namespace {

TEST(AnimationCurveEvaluate, hermite_between_keys_clamped_outside) {
    // Flat ends: the classic smoothstep, 0.5 at the middle and 0.15625 at a quarter.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    struct Case {
        float t, want;
    };
    for (Case c : {Case{-5, 0}, Case{0, 0}, Case{0.5f, 0.15625f}, Case{1, 0.5f}, Case{2, 1}, Case{9, 1}}) {
        EXPECT_NEAR(ease.Evaluate(c.t), c.want, 1e-6f) << c.t;
    }
    // Tangents equal to the slope give a straight line.
    AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.7f), 18.5f, 1e-5f);
    // Tangents scale with the key spacing: slope 2 out of a key at 0 over a span of 4.
    AnimationCurve tangent({Keyframe(0, 0, 0, 2), Keyframe(4, 0, 0, 0)});
    float h = 1e-3f;
    EXPECT_NEAR((tangent.Evaluate(h) - tangent.Evaluate(0)) / h, 2.0f, 1e-2f);
}

TEST(AnimationCurveEvaluate, empty_single_and_stepped) {
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(3, 7)}).Evaluate(-1), 7.0f);
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveKeys, add_key_sorts_and_refuses_a_taken_time) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_EQ(c.AddKey(1, 5), 1);
    EXPECT_EQ(c.AddKey(0.5f, 1), 1);
    EXPECT_EQ(c.length(), 4);
    AnimationCurve before = c;
    EXPECT_EQ(c.AddKey(1, 99), -1);
    EXPECT_EQ(c.AddKey(Keyframe(2, 0)), -1);
    EXPECT_EQ(c, before);
    // Only an exactly equal time counts as taken.
    EXPECT_EQ(c.AddKey(0.5000001f, 0), 2);
    for (int i = 1; i < c.length(); ++i) EXPECT_LT(c[i - 1].time, c[i].time);
}

TEST(AnimationCurveKeys, added_key_gets_smooth_tangents_from_neighbours) {
    AnimationCurve c({Keyframe(0, 0), Keyframe(2, 4)});
    int i = c.AddKey(1, 1);
    // Slopes 1 in and 3 out average to 2.
    EXPECT_FLOAT_EQ(c[i].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(c[i].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1.0f);
    // At the end of the curve the tangent is the one slope there.
    int last = c.AddKey(4, 0);
    EXPECT_FLOAT_EQ(c[last].inTangent, -2.0f);
    c.SmoothTangents(i, 1.0f);
    EXPECT_FLOAT_EQ(c[i].outTangent, 3.0f);
    c.SmoothTangents(i, -1.0f);
    EXPECT_FLOAT_EQ(c[i].inTangent, 1.0f);
    c.SmoothTangents(99, 0);  // ignored
}

TEST(AnimationCurveKeys, move_key_resorts_and_keeps_old_time_on_collision) {
    AnimationCurve c({Keyframe(0, 0), Keyframe(1, 1, 5, 5), Keyframe(2, 2)});
    // Past its neighbour, with flat tangents.
    EXPECT_EQ(c.MoveKey(0, Keyframe(1.5f, 7)), 1);
    EXPECT_EQ(c[1], Keyframe(1.5f, 7));
    EXPECT_EQ(c[0].time, 1.0f);
    // Onto a taken time: the value changes, the time does not.
    EXPECT_EQ(c.MoveKey(1, Keyframe(2, 9)), 1);
    EXPECT_EQ(c[1].time, 1.5f);
    EXPECT_EQ(c[1].value, 9.0f);
    EXPECT_EQ(c[2].value, 2.0f);
    EXPECT_EQ(c.MoveKey(3, Keyframe(5, 5)), -1);
    c.RemoveKey(0);
    c.RemoveKey(-1);
    c.RemoveKey(7);
    EXPECT_EQ(c.length(), 2);
    EXPECT_EQ(c[0].time, 1.5f);
}

TEST(MinMaxCurveTest, each_mode_evaluates) {
    EXPECT_EQ(MinMaxCurve(3.0f).Evaluate(0.7f), 3.0f);
    EXPECT_EQ(MinMaxCurve(2.0f, 6.0f).Evaluate(0, 0.25f), 3.0f);
    EXPECT_NEAR(MinMaxCurve(2.0f, AnimationCurve::Linear(0, 0, 1, 1)).Evaluate(0.5f), 1.0f, 1e-6f);
    MinMaxCurve two(10.0f, AnimationCurve::Constant(0, 1, 0), AnimationCurve::Constant(0, 1, 1));
    EXPECT_NEAR(two.Evaluate(0.3f, 0.5f), 5.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
