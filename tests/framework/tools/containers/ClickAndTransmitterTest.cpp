/*
 * Steps a click container and a transmitter between two tanks in a headless world and checks the
 * amounts they hold afterwards. In the click tests the fixture's stepper calls OnRunning once per
 * frame, which refills the container, and Click spends from it. The flow tests switch the pipe on
 * with SetIsOn instead; the framework's physics step then drives it, so the stepper has no step to
 * run there. The flow fixture starts with a full source and an empty destination, both with a
 * maximum of 10.
 */
#include <cmath>

#include "framework/tools/containers/ContainersFixture.h"
#include "framework/hub/ObjectEX.h"
#include "framework/tools/containers/BaseContainerFloat.h"
#include "framework/tools/containers/BaseTransmitterFloat.h"
#include "framework/tools/containers/ClickContainer.h"

namespace Tsrn {
namespace {

struct Click : testing::ContainersFixture {
    Click() {
        // The step captures this fixture, so no frame may run once cc has been destroyed.
        stepper->step = [this] { cc.OnRunning(); };
        cc.OnClick += Action<>([this] { ++clicks; });
    }
    ClickContainer cc;
    int clicks = 0;
};

TEST_F(Click, refills_for_2_5_s_spends_twice_and_a_third_time_after_0_5_s_more) {
    host.SetFrameSeconds(0.25);  // exact binary steps
    // Maximum 3, start 0, refill 1 per second: ten frames of 0.25 s give 2.5, two clicks leave
    // 0.5, and the third is refused without raising OnClick. Two more frames bring it to 1, just
    // enough for one click.
    cc.Init(3, 0, 1);
    host.StepFrames(10);
    EXPECT_FLOAT_EQ(cc.Cur(), 2.5f);
    cc.Click();
    cc.Click();
    EXPECT_FLOAT_EQ(cc.Cur(), 0.5f);
    cc.Click();
    EXPECT_EQ(clicks, 2);
    host.StepFrames(2);
    cc.Click();
    EXPECT_EQ(clicks, 3);
    EXPECT_FLOAT_EQ(cc.Cur(), 0.0f);
    host.StepFrames(40);  // full stays full
    EXPECT_FLOAT_EQ(cc.Cur(), 3.0f);
}

TEST_F(Click, a_multiplier_of_2_needs_2_stored_and_spends_1) {
    cc.Init(10, 1.5f, 0);
    // The multiplier raises the stock a click asks for, not what it takes: 1.5 is refused, then 2
    // passes and drops by 1. NeedValue(3) is 3 * 2 = 6; for 30 the product 60 is cut to 10 - 1 =
    // 9.
    cc.UpMultiplierCalculate = ContainerCalculate([](std::span<FloatContainer* const>) { return 2.0f; });
    cc.Click();
    EXPECT_EQ(clicks, 0);
    cc.SetCur(2);
    cc.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(cc.Cur(), 1.0f);
    EXPECT_FLOAT_EQ(cc.NeedValue(3), 6.0f);
    EXPECT_FLOAT_EQ(cc.NeedValue(30), 9.0f);  // the free room
}

TEST_F(Click, give_and_take_are_cut_to_the_room_and_to_what_lies_above_the_minimum) {
    cc.Init(10, 8, 0);
    EXPECT_FLOAT_EQ(cc.GiveValue(5), 2.0f);
    EXPECT_FLOAT_EQ(cc.Cur(), 10.0f);
    cc.SetMin(1);
    cc.SetCur(3);
    // The return value is the amount really moved, here 3 - 1 = 2 of the 5 asked for. At the
    // minimum the conversion to float reads 0 although 1 is still stored.
    EXPECT_FLOAT_EQ(cc.TakeValue(5), 2.0f);
    EXPECT_FLOAT_EQ(cc.Cur(), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(cc), 0.0f);
}

// A concrete container and transmitter as a scene would write them: plain bounds, plain speeds.
struct Tank : BaseContainerFloat {
    void Awake() override { detail::SetPlainBounds(val); }
    void Init() override {}
};

struct Pipe : BaseTransmitterFloat {
    void Awake() override {
        // The speed readers are in place before the base class's Awake runs.
        transferSpeed.cur.getValue = GetLvValue<float>(&detail::LvPlainValue);
        transferSpeed.max.getValue = GetLvValue<float>(&detail::LvPlainValue);
        BaseTransmitterFloat::Awake();
    }
    using BaseTransmitterFloat::speedMul;
};

struct Transmit : testing::ContainersFixture {
    Transmit() {
        auto* go = engine::GameObject::Create("flow");
        source = go->AddComponent<Tank>();
        dest = go->AddComponent<Tank>();
        Fill(*source, 10, 10);
        Fill(*dest, 0, 10);
        pipe = go->AddComponent<Pipe>();  // no dependencies: initialised at once
        pipe->from = source;
        pipe->to = dest;
        pipe->transferSpeed.cur.val = 1;
    }
    static void Fill(Tank& t, float cur, float max) {
        t.val.max.val = max;
        t.SetCur(cur);
        t.SetConversionRatio(1);
    }
    Tank* source = nullptr;
    Tank* dest = nullptr;
    Pipe* pipe = nullptr;
};

TEST_F(Transmit, the_speed_formula_with_c_4) {
    ASSERT_TRUE(pipe->init());
    EXPECT_FLOAT_EQ(pipe->speedMul(), 4.0f);  // full source, empty destination
    Fill(*dest, 10, 10);
    EXPECT_FLOAT_EQ(pipe->speedMul(), 1.0f);
    pipe->SetIsOn(true);
    host.StepFrames(3);
    EXPECT_FLOAT_EQ(source->Cur(), 10.0f);  // no room: nothing moves
}

TEST_F(Transmit, moves_speed_times_formula_times_step_and_charges_the_loss_on_the_source) {
    pipe->lossRate.val = 0.1f;
    pipe->lossRate.add = 2;
    // Level 3 turns 0.1 into 0.8, as three doublings would; level 0 gives the plain 0.1 back. The
    // transfer below therefore needs 0.08 and takes 0.08 * 1.1 = 0.088.
    pipe->lossRate.SetcurLv(3);
    EXPECT_FLOAT_EQ(static_cast<float>(pipe->lossRate), 0.8f);
    pipe->lossRate.SetcurLv(0);
    EXPECT_FLOAT_EQ(static_cast<float>(pipe->lossRate), 0.1f);
    pipe->SetIsOn(true);
    host.StepFrame();  // one physics step of 0.02 s: need 1 * 4 * 0.02, taken with the loss
    // the framework's transport hands the destination all that was taken
    EXPECT_NEAR(source->Cur(), 10.0f - 0.088f, 1e-6f);
    EXPECT_NEAR(dest->Cur(), 0.088f, 1e-6f);
}

TEST_F(Transmit, an_empty_source_and_destination_move_nothing) {
    Fill(*source, 0, 10);
    EXPECT_TRUE(std::isnan(pipe->speedMul()));  // 0 / 0
    pipe->SetIsOn(true);
    host.StepFrames(3);
    EXPECT_EQ(source->Cur(), 0.0f);
    EXPECT_EQ(dest->Cur(), 0.0f);
    Fill(*source, 0, 0);  // a zero range: Overage has no value either
    host.StepFrames(3);
    EXPECT_EQ(dest->Cur(), 0.0f);
}

TEST_F(Transmit, switched_on_twice_it_registers_once_and_off_stops_from_the_next_step) {
    pipe->SetIsOn(true);
    pipe->SetIsOn(true);
    // Counts the entries held under the pipe's id; a second one would show that the repeated
    // switch had registered again.
    EXPECT_EQ(ObjectEX::HolderSize(pipe->GetInstanceID(), UpdateModel::FixedUpdate), 1u);
    host.StepFrame();
    const float moved = dest->Cur();
    EXPECT_GT(moved, 0.0f);
    pipe->SetIsOn(false);
    host.StepFrames(3);
    EXPECT_EQ(dest->Cur(), moved);
}

TEST_F(Transmit, after_loading_the_scene_wired_containers_become_from_and_to_and_a_destroyed_one_stops_it) {
    pipe->from = nullptr;
    pipe->to = nullptr;
    pipe->_from = source;
    pipe->_to = dest;
    // Copies the scene-wired _from and _to into from and to, which were cleared above so that the
    // constructor's values cannot satisfy the checks.
    pipe->OnAfterDeserialize();
    EXPECT_EQ(pipe->from, source);
    EXPECT_EQ(pipe->to, dest);
    pipe->SetIsOn(true);
    ObjectEX::Destroy(static_cast<engine::Object*>(source));
    host.StepFrames(3);  // no use of the destroyed source
    EXPECT_EQ(pipe->from, nullptr);
}

}  // namespace
}  // namespace Tsrn
