/*
 * Checks the helper functions for value triples, numbers and strings, mostly with tables of inputs
 * and expected results. The struct and class forms of a triple go through parallel helpers,
 * StructEX and ClassEX, and should agree. Some string results are also left in statics, which hold
 * the outcome of the latest call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/values/ClassEX.h"
#include "framework/Names.h"
#include "framework/values/NumEX.h"
#include "framework/values/StructEX.h"
#include "framework/values/floatEX.h"
#include "framework/values/stringEX.h"

using namespace Tsrn;

namespace {

struct LimitCase {
    float min, cur, max, expected;
};

TEST(StructEX, limit_lowers_to_max_then_raises_to_min) {
    // The order matters when min exceeds max: for {4, 5, 3} the 5 is lowered to 3 and then raised
    // to 4, so min wins.
    const LimitCase cases[] = {{0, 5, 3, 3}, {4, 5, 3, 4}, {0, -1, 3, 0}, {0, 2, 3, 2}};
    for (const auto& c : cases) {
        Struct::MCN<float> v{c.min, c.cur, c.max};
        StructEX::Limit(v);
        EXPECT_EQ(v.cur, c.expected);
        auto r = std::make_shared<Class::MCN<float>>(c.min, c.cur, c.max);
        ClassEX::Limit(r);
        EXPECT_EQ(r->cur, c.expected);
    }
}

TEST(StructEX, random_draws_inside_the_triple) {
    // A fixed seed makes the hundred draws repeatable.
    Num::Seed(12);
    Struct::MCN<int> i{2, 0, 4};
    Class::MCN<float> f(1.5f, 0, 2.5f);
    for (int k = 0; k < 100; ++k) {
        StructEX::Random(i);
        ASSERT_GE(i.cur, 2);
        ASSERT_LE(i.cur, 4);
        ClassEX::Random(f);
        ASSERT_GE(f.cur, 1.5f);
        // The float range excludes its upper end, while the int range above may return 4.
        ASSERT_LT(f.cur, 2.5f);
    }
    engine::LogCapture log;
    // A null triple is reported once in the log and not dereferenced.
    ClassEX::Random(std::shared_ptr<Class::MCN<float>>());
    EXPECT_EQ(log.CountContaining("ClassEX.Random"), 1u);
}

TEST(StructEX, length_of_number_and_level_bounds) {
    // Length is max minus min, 7 - 2 = 5; the current value has no part in it.
    EXPECT_EQ(StructEX::Length(Struct::MCN<int, float, int>{2, 0.5f, 7}), 5);
    Class::MCN_LV_Float t;
    const GetLvValue<float> value([](float val, float add, int, int cur) { return val + add * cur; });
    t.min.getValue = value;
    t.max.getValue = value;
    t.min.val = 1;
    t.max.val = 10;
    t.max.add = 1;
    t.max.SetcurLv(2);
    // Both bounds are evaluated at their own level first: max is 10 + 1 * 2 = 12 and min is 1, so
    // the length is 11.
    EXPECT_EQ(ClassEX::Length(t), 11.0f);
}

struct DotCase {
    float f;
    int dots;
    float expected;
};

TEST(NumEX, set_dot_rounds_half_up_and_cuts_negatives) {
    // The results match adding one half and cutting toward zero: -1.26 gives -12.6 + 0.5 = -12.1,
    // cut to -12, so -1.2 where flooring would give -1.3. The 3e9 row lies beyond the 32-bit int
    // range and must come back intact.
    const DotCase cases[] = {
        {1.25f, 1, 1.3f}, {-1.25f, 1, -1.2f}, {2.5f, 0, 3.0f}, {-1.26f, 1, -1.2f},
        {0.004f, 2, 0.0f}, {3e9f, 0, 3e9f},    {1.44f, 1, 1.4f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(NumEX::SetDot(c.f, c.dots), c.expected) << c.f << " " << c.dots;
}

TEST(NumEX, lerp_and_jump) {
    // The factor is not clamped, so 1.5 runs past the end to 15.
    EXPECT_EQ(NumEX::Lerp(0, 10, 1.5f), 15.0f);
    // Halfway, the straight line is at 5 and the jump height of 2 is added on top; at both ends
    // the extra height is gone.
    EXPECT_EQ(NumEX::Jump(0, 10, 2, 0.5f), 7.0f);
    EXPECT_EQ(NumEX::Jump(0, 10, 2, 0.0f), 0.0f);
    EXPECT_EQ(NumEX::Jump(0, 10, 2, 1.0f), 10.0f);
    EXPECT_EQ(floatEX::Pow(2, 10), 1024.0f);
    EXPECT_EQ(floatEX::Sqrt(16), 4.0f);
}

TEST(stringEX, cut_splits_lines_then_cells) {
    using Table = std::vector<std::vector<std::string>>;
    EXPECT_EQ(stringEX::Cut("a,b;c", ';', ','), (Table{{"a", "b"}, {"c"}}));
    EXPECT_EQ(stringEX::Cut("a,b;c", ',', ';'), (Table{{"a"}, {"b", "c"}}));
    // Holds the pieces of the first split from the latest Cut, so it must be read before the next
    // call.
    EXPECT_EQ(stringEX::lines, (std::vector<std::string>{"a", "b;c"}));
    // Empty pieces are kept: the leading separator yields a line with one empty cell, the trailing
    // one an empty last cell.
    EXPECT_EQ(stringEX::Cut(";x,", ';', ','), (Table{{""}, {"x", ""}}));
}

struct ReadCase {
    const char* str;
    int seek;
    const char* value;
    bool back, expected;
};

TEST(stringEX, read_forward_and_mirrored) {
    // Mirrored reading compares the value back to front, so "ba" matches "ab" at 0. A value that
    // runs past the end or a negative seek fails, yet an empty value matches even at 5, beyond the
    // end of "abc".
    const ReadCase cases[] = {
        {"abc", 0, "ab", false, true}, {"abc", 0, "ba", true, true},  {"abc", 0, "ab", true, false},
        {"abc", 2, "cd", false, false}, {"abc", 1, "bc", false, true}, {"abc", 5, "", false, true},
        {"abc", -1, "a", false, false}, {"abc", 2, "dc", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stringEX::Read(c.str, c.seek, c.value, c.back), c.expected)
            << c.str << " @" << c.seek << " " << c.value << (c.back ? " back" : "");
    }
}

TEST(stringEX, set_color_writes_upper_case_hex) {
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex; the next check shows channels
    // outside 0 to 1 being clamped.
    EXPECT_EQ(stringEX::SetColor("hi", 1.0f, 0.0f, 0.5f), "<color=#FF0080>hi</color>");
    EXPECT_EQ(stringEX::SetColor("x", 2.0f, -1.0f, 0.0f), "<color=#FF0000>x</color>");
    // A local type with r, g and b members is enough for this overload.
    struct Rgb {
        float r, g, b;
    };
    EXPECT_EQ(stringEX::SetColor("y", Rgb{0, 1, 0}), "<color=#00FF00>y</color>");
}

}  // namespace
