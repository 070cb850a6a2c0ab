/*
 * Checks the easing curves, which map a tween's progress from 0 to 1 onto the share of the way
 * covered. Every row of the table is evaluated at the start, the middle and the end, and further
 * tests cover progress outside that range and the default curve.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct EaseRow {
    const char* name;
    Ease ease;
    // OutQuad, for example, gives 1 - 0.5 * 0.5 = 0.75. The back and elastic curves may leave the
    // range: InBack is below 0 here and OutBack above 1.
    float atHalf;
};

// Values at 0.5 worked out by hand from each curve's formula.
const EaseRow kRows[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 1.0f - std::cos(3.14159265f / 4.0f)},
    {"OutSine", Ease::OutSine, std::sin(3.14159265f / 4.0f)},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"Unset is the default", Ease::Unset, 0.75f},
};

TEST(Ease, each_ease_at_start_middle_and_end) {
    for (const EaseRow& row : kRows) {
        SCOPED_TRACE(row.name);
        // Start and end are compared exactly, since a tween relies on them to begin and finish on
        // its own values; only the middle has a tolerance.
        EXPECT_EQ(EaseEvaluate(row.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseEvaluate(row.ease, 0.5f), row.atHalf, 1e-5f);
        EXPECT_EQ(EaseEvaluate(row.ease, 1.0f), 1.0f);
    }
}

TEST(Ease, progress_outside_the_range_and_nan_are_clamped) {
    EXPECT_EQ(EaseEvaluate(Ease::OutBack, -3.0f), 0.0f);
    EXPECT_EQ(EaseEvaluate(Ease::InElastic, 7.0f), 1.0f);
    // NaN fails every ordered comparison, so clamping with plain less-than tests could let it
    // through; it has to count as the start.
    EXPECT_EQ(EaseEvaluate(Ease::InQuad, std::nanf("")), 0.0f);
}

TEST(Ease, default_ease_is_out_quad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

}  // namespace
}  // namespace engine
