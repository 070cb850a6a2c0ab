#pragma once
// Meshes built in code for the scenes' shapes, centred on the origin with y up. Angles go around the y axis from +z
// toward +x (the way a positive y rotation turns), in degrees. Out-of-range counts and sizes are clamped to the
// smallest mesh that still makes sense (3 segments around a full circle, sizes of at least 0).
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine::ProceduralMesh {

std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
// A slice of a solid cylinder (a full one for a 360-degree sweep) of height `height` along y.
std::shared_ptr<Mesh> CylinderSector(float radius, float height, float startDegrees, float sweepDegrees,
                                     int segments);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// A slice of a thick ring (a tower layer or a barrier piece) between two radii.
std::shared_ptr<Mesh> RingSector(float innerRadius, float outerRadius, float height, float startDegrees,
                                 float sweepDegrees, int segments);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitudeSegments = 24, int latitudeSegments = 16);
// A cut stone: a flat table of radius radius * tableRatio at y = crownHeight, the girdle of `radius` at y = 0 and a
// point at y = -pavilionDepth; flat faces.
std::shared_ptr<Mesh> Gem(float radius = 0.5f, float crownHeight = 0.25f, float pavilionDepth = 0.6f, int sides = 8,
                          float tableRatio = 0.55f);
// Faces -z (towards a camera looking along +z).
std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

}  // namespace engine::ProceduralMesh
