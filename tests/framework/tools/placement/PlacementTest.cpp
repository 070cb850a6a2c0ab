/*
 * Covers the tools that lay out objects in a scene: a recorder that drops linked waypoints as it
 * moves, one that links child points in order, one that stretches connectors between nodes, and
 * one that scatters copies. The recorder is driven by key taps and stepped frames, since it
 * samples its own position over time. The others do their work inside a single Work call, so their
 * results are read straight after it.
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
#include "framework/tools/placement/InsLinkPoint.h"
#include "framework/tools/placement/PlacementTools.h"

namespace Tsrn {
namespace {

using engine::Vector3;

struct Placement : ::testing::Test {
    Placement() {
        engine::Debug::SetStderrSink(false);
        Num::Seed(7);
    }
    engine::testing::HeadlessHost host{{.frameSeconds = 0.02}};
};

// A recorder moving 0.1 per physics step along x, with a waypoint template.
struct Recorder : Placement {
    // The tool gets the template's TransformPoint, not its object; each waypoint it drops is a
    // copy of that.
    Recorder() {
        tplObj = engine::GameObject::Create("chk");
        tplObj->AddComponent<TransformPoint>();
        rec = engine::GameObject::Create("recorder")->AddComponent<InsLinkPoint>();
        rec->chk = tplObj->GetComponent<TransformPoint>();
        rec->dDist = 2.0f;
    }
    // The move comes before the frame, so each step sees the new position.
    void MoveFrames(int frames, Vector3 step) {
        for (int k = 0; k < frames; ++k) {
            rec->transform()->SetPosition(rec->transform()->position() + step);
            host.StepFrame();
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : rec->parent->children()) out.push_back(c->name());
        return out;
    }
    engine::GameObject* tplObj = nullptr;
    InsLinkPoint* rec = nullptr;
};

// Fifty moves of 0.1 cover 5 units. The first waypoint falls at the start and further ones about
// every 2 units, which gives 1 + 2 = 3. The unit left over keeps rounding in the summed steps from
// changing the count.
TEST_F(Recorder, five_units_in_a_line_with_d_dist_2_drop_three_waypoints_under_chk_3) {
    host.input().TapKey(engine::KeyCode::F);
    host.StepFrame();
    ASSERT_TRUE(static_cast<bool>(*rec->work));
    MoveFrames(50, {0.1f, 0, 0});
    EXPECT_EQ(Names(), (std::vector<std::string>{"p 0", "p 1", "p 2"}));
    // The holder's name carries the number of waypoints dropped so far.
    EXPECT_EQ(rec->parent->name(), "chk(3)");
    auto* p0 = rec->allPoint[0].Get();
    auto* p1 = rec->allPoint[1].Get();
    ASSERT_EQ(p0->link.nxtPoint.size(), 1u);
    EXPECT_EQ(p0->link.nxtPoint[0].point.Get(), p1);
    EXPECT_EQ(p1->link.prePoint[0].point.Get(), p0);
    EXPECT_EQ(p1->link.point.Get(), p1);  // a copy's record names the copy
    host.input().TapKey(engine::KeyCode::G);
    host.StepFrame();
    EXPECT_FALSE(static_cast<bool>(*rec->work));
    // Stopping empties the list but leaves the waypoints alive, which is why p0 can still be read
    // here.
    EXPECT_TRUE(rec->allPoint.empty());
    // the loop closed: the newest back to the first
    EXPECT_EQ(p0->link.prePoint.size(), 1u);
}

// Closing a loop with one waypoint would link it to itself, so it must stay unlinked. With two,
// the closing link makes each both the next and the previous of the other.
TEST_F(Recorder, stopping_after_one_waypoint_leaves_it_unlinked_and_after_two_links_them_both_ways) {
    host.input().TapKey(engine::KeyCode::F);
    host.StepFrame();
    // The reference is taken before G is tapped, because stopping clears allPoint.
    const engine::Ref<TransformPoint> only = rec->allPoint.at(0);
    host.input().TapKey(engine::KeyCode::G);
    host.StepFrame();
    EXPECT_TRUE(only->link.nxtPoint.empty());
    EXPECT_TRUE(only->link.prePoint.empty());
    EXPECT_EQ(only->link.getNxt(), nullptr);

    host.input().TapKey(engine::KeyCode::F);
    host.StepFrame();
    // 25 x 0.1 = 2.5 units, enough for one waypoint after the first and too short for another.
    MoveFrames(25, {0.1f, 0, 0});
    ASSERT_EQ(rec->allPoint.size(), 2u);
    const engine::Ref<TransformPoint> a = rec->allPoint[0];
    const engine::Ref<TransformPoint> b = rec->allPoint[1];
    host.input().TapKey(engine::KeyCode::G);
    host.StepFrame();
    EXPECT_EQ(a->link.getNxt()->point.Get(), b.Get());
    EXPECT_EQ(b->link.nxtPoint.at(0).point.Get(), a.Get());
    EXPECT_EQ(a->link.prePoint.at(0).point.Get(), b.Get());
    EXPECT_EQ(b->link.prePoint.at(0).point.Get(), a.Get());
}

// With dDist at 2 the limit is 1 unit from the first waypoint, so 1.2 fails and 0.8 passes. The
// heading test compares the last recorded segment with the first.
TEST_F(Recorder, is_conected_needs_the_start_within_half_d_dist_and_the_same_heading) {
    // Waypoints are spawned directly here, without the F key, so the test supplies the parent
    // itself.
    rec->parent = engine::GameObject::Create("holder");
    const auto record = [&](std::vector<Vector3> points) {
        rec->allPoint.clear();
        for (const Vector3 at : points) {
            rec->insPos = at;
            rec->Spawn();
        }
    };
    record({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});  // the last segment heads as the first
    rec->insPos = {1.2f, 0, 0};                // 0.6 x dDist from the first
    EXPECT_FALSE(rec->isConected());
    rec->insPos = {0.8f, 0, 0};  // 0.4 x dDist
    EXPECT_TRUE(rec->isConected());
    // The last segment is still 2 units long but turned by 0.6 radians, so only the heading can
    // cause the refusal.
    record({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4 + 2 * std::cos(0.6f), 2 * std::sin(0.6f), 0}});  // 34 degrees off
    rec->insPos = {0.8f, 0, 0};
    EXPECT_FALSE(rec->isConected());
    // The position is only 0.1 from the start, so distance cannot be the reason for this refusal.
    record({{0, 0, 0}, {2, 0, 0}});  // two are not enough
    rec->insPos = {0.1f, 0, 0};
    EXPECT_FALSE(rec->isConected());
}

// The last child wraps round to the first, so the route forms a loop. A first entry counts as live
// only while its target exists.
TEST_F(Placement, conect_link_points_links_each_to_the_next_and_leaves_a_live_first_entry_alone) {
    auto* root = engine::GameObject::Create("route");
    auto* tool = root->AddComponent<ConectLinkPoints>();
    std::vector<TransformPoint*> pts;
    for (const char* name : {"1", "2", "3"}) {
        auto* o = engine::GameObject::Create(name);
        o->transform()->SetParent(root->transform(), false);
        pts.push_back(o->AddComponent<TransformPoint>());
    }
    pts[1]->link.nxtPoint.push_back(LinkPointTransform::To(pts[0]));  // a live entry stays
    tool->Work();
    EXPECT_EQ(pts[0]->link.nxtPoint.at(0).point.Get(), pts[1]);
    EXPECT_EQ(pts[1]->link.nxtPoint.at(0).point.Get(), pts[0]);
    EXPECT_EQ(pts[2]->link.nxtPoint.at(0).point.Get(), pts[0]);
    // Destroyed at once, so the next Work already sees the dead entry. The raw pointer pts[0] must
    // not be used after this.
    engine::Object::DestroyImmediate(pts[0]->gameObject());
    tool->Work();  // 2's first entry died: it points at the next one now
    EXPECT_EQ(pts[1]->link.nxtPoint.at(0).point.Get(), pts[2]);
}

// Each connector sits at the midpoint and its z scale is the distance: (3, 4, 0) gives midpoint
// (1.5, 2, 0) and length 5. The x and y scales come from the unit object. A node at the same place
// has no direction to point along and gets none.
TEST_F(Placement, obj_conect_makes_one_centred_connector_per_next_node) {
    auto* unit = engine::GameObject::Create("unit");
    unit->transform()->SetLocalScale({0.5f, 0.25f, 1.0f});
    auto* node = engine::GameObject::Create("node")->AddComponent<ObjConect>();
    node->l = unit;
    auto* n1 = engine::GameObject::Create("n1");
    n1->transform()->SetPosition({0, 0, 4});
    auto* n2 = engine::GameObject::Create("n2");
    n2->transform()->SetPosition({3, 4, 0});
    auto* same = engine::GameObject::Create("same");  // at this node: no connector
    node->nxt = {n1, n2, same};
    // Counted after the test's own objects are made, so the indices from here on belong to the new
    // connectors, in the order of nxt.
    const std::size_t before = engine::World::Current().roots().size();
    node->Work();
    EXPECT_EQ(engine::World::Current().roots().size(), before + 2);
    const auto check = [](engine::GameObject* c, Vector3 mid, Vector3 toward, float length) {
        EXPECT_LT((c->transform()->position() - mid).magnitude(), 1e-5f);
        EXPECT_NEAR(c->transform()->localScale().z, length, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(c->transform()->forward(), toward.normalized()), 1.0f, 1e-5f);
    };
    const auto& roots = engine::World::Current().roots();
    check(roots[before].get(), {0, 0, 2}, {0, 0, 4}, 4.0f);
    check(roots[before + 1].get(), {1.5f, 2, 0}, {3, 4, 0}, 5.0f);
    EXPECT_EQ(node->d.Get(), roots[before + 1].get());
    EXPECT_EQ(node->s, Vector3(0.5f, 0.25f, 5.0f));
}

struct Scatter : Placement {
    Scatter() {
        tool = engine::GameObject::Create("scatter")->AddComponent<RandomInsObj>();
        auto* tpl = engine::GameObject::Create("rock");
        tool->ins = {tpl};
    }
    RandomInsObj* tool = nullptr;
};

// Equal bounds of 2.5 leave no chance in the draw, so the result is 3 on each run. Positions
// include the lower corner and exclude the upper one.
TEST_F(Scatter, the_count_rounds_up_and_an_empty_range_makes_none) {
    tool->p = true;
    tool->p1 = {-1, 0, -1};
    tool->p2 = {1, 0, 1};
    tool->Count = {2.5f, 2.5f};
    tool->Work();
    ASSERT_EQ(tool->gameObject()->children().size(), 3u);
    for (const auto& c : tool->gameObject()->children()) {
        const Vector3 at = c->transform()->localPosition();
        EXPECT_GE(at.x, -1.0f);
        EXPECT_LT(at.x, 1.0f);
    }
    tool->Delete();
    // Delete takes effect without a frame being stepped.
    EXPECT_TRUE(tool->gameObject()->children().empty());
    tool->Count = {0, 0};
    tool->Work();
    EXPECT_TRUE(tool->gameObject()->children().empty());
}

// The tool's box reaches from y 3 to y 7. The floor is 1 thick and centred at 3.5, so its top at 4
// lies inside that range and is where the copy lands.
TEST_F(Scatter, a_cast_lands_on_a_floor_and_a_miss_places_nothing) {
    tool->box = true;
    tool->cast = true;
    tool->transform()->SetPosition({0, 5, 0});
    tool->gameObject()->AddComponent<engine::BoxCollider>()->size = {2, 4, 2};
    tool->gameObject()->GetComponent<engine::BoxCollider>()->isTrigger = true;
    tool->Count = {1, 1};
    tool->Work();
    EXPECT_TRUE(tool->gameObject()->children().empty());  // nothing below within the box
    auto* floor = engine::GameObject::Create("floor");
    floor->transform()->SetPosition({0, 3.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
    host.StepFrame();
    tool->Work();
    ASSERT_EQ(tool->gameObject()->children().size(), 1u);
    EXPECT_NEAR(tool->gameObject()->children()[0]->transform()->position().y, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace Tsrn
