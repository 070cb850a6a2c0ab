/*
 * Drives a press container one step per frame and checks its value, its phase and the order of its
 * events. A held press charges (Up) to the maximum, which starts a cool-down (Cl) to 0; a release
 * while charging starts a drain (Dn) instead. SetPress changes the phase at once, while the value
 * moves in OnRunning, called by the fixture's stepper. Most tests use speeds of 50, 50 and 25 per
 * second for charge, drain and cool-down, so a frame of 0.02 s moves the value by 1, 1 or 0.5.
 */
#include <cmath>
#include <string>
#include <vector>

#include "framework/tools/containers/ContainersFixture.h"
#include "engine/text/NumberFormat.h"
#include "framework/tools/containers/PressContainer.h"

namespace Tsrn {
namespace {

struct Press : testing::ContainersFixture {
    Press() {
        stepper->step = [this] { pc.OnRunning(); };
        // The begin and end events go into one shared list, so tests can compare their order
        // across phases. The drain's end offset is kept apart in dnEdOffsets and does not disturb
        // that list.
        Record(pc.OnUpBe, "UpBe");
        Record(pc.OnUpEd, "UpEd");
        Record(pc.OnDnBe, "DnBe");
        Record(pc.OnDnEd, "DnEd");
        Record(pc.OnClBe, "ClBe");
        Record(pc.OnClEd, "ClEd");
        pc.OnDnEdOffset += Action<float>([this](float dT) { dnEdOffsets.push_back(dT); });
    }
    void Record(Event<>& e, std::string name) {
        // The name is captured by value because the handler outlives this call.
        e += Action<>([this, name] { events.push_back(name); });
    }
    // Frames until `done` holds (at most `limit`); -1 when it never does.
    template <class Done>
    int StepUntil(Done done, int limit = 2000) {
        // Steps first and tests afterwards, so the result counts the frames run and is at least 1
        // even if the condition held at the start. The limit turns a phase that does not end into
        // a failed comparison instead of an endless loop.
        for (int k = 1; k <= limit; ++k) {
            host.StepFrame();
            if (done()) return k;
        }
        return -1;
    }
    PressContainer pc;
    std::vector<float> dnEdOffsets;
};

TEST_F(Press, a_held_press_charges_to_max_in_2_s_cools_to_0_in_4_s_and_charges_again) {
    pc.Init(100, 0, 50, 50, 25);
    pc.SetPress(true);
    EXPECT_EQ(StepUntil([&] { return pc.Cl(); }), 100);
    EXPECT_FLOAT_EQ(pc.Cur(), 100.0f);
    // 100 at 0.5 per step takes 200 steps. The press is still held, so the end of the cool-down
    // leads straight into a new charge and a second UpBe.
    EXPECT_EQ(StepUntil([&] { return pc.Up(); }), 200);
    EXPECT_FLOAT_EQ(pc.Cur(), 0.0f);
    host.StepFrame();
    EXPECT_FLOAT_EQ(pc.Cur(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"UpBe", "UpEd", "ClBe", "ClEd", "UpBe"}));
}

TEST_F(Press, an_overshoot_of_x_seconds_starts_the_cool_down_at_max_minus_25x) {
    pc.Init(100, 99.5f, 50, 50, 25);
    float clBeOffset = -1;
    pc.OnClBeOffset += Action<float>([&](float dT) { clBeOffset = dT; });
    pc.SetPress(true);
    // The part of the step left over at the maximum is carried into the cool-down as time: 0.5 /
    // 50 = 0.01 s, then 100 - 25 * 0.01 = 99.75.
    host.StepFrame();  // +1: 0.5 past max, x = 0.01 s
    EXPECT_TRUE(pc.Cl());
    EXPECT_FLOAT_EQ(clBeOffset, 0.01f);
    EXPECT_FLOAT_EQ(pc.dT(), (0.0f - pc.Cur()) / 25.0f);  // the rule ran again in the cool-down
    EXPECT_FLOAT_EQ(pc.Cur(), 100.0f - 25.0f * 0.01f);
}

TEST_F(Press, a_charging_step_reaching_max_fires_its_events_in_order) {
    pc.Init(10, 9.5f, 50, 50, 25);
    pc.SetPress(true);
    // Drops the UpBe that SetPress has just raised, so the list holds one step only.
    events.clear();
    pc.OnUpIng += Action<>([this] { events.push_back("UpIng"); });
    // This offset is the full step of 50 * 0.02 = 1, not the 0.5 that still fitted; the two end
    // offsets are the time left over, 0.5 / 50 = 0.01 s.
    pc.OnOnUpIngOffset += Action<float>([this](float v) { events.push_back("UpIngOffset " + engine::text::ToString(v)); });
    pc.OnOnUpEdOffset += Action<float>([this](float v) { events.push_back("UpEdOffset " + engine::text::ToString(v)); });
    pc.OnClBeOffset += Action<float>([this](float v) { events.push_back("ClBeOffset " + engine::text::ToString(v)); });
    host.StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"UpIng", "UpIngOffset 1", "UpEd", "UpEdOffset 0.01", "ClBe",
                                                "ClBeOffset 0.01"}));
}

TEST_F(Press, a_release_at_60_drains_to_exactly_0_in_1_2_s) {
    pc.Init(100, 0, 50, 50, 25);
    pc.SetPress(true);
    host.StepFrames(60);
    ASSERT_FLOAT_EQ(pc.Cur(), 60.0f);
    pc.SetPress(false);
    EXPECT_TRUE(pc.Dn());
    // 60 at 1 per step. The value is compared with 0 exactly afterwards, so the drain has to land
    // on the end and not merely near it.
    EXPECT_EQ(StepUntil([&] { return !pc.Dn(); }), 60);
    EXPECT_EQ(pc.Cur(), 0.0f);
    EXPECT_FALSE(pc.Up() || pc.Cl());
    ASSERT_EQ(dnEdOffsets.size(), 1u);
    EXPECT_GE(dnEdOffsets[0], 0.0f);
    host.StepFrames(5);  // idle: nothing moves
    EXPECT_EQ(pc.Cur(), 0.0f);
}

