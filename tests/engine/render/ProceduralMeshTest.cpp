/*
 * Builds each generated shape and checks that its triangles are wound to match their normals and
 * that its bounds have the expected size. The test walks the index list three entries at a time,
 * derives a face direction from the order of the corners and compares it with the normals stored
 * at them. Convex shapes must also have their faces turned away from the centre, which catches a
 * mesh whose winding and normals are both reversed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/ProceduralMesh.h"

namespace engine {
namespace {

struct MeshCase {
    const char* name;
    // A function rather than a finished mesh, so the shape is built inside the running test and
    // not while the cases are listed.
    std::function<std::shared_ptr<Mesh>()> make;
    bool convex;  // every face looks away from the centre
    // Full extent along each axis, not half of it: a sphere of radius 0.5 expects 1.
    Vector3 size;
};

void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }

class ProceduralMeshTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(ProceduralMeshTest, faces_follow_their_normals_and_bounds_fit) {
    const MeshCase& c = GetParam();
    auto mesh = c.make();
    ASSERT_TRUE(mesh->IsValid());
    ASSERT_FALSE(mesh->triangles.empty());
    const Vector3 centre = mesh->bounds.center;
    for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
        const auto a = static_cast<std::size_t>(mesh->triangles[i]);
        const auto b = static_cast<std::size_t>(mesh->triangles[i + 1]);
        const auto d = static_cast<std::size_t>(mesh->triangles[i + 2]);
        // Swapping two corners flips this vector, so it tells which side is the front. Its length
        // is twice the triangle's area.
        const Vector3 cross = Vector3::Cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[d] - mesh->vertices[a]);
        // A collapsed triangle has no usable direction; the limit applies to the squared length,
        // so it skips cross products shorter than 1e-6.
        if (cross.sqrMagnitude() < 1e-12f) continue;  // a sliver at a pole
        // The sum is left unnormalised because only the sign of the dot product is used.
        const Vector3 normal = mesh->normals[a] + mesh->normals[b] + mesh->normals[d];
        EXPECT_GT(Vector3::Dot(cross, normal), 0.0f) << c.name << " triangle " << i / 3 << " faces away from its normal";
        if (c.convex) {
            // The triangle's centroid, seen from the centre of the bounds, gives the outward
            // direction. The small negative limit below leaves room for rounding.
            const Vector3 mid = (mesh->vertices[a] + mesh->vertices[b] + mesh->vertices[d]) * (1.0f / 3.0f);
            EXPECT_GE(Vector3::Dot(cross, mid - centre), -1e-5f) << c.name << " triangle " << i / 3 << " faces inward";
        }
    }
    const Vector3 size = mesh->bounds.size();
    EXPECT_NEAR(size.x, c.size.x, 1e-4f) << c.name;
    EXPECT_NEAR(size.y, c.size.y, 1e-4f) << c.name;
    EXPECT_NEAR(size.z, c.size.z, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ProceduralMeshTest,
    ::testing::Values(
        MeshCase{"box", [] { return ProceduralMesh::Box({2, 1, 3}); }, true, {2, 1, 3}},
        MeshCase{"cylinder", [] { return ProceduralMesh::Cylinder(0.5f, 2.0f, 24); }, true, {1, 2, 1}},
        MeshCase{"cylinder_quarter", [] { return ProceduralMesh::CylinderSector(1.0f, 1.0f, 0.0f, 90.0f, 6); }, false,
                 {1, 1, 1}},
        MeshCase{"ring_full", [] { return ProceduralMesh::RingSector(1.0f, 2.0f, 0.5f, 0.0f, 360.0f, 32); }, false,
                 {4, 0.5f, 4}},
        MeshCase{"ring_piece", [] { return ProceduralMesh::RingSector(2.0f, 1.0f, 0.5f, 90.0f, 90.0f, 8); }, false,
                 {2, 0.5f, 2}},
        MeshCase{"sphere", [] { return ProceduralMesh::Sphere(0.5f, 24, 16); }, true, {1, 1, 1}},
        MeshCase{"gem", [] { return ProceduralMesh::Gem(0.5f, 0.25f, 0.6f, 8, 0.55f); }, true, {1, 0.85f, 1}},
        MeshCase{"gem_pointed", [] { return ProceduralMesh::Gem(0.5f, 0.25f, 0.6f, 3, 0.0f); }, true,
                 {0.8660254f, 0.85f, 0.75f}},
        MeshCase{"quad", [] { return ProceduralMesh::Quad(2.0f, 1.0f); }, false, {2, 1, 0}},
        MeshCase{"degenerate_counts", [] { return ProceduralMesh::CylinderSector(1.0f, 1.0f, 0.0f, 360.0f, 0); },
                 true, {1.7320508f, 1, 1.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProceduralMesh, quad_faces_a_camera_looking_along_z) {
    auto quad = ProceduralMesh::Quad();
    const auto& v = quad->vertices;
    const auto& t = quad->triangles;
    const Vector3 n = Vector3::Cross(v[static_cast<std::size_t>(t[1])] - v[static_cast<std::size_t>(t[0])],
                                     v[static_cast<std::size_t>(t[2])] - v[static_cast<std::size_t>(t[0])]);
    // The front looks towards negative z, where a camera that looks along positive z stands.
    EXPECT_LT(n.z, 0.0f);
}

}  // namespace
}  // namespace engine
