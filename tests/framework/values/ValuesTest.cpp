/*
 * Checks the value types of the framework: listened values and their callbacks, moving windows,
 * triples, levelled values, filters, and transport between containers. Callback and call order is
 * the main concern, so the tests write what runs into a Trace of strings and compare the whole
 * list. Record subscribes the callbacks, and the Expect templates run one scenario on both the
 * struct and the class form. Tank does the same recording for the container interface.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "framework/values/IValueContainer.h"
#include "framework/Names.h"
#include "framework/values/TPT.h"
#include "framework/vectors/Vctr3.h"

using namespace Tsrn;

namespace {

using Trace = std::vector<std::string>;

std::string S(int v) { return std::to_string(v); }
// Writes a null reference as "null", so traces can show changes to and from null without
// dereferencing.
std::string S(const std::shared_ptr<std::string>& v) { return v ? *v : "null"; }

// Subscribes every value callback of a listened value, recording the order in which they run.
template <class L, class T = decltype(std::declval<L>().val())>
void Record(L& l, Trace& t) {
    // The lambdas hold the trace by reference, so no Setval may run on the value once the trace is
    // gone.
    l.onValueSet += Action<>([&t] { t.push_back("set"); });
    l.onValueSet1 += Action<T>([&t](T v) { t.push_back("set1(" + S(v) + ")"); });
    l.onValueChange += Action<>([&t] { t.push_back("change"); });
    l.onValueChange1 += Action<T>([&t](T v) { t.push_back("change1(" + S(v) + ")"); });
    l.onValueChange2 += Action<T, T>([&t](T a, T b) { t.push_back("change2(" + S(a) + "," + S(b) + ")"); });
    // Value kinds without null callbacks lack these members; the check at compile time lets one
    // template serve both sorts.
    if constexpr (requires { l.onNullChange; }) {
        l.onNullChange += Action<>([&t] { t.push_back("null"); });
        l.onNullChange1 += Action<T>([&t](T v) { t.push_back("null1(" + S(v) + ")"); });
        l.onNullChange2 += Action<T, T>([&t](T a, T b) { t.push_back("null2(" + S(a) + "," + S(b) + ")"); });
    }
}

// Expects a value that still holds 0, since the first trace names 0 as the previous value. Setting
// 5 again then raises the set callbacks without the change callbacks.
template <class L>
void ExpectValueOrder(L& l) {
    Trace t;
    Record(l, t);
    l.Setval(5);
    EXPECT_EQ(t, (Trace{"set", "set1(5)", "change", "change1(5)", "change2(0,5)"}));
    t.clear();
    l.Setval(5);
    EXPECT_EQ(t, (Trace{"set", "set1(5)"}));
}

TEST(LTR, value_form_raises_set_then_change_callbacks) {
    Struct::LTR<int> v;
    ExpectValueOrder(v);
}

TEST(LTR, reference_form_for_values_raises_the_same_order) {
    Class::LTR_Struct<int> v;
    ExpectValueOrder(v);
}

TEST(LTR, comparer_that_always_agrees_suppresses_changes) {
    Struct::LTR<int> v;
    // A comparer returns true for "equal", so even the step from 0 to 3 counts as no change.
    v.onValueCompare = Checks<int>([](std::span<const int>) { return true; });
    Trace t;
    Record(v, t);
    v.Setval(3);
    EXPECT_EQ(t, (Trace{"set", "set1(3)"}));
}

TEST(LTR, comparer_sees_previous_then_current) {
    Struct::LTR<int> v;
    std::vector<int> seen;
    v.onValueCompare = Checks<int>([&seen](std::span<const int> prm) {
        // Copied because a span does not own its elements. The second call overwrites the first,
        // leaving the pair from 4 to 9.
        seen.assign(prm.begin(), prm.end());
        return false;
    });
    v.Setval(4);
    v.Setval(9);
    EXPECT_EQ(seen, (std::vector<int>{4, 9}));
}

template <class L>
void ExpectNullOrder(L& l) {
    auto a = std::make_shared<std::string>("a");
    // A separate object with the same text: setting it must count as no change, which shows that
    // contents are compared and not pointers.
    auto equal = std::make_shared<std::string>("a");
    Trace t;
    Record(l, t);
    l.Setval(a);
    EXPECT_EQ(t, (Trace{"set", "set1(a)", "change", "change1(a)", "change2(null,a)", "null", "null1(a)",
                        "null2(null,a)"}));
    t.clear();
    l.Setval(equal);
    EXPECT_EQ(t, (Trace{"set", "set1(a)"}));
    t.clear();
    l.Setval(nullptr);
    EXPECT_EQ(t, (Trace{"set", "set1(null)", "change", "change1(null)", "change2(a,null)", "null", "null1(null)",
                        "null2(a,null)"}));
}

TEST(LTR, reference_form_raises_null_change_after_the_change_callbacks) {
    Class::LTR<std::shared_ptr<std::string>> v;
    ExpectNullOrder(v);
}

TEST(LTR, value_form_for_references_raises_null_change_too) {
    Struct::LTR_Class<std::shared_ptr<std::string>> v;
    ExpectNullOrder(v);
}

TEST(LTR, null_change_runs_even_when_the_comparer_finds_no_change) {
    Class::LTR<std::shared_ptr<std::string>> v;
    // The comparer governs the change callbacks alone. Going from null to an object still raises
    // the null callbacks, which depend on whether a reference is present.
    v.onObjectCompare = Checks<std::shared_ptr<std::string>>([](auto) { return true; });
    Trace t;
    Record(v, t);
    v.Setval(std::make_shared<std::string>("x"));
    EXPECT_EQ(t, (Trace{"set", "set1(x)", "null", "null1(x)", "null2(null,x)"}));
}

TEST(LTR, kinds_compare_by_their_own_equality) {
    int changes = 0;
    Struct::LTR<float> f;
    f.onValueChange += Action<>([&changes] { ++changes; });
    f.Setval(std::numeric_limits<float>::quiet_NaN());
    f.Setval(std::numeric_limits<float>::quiet_NaN());  // two NaN count as equal
    f.Setval(-0.0f);
    f.Setval(0.0f);
    // The two changes are 0 to NaN and NaN to -0.0; NaN to NaN and -0.0 to 0.0 count as equal.
    EXPECT_EQ(changes, 2);

    changes = 0;
    Struct::LTR<engine::Quaternion> q;
    q.onValueChange += Action<>([&changes] { ++changes; });
    q.Setval(engine::Quaternion{0, 0, 0, 1});      // the default is the identity: no change
    // Quaternions are compared exactly here, so a difference of 1e-7 is the one change counted.
    q.Setval(engine::Quaternion{0, 0, 1e-7f, 1});  // the engine's == would call these equal
    EXPECT_EQ(changes, 1);

    changes = 0;
    Struct::LTR<Vctr3> v;
    v.onValueChange += Action<>([&changes] { ++changes; });
    v.Setval(Vctr3(1, 2, 3));
    v.Setval(Vctr3(1, 2, 3));
    EXPECT_EQ(changes, 1);
}

TEST(LTR, set_copies_the_other_window_through_two_moves) {
    Class::LTR<int> mine;
    mine.stp->pre = 1;
    mine.stp->cur = 2;
    mine.stp->nxt = 3;
    Class::LTR<int> other;
    other.stp->pre = 7;
    other.stp->cur = 8;
    Trace t;
    Record(mine, t);
    std::vector<std::pair<int, int>> moves;
    mine.stp->onMov += Action<int, int>([&moves](int a, int b) { moves.emplace_back(a, b); });
    // Set first pushes the other's pre, turning {1, 2, 3} into {7, 1, 2}, then sets the other's
    // cur, giving {1, 8, 2}. The 7 is therefore gone at the end, and mine is not an exact copy of
    // the other window.
    mine.Set(other);
    EXPECT_EQ(mine.stp->pre, 1);
    EXPECT_EQ(mine.stp->cur, 8);
    EXPECT_EQ(mine.stp->nxt, 2);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{2, 1}, {1, 8}}));
    // Copying a window raises onMov on it but none of the value callbacks.
    EXPECT_TRUE(t.empty());
}

TEST(LTR, value_copy_keeps_callbacks_and_fires_on_itself) {
    Struct::LTR<int> a;
    int hits = 0;
    a.onValueSet += Action<>([&hits] { ++hits; });
    // The copy takes the callbacks along but has its own value, so setting b counts a hit and
    // leaves a at 0.
    Struct::LTR<int> b = a;
    b.Setval(1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(a.val(), 0);
    EXPECT_EQ(b.val(), 1);
}

// One move on the window {1, 2, 3}: the value passed in, the window afterwards, and the old and
// new current value that onMov reports.
struct WindowCase {
    const char* move;
    int v;
    std::array<int, 3> after;
    std::pair<int, int> onMov;
};

TEST(STP, window_moves) {
    // Setting nxt shifts the window one way and drops pre; setting pre shifts it the other way and
    // drops nxt. Setting cur moves the old current value into pre and leaves nxt in place.
    const WindowCase cases[] = {
        {"nxt", 4, {2, 3, 4}, {2, 3}},
        {"pre", 0, {0, 1, 2}, {2, 1}},
        {"cur", 9, {2, 9, 3}, {2, 9}},
    };
    for (const auto& c : cases) {
        Struct::STP<int> s;
        s.pre = 1;
        s.cur = 2;
        s.nxt = 3;
        // A pair that no case expects, so a missing callback shows up as a mismatch.
        std::pair<int, int> seen{-1, -1};
        s.onMov += Action<int, int>([&seen](int a, int b) { seen = {a, b}; });
        const std::string m = c.move;
        if (m == "nxt") s.SetNxt(c.v);
        if (m == "pre") s.SetPre(c.v);
        if (m == "cur") s.SetCur(c.v);
        EXPECT_EQ((std::array<int, 3>{s.pre, s.cur, s.nxt}), c.after) << m;
        EXPECT_EQ(seen, c.onMov) << m;
        EXPECT_EQ(s.idx(), 0);
    }
}

TEST(MCN, to_min_copies_a_listened_member_without_raising_it) {
    Class::MCN_LTR_Float t;
    int raised = 0;
    t.min.Setval(2.0f);
    // Subscribed after min has its value, so the counter starts at 0 and measures ToMin alone.
    t.min.onValueChange += Action<>([&raised] { ++raised; });
    t.ToMin();
    EXPECT_EQ(t.cur.val(), 2.0f);
    EXPECT_EQ(raised, 0);
    t.cur.Setval(3.0f);  // the copy carries min's callbacks with it
    EXPECT_EQ(raised, 1);
    Struct::MCN<int> i{1, 5, 9};
    i.ToMax();
    EXPECT_EQ(i.cur, 9);
}

TEST(LV, conversion_and_cost_use_the_current_level) {
    Struct::LV_Float lv;
    lv.val = 10;
    lv.add = 2;
    lv.maxLv = 5;
    lv.upLvCost = 100;
    lv.getValue = GetLvValue<float>([](float val, float add, int, int cur) { return val + add * cur; });
    lv.getCost = GetLvUpCost<float>([](float base, int cur) { return base * (cur + 1); });
    int changed = 0;
    lv.curLvLtr.onValueChange += Action<>([&changed] { ++changed; });
    lv.SetcurLv(3);
    EXPECT_EQ(changed, 1);
    // The conversion evaluates getValue at level 3: 10 + 2 * 3 = 16. The cost formula gives 100 *
    // (3 + 1) = 400.
    EXPECT_EQ(static_cast<float>(lv), 16.0f);
    EXPECT_EQ(lv.GetCost(), 400.0f);
}

TEST(LV, without_formulas_logs_and_gives_zero) {
    engine::LogCapture log;
    Class::MCN_LV_Float t;  // members made with default fields and no value function
    EXPECT_EQ(static_cast<float>(t.max), 0.0f);
    EXPECT_EQ(t.max.GetCost(), 0.0f);
    // One error from the conversion and one from GetCost; both fall back to 0 when no function is
    // set.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST(Filter, only_and_not_lists) {
    IntFilter f;
    EXPECT_TRUE(f.Check(42));  // empty lists let everything pass
    f.only = {1, 2};
    f.not_ = {2};
    EXPECT_TRUE(f.Check(1));
    // 2 is in both lists, and the excluding list wins; 3 fails for being absent from a non-empty
    // only list.
    EXPECT_FALSE(f.Check(2));
    EXPECT_FALSE(f.Check(3));
    // Without a check function the lists are not consulted, so 3 now passes.
    f.onCheck = nullptr;
    EXPECT_TRUE(f.Check(3));
    StrFilter s;
    s.not_ = {"b"};
    EXPECT_FALSE(s.Check("b"));
}

// A container that records the calls made on it and takes or gives whatever it is asked.
class Tank : public IValueContainer<float> {
public:
    // need is the fixed answer of NeedValue, whatever amount is offered. The trace is held by
    // reference and must outlive the tank.
    Tank(std::string name, float ratio, Trace& trace, float need = 0) : name_(std::move(name)), ratio_(ratio),
        need_(need), trace_(trace) {}
    float Min() const override { return 0; }
    void SetMin(float) override {}
    float Cur() const override { return cur_; }
    void SetCur(float v) override { cur_ = v; }
    float Max() const override { return 100; }
    void SetMax(float) override {}
    float Capacity() const override { return 100; }
    float Overage() const override { return cur_ / 100; }
    float ConversionRatio() const override { return ratio_; }
    void SetConversionRatio(float v) override { ratio_ = v; }
    float NeedValue(float v) override { trace_.push_back(name_ + ".need(" + Num(v) + ")"); return need_; }
    // Accepts the full amount without clamping to Max, so the trace shows exactly what the
    // transport asked for.
    float GiveValue(float v) override { trace_.push_back(name_ + ".give(" + Num(v) + ")"); cur_ += v; return v; }
    float TakeValue(float v) override { trace_.push_back(name_ + ".take(" + Num(v) + ")"); cur_ -= v; return v; }

private:
    // Tenths keep one decimal place in the trace without float formatting: 7.5 is written as 75.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v * 10)); }  // tenths
    std::string name_;
    float ratio_, need_, cur_ = 50;
    Trace& trace_;
};

TEST(TPT, transport_asks_the_receiver_then_takes_with_loss_then_gives) {
    Trace t;
    Tank from("from", 1, t);
    Tank to("to", 2, t, 10);
    const float given = TPT::Transport(from, to, 3, 0.5f);
    // In real units the receiver is asked about 3, then 7.5 leaves the source and, with ratios 1
    // and 2, 15 reaches the receiver. The returned amount is what was given, not what was taken.
    EXPECT_EQ(t, (Trace{"to.need(30)", "from.take(75)", "to.give(150)"}));
    EXPECT_EQ(given, 15.0f);
}

TEST(TPT, zero_ratio_moves_nothing) {
    engine::LogCapture log;
    Trace t;
    Tank from("from", 0, t);
    Tank to("to", 2, t, 10);
    EXPECT_EQ(TPT::Transport(from, to, 3, 0), 0.0f);
    // The receiver is still asked first, but with a source ratio of 0 the transport stops before
    // taking or giving and logs once.
    EXPECT_EQ(t, (Trace{"to.need(30)"}));
    EXPECT_EQ(log.CountContaining("TPT.Transport"), 1u);
}

}  // namespace