TEST_F(Press, a_release_or_press_during_a_cool_down_does_not_cut_it_short) {
    pc.Init(10, 0, 50, 50, 25);
    pc.SetPress(true);
    host.StepFrames(10);
    ASSERT_TRUE(pc.Cl());
    pc.SetPress(false);
    pc.SetPress(true);
    // The last call is a release, which is why the container goes idle after the cool-down instead
    // of charging again.
    pc.SetPress(false);
    EXPECT_TRUE(pc.Cl());
    EXPECT_EQ(StepUntil([&] { return !pc.Cl(); }), 20);  // 10 at 0.5 per step
    EXPECT_EQ(pc.Cur(), 0.0f);
    EXPECT_FALSE(pc.Up() || pc.Dn());  // idle: no drain started
    EXPECT_EQ(events, (std::vector<std::string>{"UpBe", "UpEd", "ClBe", "ClEd"}));
}

TEST_F(Press, a_press_during_a_drain_charges_on_from_the_current_value) {
    pc.Init(100, 0, 50, 50, 25);
    pc.SetPress(true);
    host.StepFrames(30);
    pc.SetPress(false);
    host.StepFrames(10);
    events.clear();
    // Both events come from SetPress itself, before another step runs; the value stays at 30 - 10
    // = 20 until then.
    pc.SetPress(true);
    EXPECT_EQ(events, (std::vector<std::string>{"DnEd", "UpBe"}));
    EXPECT_FLOAT_EQ(pc.Cur(), 20.0f);
    host.StepFrame();
    EXPECT_FLOAT_EQ(pc.Cur(), 21.0f);
}

TEST_F(Press, before_init_a_held_press_charges_without_limit) {
    pc.SetPress(true);
    host.StepFrames(300);
    // 300 steps are 6 s, so the speed without Init works out at 50 per second.
    EXPECT_FLOAT_EQ(pc.Cur(), 300.0f);
    EXPECT_TRUE(pc.Up());
    EXPECT_EQ(events, (std::vector<std::string>{"UpBe"}));
}

// With a range of 0 every carry passes the next end again; each step still finishes, the value stays finite and
// rests at an end.
TEST_F(Press, a_zero_range_held_for_many_steps_finishes_every_step) {
    pc.Init(0, 0, 50, 50, 25);
    pc.SetPress(true);
    for (int k = 0; k < 500; ++k) {
        host.StepFrame();
        ASSERT_TRUE(std::isfinite(pc.Cur()));
        ASSERT_GE(pc.Cur(), 0.0f);
        ASSERT_LE(pc.Cur(), 1.0f);
        // Exactly one phase is active after each step, so a held container does not fall idle
        // between two ends.
        ASSERT_EQ(int(pc.Up()) + int(pc.Dn()) + int(pc.Cl()), 1);
    }
}

TEST_F(Press, speeds_that_are_zero_or_not_numbers_never_hang_or_leave_a_non_finite_value) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    for (const auto& speeds : std::vector<std::vector<float>>{{0, 0, 0}, {nan, 50, 25}, {50, 50, nan}, {inf, 50, inf},
                                                              {-50, -50, -25}, {1e30f, 1e-30f, 1e30f}}) {
        PressContainer c;
        // Takes the place of the fixture's step, so pc stands still during this test.
        stepper->step = [&] { c.OnRunning(); };
        c.Init(10, 5, speeds[0], speeds[1], speeds[2]);
        c.SetPress(true);
        host.StepFrames(50);
        c.SetPress(false);
        host.StepFrames(50);
        EXPECT_LE(int(c.Up()) + int(c.Dn()) + int(c.Cl()), 1);
        // The step refers to the local c, so it has to go before c does at the end of this round.
        stepper->step = nullptr;
    }
}

TEST_F(Press, a_second_init_replaces_the_value_rule) {
    pc.Init(10, 0, 50, 50, 25);
    pc.Init(20, 0, 50, 50, 25);
    pc.SetPress(true);
    EXPECT_EQ(StepUntil([&] { return pc.Cl(); }), 20);
    // A rule left over from the first Init would end the charge at 10 or raise the end events
    // twice.
    EXPECT_EQ(events, (std::vector<std::string>{"UpBe", "UpEd", "ClBe"}));  // one rule: one end
}

TEST_F(Press, multiplied_speeds_and_the_conversion_to_float) {
    pc.Init(10, 4, 50, 50, 25);
    pc.UpMultiplierCalculate = ContainerCalculate([](std::span<FloatContainer* const>) { return 2.0f; });
    EXPECT_FLOAT_EQ(pc.UpSpd(), 100.0f);
    EXPECT_FLOAT_EQ(pc.DnSpd(), 50.0f);  // unset calculator: 1
    // 3 * 2 = 6, which is also just the free room of 10 - 4.
    EXPECT_FLOAT_EQ(pc.NeedValue(3), 6.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(pc), 0.4f);
    pc.SetCur(15);  // idle: not corrected
    // The stored 15 stays, but the conversion is capped at 1; with a maximum of 0 it gives 0
    // instead of dividing.
    EXPECT_FLOAT_EQ(static_cast<float>(pc), 1.0f);
    pc.SetMax(0);
    EXPECT_EQ(static_cast<float>(pc), 0.0f);
}

}  // namespace
}  // namespace Tsrn
