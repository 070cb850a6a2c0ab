/*
 * Checks keyed animation from a single channel up to the playback of a whole hierarchy. A CV3
 * holds a vector as curves x, y and z, together with T and T2, which carry the key times in
 * seconds and as a share of the total time mt. A CTrn groups three such channels for position,
 * angle and scale, and a CAn records one CTrn per object below a root. Its OnRunning writes the
 * pose at the head nt to the paired objects and then moves the head by speed times the frame time.
 * Channel edits must keep the five curves in step, since keys are addressed by one shared index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/tools/curves/CAn.h"

namespace Tsrn {
namespace {

using engine::Vector3;

struct Curves : ::testing::Test {
    Curves() { engine::Debug::SetStderrSink(false); }
};

TEST_F(Curves, a_fresh_channel_has_two_keys_and_the_recorded_value_everywhere) {
    const CV3 c({1, 2, 3}, 2.0f);
    EXPECT_EQ(c.length(), 2);
    EXPECT_EQ(c.T2.length(), 2);
    // Times before the first and after the last key read the end values, and the two equal keys
    // leave no bump between them.
    for (float t : {-1.0f, 0.0f, 0.7f, 2.0f, 5.0f}) EXPECT_EQ(c.Value(t), Vector3(1, 2, 3)) << t;
    EXPECT_EQ(c.Time(1), 2.0f);
    EXPECT_EQ(c.TimeT(1), 1.0f);
    const CV3 bad({0, 0, 0}, -3.0f);  // refused total time: 1
    EXPECT_EQ(bad.mt, 1.0f);
}

// The channel operations, one row each: an edit on a channel of total time 2 (keys at 0 and 2, plus one added at 1
// with value (5, 5, 5) when `withMiddle`), then what must hold.
struct EditCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    bool withMiddle;
    // May hold expectations of its own, which is how the rows check an edit's return value; check
    // then sees the channel as const.
    std::function<void(CV3&)> edit;
    std::function<void(const CV3&)> check;
};

class ChannelEdits : public Curves, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ChannelEdits, keep_the_five_curves_in_step) {
    const EditCase& c = GetParam();
    CV3 ch({0, 0, 0}, 2.0f);
    if (c.withMiddle) {
        // The new key sorts in between 0 and 2, so it gets index 1 and the last key moves on to
        // index 2.
        ASSERT_EQ(ch.AddKey(1.0f, {5, 5, 5}), 1);
    }
    c.edit(ch);
    c.check(ch);
    // Holds after every row, refused edits included: equal key counts, x at the same times as T,
    // and T2 at time / mt. The middle key at 1 of 2 s, for example, sits at 0.5 in T2.
    for (const auto* curve : {&ch.x, &ch.y, &ch.z, &ch.T2}) EXPECT_EQ(curve->length(), ch.length());
    for (int i = 0; i < ch.length(); ++i) {
        EXPECT_EQ(ch.x[i].time, ch.T[i].time);
        EXPECT_FLOAT_EQ(ch.T2[i].time, ch.T[i].time / ch.mt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChannelEdits,
    ::testing::Values(
        EditCase{"add_on_a_taken_time_changes_nothing", true,
                 [](CV3& ch) { EXPECT_EQ(ch.AddKey(1.0f, {9, 9, 9}), -1); },
                 [](const CV3& ch) {
                     EXPECT_EQ(ch.length(), 3);
                     // An int argument picks the key with that index, while a float is a time on
                     // the curve. Value(1) and Value(1.0f) are thus different questions, which
                     // matters after a key has moved.
                     EXPECT_EQ(ch.Value(1), Vector3(5, 5, 5));
                 }},
        EditCase{"idx_is_exact", false,
                 [](CV3& ch) { ch.AddKey(0.5f, {1, 1, 1}); },
                 [](const CV3& ch) {
                     EXPECT_EQ(ch.Idx(0.5f), 1);
                     // The literal is a different float from 0.5, only two representable steps
                     // above it, so a lookup with even a small tolerance would find the key.
                     EXPECT_EQ(ch.Idx(0.5000001f), -1);
                 }},
        EditCase{"upd_mt_locked_keeps_the_normalised_place", true, [](CV3& ch) { ch.UpdMt(4.0f, true); },
                 [](const CV3& ch) {
                     // The key stays at half of the total: 1 of 2 s becomes 2 of 4 s, and its
                     // value goes with it.
                     EXPECT_EQ(ch.Time(1), 2.0f);
                     EXPECT_EQ(ch.Time(2), 4.0f);
                     EXPECT_EQ(ch.mt, 4.0f);
                     EXPECT_EQ(ch.Value(2.0f), Vector3(5, 5, 5));
                 }},
        EditCase{"upd_mt_unlocked_keeps_the_time", true, [](CV3& ch) { ch.UpdMt(4.0f, false); },
                 [](const CV3& ch) {
                     EXPECT_EQ(ch.Time(1), 1.0f);
                     // The time of 1 s stays, so its share drops from 1 / 2 to 1 / 4.
                     EXPECT_EQ(ch.TimeT(1), 0.25f);
                 }},
        EditCase{"upd_mt_refuses_zero", true, [](CV3& ch) { ch.UpdMt(0.0f, true); },
                 [](const CV3& ch) { EXPECT_EQ(ch.mt, 2.0f); }},
        EditCase{"mov_key_d_moves_later_with_flat_tangents", true,
                 [](CV3& ch) { EXPECT_EQ(ch.MovKeyD(1, 0.5f), 1); },
                 [](const CV3& ch) {
                     EXPECT_EQ(ch.Time(1), 1.5f);
                     // 1 + 0.5 = 1.5 s, and 1.5 / 2 = 0.75. Time and share move together, while
                     // the value stays 5.
                     EXPECT_EQ(ch.TimeT(1), 0.75f);
                     EXPECT_EQ(ch.x[1].value, 5.0f);
                     EXPECT_EQ(ch.x[1].inTangent, 0.0f);
                     EXPECT_EQ(ch.x[1].outTangent, 0.0f);
                 }},
        EditCase{"mov_key_past_a_neighbour_resorts", true,
                 [](CV3& ch) { EXPECT_EQ(ch.MovKey(0, 1.5f), 1); },
                 [](const CV3& ch) {
                     // Key 0 has jumped over the key at 1, so the order is now 1, 1.5, 2. MovKey
                     // returns the new index 1, and an index kept from before the move would point
                     // at another key.
                     EXPECT_EQ(ch.Time(0), 1.0f);
                     EXPECT_EQ(ch.Value(1), Vector3(0, 0, 0));
                 }},
        EditCase{"del_key_and_an_index_outside", true,
                 [](CV3& ch) {
                     // Only the first call removes a key; index 7 is ignored, and MovKey reports
                     // an index outside with -1.
                     ch.DelKey(1);
                     ch.DelKey(7);
                     EXPECT_EQ(ch.MovKey(9, 1.0f), -1);
                 },
                 [](const CV3& ch) { EXPECT_EQ(ch.length(), 2); }},
        EditCase{"add_key_m_keeps_the_shape", true, [](CV3& ch) { EXPECT_GE(ch.AddKeyM(0.5f), 0); },
                 [](const CV3& ch) { EXPECT_EQ(ch.length(), 4); }},
        EditCase{"a_key_that_is_no_number_is_refused", false,
                 [](CV3& ch) { EXPECT_EQ(ch.AddKey(NAN, {1, 1, 1}), -1); },
                 [](const CV3& ch) { EXPECT_EQ(ch.length(), 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Curves, limit_ang_unwraps_successive_keys) {
    struct Row {
        float a, b, wantB;
    };
    // The second angle is shifted by whole turns into the range from a - 180 up to, but not
    // including, a + 180. So -170 after 170 becomes 190, and 180 after -180 becomes -180, because
    // a difference of 360 is a full turn.
    for (const Row row : {Row{170, -170, 190}, Row{-180, 180, -180}, Row{10, 20, 20}, Row{0, 725, 5},
                          Row{0, 1e30f, 0}}) {
        engine::testing::HeadlessHost host;
        auto* o = engine::GameObject::Create("o");
        CTrn trn(*o->transform(), 1.0f);
        // Channel 1 is the angle; 0 is the position and 2 the scale.
        trn.cV3[1].UpdKey(0, {row.a, 0, 0});
        trn.cV3[1].UpdKey(1, {row.b, 0, 0});
        trn.LimitAng();
        EXPECT_EQ(trn.cV3[1].Value(0).x, row.a);
        const float b = trn.cV3[1].Value(1).x;
        EXPECT_GE(b - row.a, -180.0f);
        EXPECT_LT(b - row.a, 180.0f);
        // At 1e30 neighbouring floats lie far more than 360 apart, so the remainder has no
        // meaningful value and only the range is checked.
        if (std::abs(row.b) < 1e6f) {
            EXPECT_FLOAT_EQ(b, row.wantB) << row.a << " " << row.b;
        }
    }
}

TEST_F(Curves, insert_cv3_adds_the_other_channels_keys_at_the_offset_and_keeps_its_own) {
    CV3 a({0, 0, 0}, 2.0f);
    CV3 b({7, 7, 7}, 1.0f);
    b.AddKey(0.5f, {8, 8, 8});
    // Keys at 0, 2, 2.5 and 3 result, and the total time grows from 2 to 3. The shares of a's own
    // keys must be worked out again: its key at 2 moves from 1 to 2 / 3.
    a.InsertCV3(2.0f, b);  // b's keys at 2 (taken: a's kept), 2.5, 3
    EXPECT_EQ(a.mt, 3.0f);
    ASSERT_EQ(a.length(), 4);
    EXPECT_EQ(a.Value(2), Vector3(8, 8, 8));
    EXPECT_EQ(a.Time(3), 3.0f);
    EXPECT_EQ(a.Value(1), Vector3(0, 0, 0));  // a's own key at 2
    for (int i = 0; i < a.length(); ++i) EXPECT_FLOAT_EQ(a.TimeT(i), a.Time(i) / 3.0f) << i;
}

// A three-level hierarchy recorded, keyed and played in frames that land on the key times.
struct Playback : Curves {
    Playback() {
        root = engine::GameObject::Create("root");
        arm = Child(*root, "arm", {1, 0, 0});
        hand = Child(*arm, "hand", {0, 1, 0});
        finger = Child(*hand, "finger", {0, 0, 1});
    }
    static engine::GameObject* Child(engine::GameObject& parent, const char* name, Vector3 at) {
        auto* o = engine::GameObject::Create(name);
        // False keeps the local values when the parent is set; the local position is written right
        // after it.
        o->transform()->SetParent(parent.transform(), false);
        o->transform()->SetLocalPosition(at);
        return o;
    }
    engine::testing::HeadlessHost host{{.frameSeconds = 0.25}};
    engine::GameObject *root, *arm, *hand, *finger;
};

TEST_F(Playback, a_recorded_hierarchy_plays_its_keys_and_the_curves_between) {
    CAn an(*root);
    ASSERT_EQ(an.trnCount(), 4);
    EXPECT_EQ(an.trns[0].name, "root");
    // The root has a track but no entry in childs, so childs[i] belongs to trns[i + 1]: finger is
    // childs[2] and trns[3].
    ASSERT_EQ(an.childs.size(), 3u);
    EXPECT_EQ(an.childs[2].Get(), finger);
    CTrn& handTrack = an.trns[2];
    handTrack.cV3[0].AddKey(0.5f, {0, 3, 0});
    handTrack.cV3[1].AddKey(0.5f, {0, 90, 0});
    handTrack.cV3[2].AddKey(0.5f, {2, 2, 2});
    // Added at 0.25 and then moved to 0.75, so the key ends up with flat tangents. Expected values
    // between keys are read from the channel itself, so these rows test the writing to the objects
    // and not the curve's shape.
    an.trns[3].cV3[0].AddKey(0.25f, {0, 0, 4});
    an.trns[3].cV3[0].MovKey(1, 0.75f);  // moved keys are flat
    const struct {
        float t;
        Vector3 handPos, handAng, handScale, fingerPos;
    } expected[] = {{0.0f, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 1}},
                    {0.5f, {0, 3, 0}, {0, 90, 0}, {2, 2, 2}, an.trns[3].cV3[0].Value(0.5f)},
                    {0.75f, handTrack.cV3[0].Value(0.75f), handTrack.cV3[1].Value(0.75f),
                     handTrack.cV3[2].Value(0.75f), {0, 0, 4}}};
    for (const auto& row : expected) {
        // Set anew for each row, because OnRunning leaves the head further on than the time it has
        // just shown.
        an.nt = row.t;
        host.StepFrame();  // inside a frame: the head then moves on by the frame time
        an.OnRunning();
        const auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-5f; };
        EXPECT_TRUE(near(hand->transform()->localPosition(), row.handPos)) << row.t;
        EXPECT_TRUE(near(hand->transform()->localEulerAngles(), row.handAng)) << row.t;
        EXPECT_TRUE(near(hand->transform()->localScale(), row.handScale)) << row.t;
        EXPECT_TRUE(near(finger->transform()->localPosition(), row.fingerPos)) << row.t;
        EXPECT_TRUE(near(arm->transform()->localPosition(), {1, 0, 0})) << row.t;
    }
    EXPECT_GT(handTrack.cV3[0].Value(0.25f).y, 1.0f);  // between the keys: on the curve
    EXPECT_LT(handTrack.cV3[0].Value(0.25f).y, 3.0f);
}

// OnRunning runs outside the host's frames here, where the frame time is that of the last frame (0.25 s).
TEST_F(Playback, the_head_wraps_backwards_without_carrying_the_overshoot) {
    host.StepFrame();
    CAn an(*root);
    an.speed = -1.0f;
    an.loop = true;
    // The step back is 0.25 s, so the head would reach -0.24. It wraps to mt exactly, not to mt -
    // 0.24, and the pose written is still the one at 0.01.
    an.nt = 0.01f;
    an.trns[1].cV3[0].AddKey(0.01f, {9, 9, 9});
    an.OnRunning();
    EXPECT_EQ(arm->transform()->localPosition(), Vector3(9, 9, 9));
    EXPECT_EQ(an.nt, an.mt);
    // Without the loop a further 0.25 s forward is cut off at mt.
    an.loop = false;
    an.speed = 1.0f;
    an.OnRunning();
    EXPECT_EQ(an.nt, an.mt);  // stopped at the end
}

TEST_F(Playback, a_broken_channel_and_a_copy_before_load_child_play_nothing) {
    host.StepFrame();
    CAn an(*root);
    an.trns[1].cV3[0].UpdKey(0, {5, 5, 5});
    // A broken channel is skipped, so the arm keeps its recorded place although key 0 now says (5,
    // 5, 5).
    an.trns[1].cV3[0].brk = true;
    an.OnRunning();
    EXPECT_EQ(arm->transform()->localPosition(), Vector3(1, 0, 0));
    an.trns[1].cV3[0].brk = false;
    CAn copy(an);
    // The copy takes over the tracks and idx but not the paired objects, so it moves nothing until
    // LoadChild has found them.
    EXPECT_TRUE(copy.childs.empty());
    EXPECT_EQ(copy.idx.size(), 4u);
    copy.OnRunning();
    EXPECT_EQ(arm->transform()->localPosition(), Vector3(1, 0, 0));
    copy.LoadChild(*root);
    copy.LoadChild(*root);  // twice pairs the same
    ASSERT_EQ(copy.childs.size(), 3u);
    // Back to key 0, where the edited position is stored, as the earlier OnRunning may have moved
    // the head.
    copy.nt = 0.0f;
    copy.OnRunning();
    EXPECT_EQ(arm->transform()->localPosition(), Vector3(5, 5, 5));
    engine::Object::Destroy(hand);
    // Lets the destruction take effect before the copy, which still has its three entries, plays
    // again.
    host.StepFrame();
    copy.OnRunning();  // a missing pair is skipped
}

TEST_F(Curves, an_m_reset_keeps_the_stored_animations) {
    engine::testing::HeadlessHost host;
    auto* m = engine::GameObject::Create("tool")->AddComponent<AnM>();
    m->ply = true;
    m->trn = 3;
    m->info = "x";
    m->an = std::make_shared<CAn>();
    // One stored animation, the only thing set here that ReSet must leave alone; the working
    // animation an is dropped.
    m->ans.emplace_back();
    m->ReSet();
    EXPECT_FALSE(m->ply);
    EXPECT_EQ(m->trn, 0);
    EXPECT_TRUE(m->info.empty());
    EXPECT_EQ(m->an, nullptr);
    EXPECT_EQ(m->ans.size(), 1u);
    EXPECT_EQ(m->cV3Name, (std::vector<std::string>{"Pos", "Ang", "Scn"}));
}

}  // namespace
}  // namespace Tsrn
