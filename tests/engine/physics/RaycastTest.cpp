/*
 * Covers layer names and masks, then what a ray hits: which layers and triggers it sees, how it
 * treats a collider it starts in or on, and where it meets each shape. RaycastTest lines up four
 * boxes along +z for the mask and ordering tests, while the remaining ray tests create their own
 * targets on the plain fixture. Tables of rows drive most checks, and expected distances follow
 * from a shape's centre minus its half-size along the ray.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

// ---- layer names ----

TEST(LayerMaskTest, built_in_names_map_both_ways_and_unknown_names_give_minus_one) {
    struct Row {
        const char* name;
        int layer;
    };
    const Row rows[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
                        {"Nope", -1},   {"", -1}};
    for (const Row& r : rows) {
        EXPECT_EQ(LayerMask::NameToLayer(r.name), r.layer) << r.name;
        // Unknown names have no layer to map back from; -1 as an input is checked on its own
        // below.
        if (r.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(r.layer), r.name);
        }
    }
    // Layer 3 is in range but has no name, while 32 and -1 lie outside 0 to 31. All three give an
    // empty string.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // The unknown name adds no bit, so the mask is 1 + 16 = 17.
    EXPECT_EQ(LayerMask::GetMask("Default", "Water", "Nope"), (1 << 0) | (1 << 4));
}

TEST(LayerMaskTest, user_layers_can_be_named_but_built_in_ones_cannot) {
    Debug::SetStderrSink(false);
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Pieces"));
    EXPECT_EQ(LayerMask::NameToLayer("Pieces"), 8);
    EXPECT_EQ(LayerMask::GetMask("Pieces"), 1 << 8);
    // A refused call must also leave the old name in place, which the last check confirms.
    EXPECT_FALSE(LayerMask::SetLayerName(2, "Pieces"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
}

// ---- ray casts ----

class RaycastTest : public PhysicsTest {
protected:
    // Seen from the origin, the front faces are at 1.9 (zone, 2 - 0.1), 2.5 (ignored), 4.0 (piece)
    // and 5.5 (wall). The zone is the only trigger, and the wall stays on the default layer. The
    // distances in the tests below depend on these positions.
    RaycastTest() {
        LayerMask::SetLayerName(8, "Pieces");
        Box("ignored", {0.0f, 0.0f, 3.0f}, Vector3::one(), false)->SetLayer(2);
        Box("piece", {0.0f, 0.0f, 4.5f}, Vector3::one(), false)->SetLayer(8);
        Box("wall", {0.0f, 0.0f, 6.0f}, Vector3::one(), false);
        Box("zone", {0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.2f}, true)->SetLayer(8);
    }
};

TEST_F(RaycastTest, masks_choose_what_a_ray_sees) {
    struct Row {
        const char* why;
        int mask;
        float maxDistance;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // The first rows peel away nearer boxes. Default layers hit the zone at 1.9; without triggers
    // the piece at 4.0 is next, as layer 2 is skipped; with all layers the box on layer 2 at 2.5
    // comes first. The "too short" ray of 5.4 ends just before the wall at 5.5.
    const Row rows[] = {
        {"default layers skip Ignore Raycast but see triggers", Physics::DefaultRaycastLayers, Mathf::Infinity,
         QueryTriggerInteraction::UseGlobal, "zone", 1.9f},
        {"triggers can be left out", Physics::DefaultRaycastLayers, Mathf::Infinity, QueryTriggerInteraction::Ignore,
         "piece", 4.0f},
        {"an explicit mask is taken as it is", Physics::AllLayers, Mathf::Infinity, QueryTriggerInteraction::Ignore,
         "ignored", 2.5f},
        {"one named layer", LayerMask::GetMask("Default"), Mathf::Infinity, QueryTriggerInteraction::UseGlobal,
         "wall", 5.5f},
        {"too short", LayerMask::GetMask("Default"), 5.4f, QueryTriggerInteraction::UseGlobal, nullptr, 0.0f},
        {"empty mask", 0, Mathf::Infinity, QueryTriggerInteraction::UseGlobal, nullptr, 0.0f},
    };
    for (const Row& r : rows) {
        RaycastHit hit;
        const bool found = Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, r.maxDistance, r.mask, r.triggers);
        // Stops the test on a mismatch, so the hit is read only when a collider was really found.
        ASSERT_EQ(found, r.expected != nullptr) << r.why;
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->name(), r.expected) << r.why;
        EXPECT_NEAR(hit.distance, r.distance, 1e-4f) << r.why;
        EXPECT_EQ(hit.normal, Vector3::back()) << r.why;
        // The ray starts at zero along the unit z axis, so the z of the hit point equals the
        // distance.
        EXPECT_EQ(hit.point, (Vector3{0.0f, 0.0f, r.distance})) << r.why;
    }
}

// From z = 4.5 the zone and the ignored box lie behind the ray, which leaves only the wall. From z
// = 10 backwards the far faces are met at 3.5 (wall), 5 (piece), 6.5 (ignored) and 7.9 (zone).
TEST_F(RaycastTest, raycast_all_lists_hits_nearest_first_and_rays_from_inside_miss_that_collider) {
    const auto all = Physics::RaycastAll(Ray({0.0f, 0.0f, 4.5f}, Vector3::forward()), Mathf::Infinity,
                                         Physics::AllLayers);
    ASSERT_EQ(all.size(), 1u);  // starts inside "piece"
    EXPECT_EQ(all[0].gameObject()->name(), "wall");
    const auto back = Physics::RaycastAll(Ray({0.0f, 0.0f, 10.0f}, Vector3::back()), Mathf::Infinity,
                                          Physics::AllLayers);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0].gameObject()->name(), "wall");
    EXPECT_EQ(back[3].gameObject()->name(), "zone");
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero()));  // no direction
    // The zone lies ahead, so only the negative length can make this ray miss.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), -1.0f));
}

// The three shapes sit 5 units apart in y, so no ray can meet a neighbour. Each has its near
// surface at z = 7.5, where the paired rows start and differ only in direction.
TEST_F(PhysicsTest, a_ray_starting_on_a_surface_hits_when_it_points_in) {
    Box("box", {0.0f, 0.0f, 8.0f}, Vector3::one(), false);
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0.0f, 5.0f, 8.0f});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    GameObject* pill = GameObject::Create("pill");
    pill->transform()->SetPosition({0.0f, -5.0f, 8.0f});
    pill->AddComponent<CapsuleCollider>()->radius = 0.5f;  // upright, 2 high
    struct Row {
        const char* why;
        Vector3 origin, direction;
        const char* expected;  // nullptr: no hit
    };
    const Row rows[] = {
        {"on a box face, pointing in", {0.0f, 0.0f, 7.5f}, Vector3::forward(), "box"},
        {"on a box face, pointing out", {0.0f, 0.0f, 7.5f}, Vector3::back(), nullptr},
        {"on a sphere, pointing in", {0.0f, 5.0f, 7.5f}, Vector3::forward(), "ball"},
        {"on a sphere, pointing out", {0.0f, 5.0f, 7.5f}, Vector3::back(), nullptr},
        {"on a capsule, pointing in", {0.0f, -5.0f, 7.5f}, Vector3::forward(), "pill"},
        {"on a capsule, pointing out", {0.0f, -5.0f, 7.5f}, Vector3::back(), nullptr},
        {"inside the box", {0.0f, 0.0f, 8.0f}, Vector3::forward(), nullptr},
    };
    for (const Row& r : rows) {
        RaycastHit hit;
        const bool found = Physics::Raycast(r.origin, r.direction, hit);
        ASSERT_EQ(found, r.expected != nullptr) << r.why;
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->name(), r.expected) << r.why;
        EXPECT_EQ(hit.distance, 0.0f) << r.why;
    }
}

struct ShapeRow {
    const char* name;
    // The test treats any value other than 0 and 1 as a capsule.
    int shape;  // 0 sphere, 1 box, 2 capsule
    Vector3 scale;
    Vector3 euler;
    float distance;  // from the origin along +z to the shape centred at z = 5
};

class ShapeRayTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeRow> {};

// The scaled sphere gets radius 0.5 * 2 = 1 although its scale along the ray is 1, hence 5 - 1 =
// 4. The turned box shows an edge at half its diagonal, 5 - 0.7071 = 4.2929. A capsule is met at
// its radius when lying across the ray (4.5) and at its half-length of 1 when lying along it
// (4.0).
const ShapeRow kShapes[] = {
    {"sphere", 0, Vector3::one(), {}, 4.5f},
    {"sphere_scaled_by_its_largest_axis", 0, {1.0f, 2.0f, 1.0f}, {}, 4.0f},
    {"box", 1, Vector3::one(), {}, 4.5f},
    {"box_turned_45", 1, Vector3::one(), {0.0f, 45.0f, 0.0f}, 5.0f - std::sqrt(0.5f)},
    {"capsule_across_the_ray", 2, Vector3::one(), {}, 4.5f},
    {"capsule_along_the_ray", 2, Vector3::one(), {90.0f, 0.0f, 0.0f}, 4.0f},
};

TEST_P(ShapeRayTest, a_ray_meets_each_shape_on_its_surface) {
    const ShapeRow& r = GetParam();
    GameObject* o = GameObject::Create("target");
    o->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    o->transform()->SetEulerAngles(r.euler);
    o->transform()->SetLocalScale(r.scale);
    if (r.shape == 0) {
        o->AddComponent<SphereCollider>();
    } else if (r.shape == 1) {
        o->AddComponent<BoxCollider>();
    } else {
        o->AddComponent<CapsuleCollider>()->direction = 0;  // 2 long along x, then turned
        // A turn about x leaves a capsule along x where it is, so the turned row needs the y axis
        // (1), which 90 degrees about x brings onto the ray.
        if (r.euler.x != 0.0f) o->GetComponent<CapsuleCollider>()->direction = 1;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, r.distance, 1e-4f);
    EXPECT_EQ(hit.collider.Get(), o->GetComponent<Collider>());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeRayTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
