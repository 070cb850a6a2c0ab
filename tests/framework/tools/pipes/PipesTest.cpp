/*
 * Drives the pipe tool through its three jobs: scattering pieces in a box, linking open ends step
 * by step, and choosing a joint's roll. A linking test lists pieces in alPs, calls CntReset to
 * start from a clean state, then calls RanCnt once per step and reads the connectors in cnts and
 * the links kept on each piece. The random draws are seeded, and recorded log lines serve as
 * evidence of the branch taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/random/Num.h"
#include "framework/tools/pipes/PipeIns.h"

namespace Tsrn {
namespace {

using engine::Vector3;

// Pieces with two ends (end 0 at +z facing +z, end 1 at -z facing -z), a joint whose end 0 is at its origin facing
// -z and whose end 1 sits at -y facing -y, and a unit connector; the log is recorded.
struct Pipes : ::testing::Test {
    // The templates and the tool are built here, but alPs stays empty, so each test decides which
    // pieces can be linked.
    Pipes() {
        engine::Debug::SetStderrSink(false);
        Num::Seed(11);
        log = engine::Debug::Subscribe([this](const engine::LogMessage& m) { lines.push_back(m.text); });
        piece = MakePiece("piece", {{{0, 0, 0.5f}, {0, 0, 0}}, {{0, 0, -0.5f}, {0, 180, 0}}});
        joint = MakePiece("joint", {{{0, 0, 0}, {0, 180, 0}}, {{0, -0.5f, 0}, {90, 0, 0}}});
        connector = engine::GameObject::Create("connector");
        tool = engine::GameObject::Create("tool")->AddComponent<PipeIns>();
        tool->pipe1 = connector;
        tool->ps = {joint, piece, piece};
    }
    struct End {
        Vector3 at;
        Vector3 euler;
    };
    // FitEnds runs after the loop because it has to see the full list of ends; the tests later
    // index the link lists by end number.
    static Pipe* MakePiece(const char* name, std::vector<End> ends) {
        auto* o = engine::GameObject::Create(name);
        auto* pipe = o->AddComponent<Pipe>();
        for (std::size_t e = 0; e < ends.size(); ++e) {
            auto* end = engine::GameObject::Create("e" + std::to_string(e));
            end->transform()->SetParent(o->transform(), false);
            end->transform()->SetLocalPosition(ends[e].at);
            end->transform()->SetLocalEulerAngles(ends[e].euler);
            pipe->childPnts.emplace_back(end);
        }
        pipe->FitEnds();
        return pipe;
    }
    // A copy of the piece template at a pose, listed as scattered.
    Pipe* Place(Vector3 at, Vector3 euler) {
        Pipe* p = MakePiece("placed", {{{0, 0, 0.5f}, {0, 0, 0}}, {{0, 0, -0.5f}, {0, 180, 0}}});
        p->transform()->SetPosition(at);
        p->transform()->SetEulerAngles(euler);
        // Only listed pieces are candidates for linking. The templates also exist in the world,
        // yet a test with a single placed piece finds no partner.
        tool->alPs.emplace_back(p);
        return p;
    }
    // Matches a whole line, so a longer message that merely contains the word does not count.
    bool Logged(const std::string& word) const {
        for (const auto& l : lines) {
            if (l == word) return true;
        }
        return false;
    }

    engine::testing::HeadlessHost host;
    engine::LogSubscription log;
    std::vector<std::string> lines;
    Pipe* piece = nullptr;
    Pipe* joint = nullptr;
    engine::GameObject* connector = nullptr;
    PipeIns* tool = nullptr;
};

// The open ends lie at z 0.5 and z 9.5, so one connector of length 9.5 - 0.5 = 9 closes the gap
// and no joint is needed. Both pieces then record each other, the starting piece holds the
// connector in lnkTos and the goal piece holds it in lnkBys.
TEST_F(Pipes, two_ends_facing_head_on_in_the_window_dock_at_once) {
    Pipe* a = Place({0, 0, 0}, {0, 0, 0});
    Pipe* b = Place({0, 0, 10}, {0, 180, 0});  // its end 0 at z 9.5 facing -z
    tool->CntReset();
    tool->RanCnt();
    ASSERT_EQ(tool->cnts.size(), 1u);
    EXPECT_TRUE(Logged("对接"));
    EXPECT_EQ(a->LnkPs[0].Get(), b);
    EXPECT_EQ(b->LnkPs[0].Get(), a);
    engine::GameObject* c = tool->cnts[0].Get();
    // The connector's origin sits at the starting end, not halfway, so its z scale alone carries
    // it to the goal.
    EXPECT_LT((c->transform()->position() - Vector3(0, 0, 0.5f)).magnitude(), 1e-4f);
    EXPECT_NEAR(c->transform()->localScale().z, 9.0f, 1e-4f);  // stretched to the goal end
    EXPECT_EQ(a->lnkTos[0].Get(), c);
    EXPECT_EQ(b->lnkBys[0].Get(), c);

    // the next step starts a new chain: from a's free end 1 toward b's free end 1
    tool->RanCnt();
    // Both ends 0 are taken by now, which leaves a's end 1 at z -0.5 as the place where the new
    // chain starts.
    ASSERT_GE(tool->cnts.size(), 2u);
    EXPECT_LT((tool->cnts[1]->transform()->position() - Vector3(0, 0, -0.5f)).magnitude(), 1e-4f);
}

// An approach straight ahead gives p.z - 1.5; off centre by 0.5, or closer than 3, a whole 6 to 9.
TEST_F(Pipes, the_connector_length_follows_the_approach_point) {
    // One row per kind of approach; whole tells whether the length is drawn as a whole number or
    // follows from the distance.
    struct Row {
        const char* name;
        Vector3 goalAt;
        Vector3 goalEuler;
        bool whole;
    };
    for (const Row row : {Row{"straight", {0, 0, 20}, {0, 0, 0}, false}, Row{"off_centre", {0.5f, 0, 20}, {0, 0, 0}, true},
                          Row{"close", {10, 0, 2.5f}, {0, 90, 0}, true}}) {
        // Pieces of the earlier row stay in the world, but once unlisted they can no longer be
        // chosen as a goal.
        tool->alPs.clear();
        Place({0, 0, 0}, {0, 0, 0});
        Place(row.goalAt - Vector3(0, 0, 0.5f), row.goalEuler);
        // Stepping back 0.5 along z puts end 0 at goalAt only for an unturned piece. The turned
        // one has its ends along x, so goalAt is used as its centre instead.
        if (row.goalEuler.y != 0) tool->alPs.back()->transform()->SetPosition(row.goalAt);
        tool->CntReset();
        tool->RanCnt();
        ASSERT_GE(tool->cnts.size(), 1u) << row.name;
        const float length = tool->cnts[0]->transform()->localScale().z;
        if (row.whole) {
            EXPECT_EQ(length, std::floor(length)) << row.name;
            EXPECT_GE(length, 6.0f) << row.name;
            EXPECT_LE(length, 9.0f) << row.name;
        } else {
            const float pz = tool->t2Pos.z - 0.5f;  // the approach point from the open end at z 0.5
            EXPECT_NEAR(length, pz - 1.5f, 1e-3f) << row.name;
        }
        ASSERT_EQ(tool->cnts.size(), 2u) << row.name;  // and its joint at the far end
        // The recorded lines are not cleared between rows, so this covers the rows run so far.
        EXPECT_FALSE(Logged("对接"));
    }
}

// The lone piece has two free ends, and they must not be joined to each other. The failed step
// also has to clear ing, or growth would go on without a goal.
TEST_F(Pipes, with_no_partner_left_the_step_makes_nothing_and_growing_ends) {
    Place({0, 0, 0}, {0, 0, 0});
    tool->ing = true;
    tool->CntReset();
    tool->RanCnt();
    EXPECT_TRUE(tool->cnts.empty());
    EXPECT_FALSE(tool->ing);
}

TEST_F(Pipes, ran_ins_places_pieces_at_whole_points_of_the_box) {
    auto* box = tool->gameObject()->AddComponent<engine::BoxCollider>();
    box->size = {3, 2, 5};
    // Equal bounds fix the count at 40 per call. The calls add to the list instead of replacing
    // it, so five seeds give 5 x 40 = 200 pieces.
    tool->Count = {40, 40};
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Num::Seed(seed);
        tool->RanIns();
    }
    ASSERT_EQ(tool->alPs.size(), 200u);
    for (const auto& ref : tool->alPs) {
        const Vector3 at = ref->transform()->localPosition();
        EXPECT_EQ(at.x, std::round(at.x));
        EXPECT_EQ(at.y, std::round(at.y));
        EXPECT_EQ(at.z, std::round(at.z));
        // The limits are the whole numbers within half the box size: 3 / 2 = 1.5 allows -1 to 1, 2
        // / 2 = 1 allows -1 to 1, and 5 / 2 = 2.5 allows -2 to 2.
        EXPECT_LE(std::abs(at.x), 1.0f);
        EXPECT_LE(std::abs(at.y), 1.0f);
        EXPECT_LE(std::abs(at.z), 2.0f);
        EXPECT_EQ(ref->lnkBys.size(), ref->childPnts.size());
    }
    tool->Delete();
    EXPECT_TRUE(tool->alPs.empty());
    EXPECT_TRUE(tool->gameObject()->children().empty());
}

// The two causes are tested in turn: first good templates with no box, then a box with a template
// list that has entries, all of them null.
TEST_F(Pipes, ran_ins_without_a_box_or_a_template_places_nothing) {
    tool->Count = {3, 3};
    tool->RanIns();
    EXPECT_TRUE(tool->alPs.empty());
    tool->gameObject()->AddComponent<engine::BoxCollider>();
    tool->ps = {nullptr, nullptr, nullptr};
    tool->RanIns();
    EXPECT_TRUE(tool->alPs.empty());
}

// One point per rule of Pipe2Ang: the roll about the joint's own z, and the word.
struct RollCase {
    float x, y;
    float roll;  // degrees; NAN: takes the parent's angles (unchanged here)
    const char* word;
};

class Pipe2AngRules : public Pipes, public ::testing::WithParamInterface<RollCase> {};

TEST_P(Pipe2AngRules, roll_and_log_their_word) {
    const RollCase& c = GetParam();
    // The same transform is passed as joint and as parent, so taking the parent's angles leaves it
    // unturned. That is why a NAN roll is compared with 0 below.
    auto* o = engine::GameObject::Create("j");
    lines.clear();
    const std::string word = Pipe::Pipe2Ang(*o->transform(), *o->transform(), {c.x, c.y, 5});
    EXPECT_EQ(word, c.word);
    if (*c.word != 0) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.word);
    } else {
        EXPECT_TRUE(lines.empty());
    }
    const float roll = std::isnan(c.roll) ? 0.0f : c.roll;
    const engine::Quaternion want = engine::Quaternion::AngleAxis(roll, {0, 0, 1});
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(o->transform()->rotation(), want)), 1.0f, 1e-5f);
}

// With both offsets clearly off zero, the smaller one sets the roll: (1, 2) and (1, 5) give -90
// through x, while (2, 1) and (5, 1) give 0 through y. With y at 0, x alone decides: 5 gives 90
// and -5 gives -90. Offsets as small as 0.1 count as none. The last case feeds NaN, for which
// ordered comparisons are false, and expects no turn.
INSTANTIATE_TEST_SUITE_P(Rules, Pipe2AngRules,
                         ::testing::Values(RollCase{0.1f, -0.1f, 0, "无"}, RollCase{1, 2, -90, "反左"},
                                           RollCase{-1, 2, 90, "反右"}, RollCase{2, 1, 0, "反下"},
                                           RollCase{2, -1, 180, "反上"}, RollCase{5, -1, 180, "反上"},
                                           RollCase{5, 1, 0, "反下"}, RollCase{-1, 5, 90, "反右"},
                                           RollCase{1, 5, -90, "反左"}, RollCase{-5, 0, -90, "左"},
                                           RollCase{5, 0, 90, "右"}, RollCase{0, -5, NAN, "下"},
                                           RollCase{0, 5, 180, "上"}, RollCase{NAN, NAN, 0, ""}));

TEST_F(Pipes, cnt_reset_forgets_every_link_and_connector) {
    Pipe* a = Place({0, 0, 0}, {0, 0, 0});
    Place({0, 0, 10}, {0, 180, 0});
    tool->CntReset();
    tool->RanCnt();
    // A separate reference is kept so that the old holder can still be checked after the reset.
    const engine::Ref<engine::GameObject> holder = tool->cntsParent;
    ASSERT_TRUE(holder);
    tool->CntReset();
    // No frame is stepped in between, so the reset must destroy the holder at once, not at the end
    // of a frame.
    EXPECT_FALSE(holder);
    EXPECT_TRUE(tool->cnts.empty());
    EXPECT_FALSE(a->LnkPs[0]);
    EXPECT_FALSE(a->lnkTos[0]);
    EXPECT_EQ(tool->j, 1);
}

}  // namespace
}  // namespace Tsrn
