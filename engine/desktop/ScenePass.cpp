/*
 * Draws one camera's view into a software raster target. DrawScene clears the camera's area, then
 * sends its items through two passes: opaque meshes, then everything that blends. The mesh, sprite
 * and particle routines each turn their source into convex polygons in camera space, with colour
 * and texture coordinates already worked out per vertex. Those polygons meet in one shared step
 * that clips at the near plane, projects to pixels and hands triangles to the rasterizer. Depth
 * lives in the target between calls, so the clear has to come before any drawing and the opaque
 * pass before the blended one.
 */
#include "engine/desktop/ScenePass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::desktop {
namespace {

// A polygon corner before projection. Lighting and tint are already folded into the colour, so
// later steps only interpolate it.
struct ViewVertex {
    Vector3 view;  // camera space
    Color color;
    Vector2 uv;  // texture coordinates, v downwards
};

// Plain linear interpolation is right for colour and uv here because it happens in camera space,
// before the perspective divide; on projected points it would bend the texture.
ViewVertex Mix(const ViewVertex& a, const ViewVertex& b, float t) {
    ViewVertex m;
    m.view = Vector3::LerpUnclamped(a.view, b.view, t);
    m.color = Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                    a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t);
    m.uv = Vector2(a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t);
    return m;
}

// Keeps the part of a convex polygon in front of the near plane.
std::vector<ViewVertex> ClipNear(const std::vector<ViewVertex>& in, float nearZ) {
    // Walks the edges in order, so winding and convexity survive. A triangle with one corner
    // behind the plane comes out as a quad, one wholly behind comes out empty.
    std::vector<ViewVertex> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const ViewVertex& a = in[i];
        // The modulo adds the closing edge from the last corner back to the first.
        const ViewVertex& b = in[(i + 1) % in.size()];
        const bool aIn = a.view.z >= nearZ;
        const bool bIn = b.view.z >= nearZ;
        if (aIn) out.push_back(a);
        // The ends lie on different sides, so the divisor cannot be zero. With nearZ 2 and an edge
        // from z 1 to z 3, t is (2 - 1) / (3 - 1) = 0.5, the midpoint.
        if (aIn != bIn) out.push_back(Mix(a, b, (nearZ - a.view.z) / (b.view.z - a.view.z)));
    }
    return out;
}

// Covers the upper-left 3x3 only, so translation has no effect. Callers use just the sign:
// negative means the matrix mirrors, as a scale of (-1, 1, 1) does.
float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

Color Multiply(Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

const RgbaImage& ParticleDot() {
    static const RgbaImage dot = [] {
        constexpr int kSize = 32;
        RgbaImage image;
        image.width = image.height = kSize;
        image.pixels.resize(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Samples at pixel centres, mapped to -1..1. Pixel (15, 15) gives -0.03125 on both
                // axes, distance about 0.044 and alpha 244; corner pixel (0, 0) lies about 1.37
                // out and is clamped to 0.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                std::uint8_t* p = image.at(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
            }
        }
        return image;
    }();
    return dot;
}

// Holds what is constant for one camera during a DrawScene call. Its methods are const; the output
// goes into the referenced target.
class CameraPass {
  public:
    // Reads through view.camera at once, so the caller must have ruled out a null camera.
    CameraPass(const RenderView& view, SoftwareRasterizer& target)
        : view_(view),
          target_(target),
          nearZ_(std::max(view.camera->nearClipPlane, 1e-4f)),
          farZ_(view.camera->farClipPlane),
          ortho_(view.camera->orthographic) {}

    // Whether the front of a triangle (clockwise from the front) faces the camera.
    bool FacesCamera(Vector3 a, Vector3 b, Vector3 c, bool mirrored) const {
        // For a = (0, 0, 5), b = (0, 1, 5), c = (1, 0, 5) the cross product is (0, 0, -1); against
        // -a = (0, 0, -5) the dot is 5, so it faces the camera. A mirroring transform reverses the
        // winding, hence the sign change. Triangles without area give 0 and count as facing away.
        Vector3 n = Vector3::Cross(b - a, c - a);
        if (mirrored) n = -n;
        // With perspective the eye is the camera-space origin, so the direction depends on the
        // triangle's position. An orthographic view looks along one direction everywhere.
        const Vector3 toEye = ortho_ ? Vector3(0.0f, 0.0f, -1.0f) : -a;
        return Vector3::Dot(n, toEye) > 0.0f;
    }

    // A convex polygon in view space, clipped, projected and drawn as a fan.
    void Draw(const std::vector<ViewVertex>& polygon, const RasterState& state) const {
        // Rejects polygons wholly before the near plane or wholly beyond the far one. One that
        // straddles the far plane goes on uncut, as only the near plane is clipped here.
        bool anyInFront = false, anyBeforeFar = false;
        for (const ViewVertex& v : polygon) {
            anyInFront = anyInFront || v.view.z >= nearZ_;
            anyBeforeFar = anyBeforeFar || v.view.z <= farZ_;
        }
        if (!anyInFront || !anyBeforeFar) return;
        const std::vector<ViewVertex> clipped = ClipNear(polygon, nearZ_);
        if (clipped.size() < 3) return;
        std::vector<RasterVertex> projected;
        projected.reserve(clipped.size());
        const float height = static_cast<float>(target_.height());
        for (const ViewVertex& v : clipped) {
            const Vector4 clip = view_.projection * Vector4(v.view, 1.0f);
            // Written as a negated comparison so that a NaN w also drops the polygon, not just one
            // near zero.
            if (!(std::abs(clip.w) > 1e-8f)) return;
            const Rect& r = view_.pixelRect;
            RasterVertex s;
            s.x = r.x + (clip.x / clip.w * 0.5f + 0.5f) * r.width;
            // The pixel rect counts y from the bottom and the target from the top. In a 720-high
            // target with a full-height rect, clip y / w of 1 lands on row 0.
            s.y = height - (r.y + (clip.y / clip.w * 0.5f + 0.5f) * r.height);
            // Reciprocal w lets attributes be interpolated with correct perspective; a constant 1
            // makes that plain linear interpolation for orthographic views.
            s.invW = ortho_ ? 1.0f : 1.0f / clip.w;
            s.viewZ = v.view.z;
            s.color = v.color;
            s.uv = v.uv;
            projected.push_back(s);
        }
        // A fan around corner 0, valid because the polygon is convex: a quad becomes (0, 1, 2) and
        // (0, 2, 3).
        for (std::size_t i = 1; i + 1 < projected.size(); ++i) {
            target_.DrawTriangle(projected[0], projected[i], projected[i + 1], state);
        }
    }

    // Starting point for every draw, returned by value so that changes for one item do not leak
    // into the next. DrawScene also takes its clear area from here, which keeps clearing and
    // drawing on the same rectangle.
    RasterState BaseState() const {
        RasterState s;
        s.fog.enabled = view_.fog;
        s.fog.mode = view_.fogMode;
        s.fog.color = view_.fogColor;
        s.fog.density = view_.fogDensity;
        s.fog.start = view_.fogStartDistance;
        s.fog.end = view_.fogEndDistance;
        const Rect& r = view_.pixelRect;
        s.clipX0 = static_cast<int>(std::lround(r.x));
        s.clipX1 = static_cast<int>(std::lround(r.x + r.width));
        // Top and bottom swap with the flip of y: in a target 600 high, a rect with y 100 and
        // height 200 covers rows 300 to 500.
        s.clipY0 = static_cast<int>(std::lround(static_cast<float>(target_.height()) - (r.y + r.height)));
        s.clipY1 = static_cast<int>(std::lround(static_cast<float>(target_.height()) - r.y));
        return s;
    }

    void DrawMesh(const DrawItem& d, const MeshRenderer& mr, const Material* material, bool opaque) const;
    void DrawSprite(const DrawItem& d, const SpriteRenderer& sr, const Material* material) const;
    void DrawParticles(const ParticleSystemRenderer& pr, const Material* material) const;

  private:
    // Both are references, so the view and the target must outlive the pass.
    const RenderView& view_;
    SoftwareRasterizer& target_;
    // Raised to at least 1e-4 in the constructor, which keeps points at or behind the eye out of
    // the perspective divide.
    float nearZ_;
    float farZ_;
    bool ortho_;
};

void CameraPass::DrawMesh(const DrawItem& d, const MeshRenderer& mr, const Material* material, bool opaque) const {
    const Mesh* mesh = mr.mesh();
    if (mesh == nullptr || !mesh->IsValid()) return;
    RasterState state = BaseState();
    const Texture2D* texture = material != nullptr ? material->mainTexture().get() : nullptr;
    // Texture coordinates count only when there is one per vertex; otherwise the mesh is drawn
    // untextured instead of indexing past the end.
    const bool textured = texture != nullptr && mesh->uv.size() == mesh->vertices.size();
    if (textured) {
        state.texture = &texture->image();
        state.repeat = texture->wrapMode() == TextureWrapMode::Repeat;
    }
    if (!opaque) {
        // Blend factors come from the material when it has them. The clamp to 0..10 comes before
        // the cast, so a stored 12 is read as 10.
        const auto factor = [&](std::string_view name, BlendFactor fallback) {
            return material != nullptr && material->HasProperty(name)
                       ? static_cast<BlendFactor>(std::clamp(material->GetInt(name), 0, 10))
                       : fallback;
        };
        state.src = factor("_SrcBlend", BlendFactor::SrcAlpha);
        state.dst = factor("_DstBlend", BlendFactor::OneMinusSrcAlpha);
        state.depthWrite = material != nullptr && material->HasProperty("_ZWrite") && material->GetInt("_ZWrite") == 1;
    }
    const bool gradient = material != nullptr && material->HasProperty("_TopColor") &&
                          material->HasProperty("_BottomColor") && mesh->uv.size() == mesh->vertices.size();
    const Color tint = material != nullptr ? material->color() : Color::white();
    const Matrix4x4 toView = view_.worldToCamera * d.localToWorld;
    const bool mirrored = Determinant3(d.localToWorld) < 0.0f;
    // Taken from the combined matrix, so a mirror in the object's or the camera's transform
    // reverses the facing test, and mirrors in both cancel out.
    const bool viewMirrored = Determinant3(toView) < 0.0f;

    // Per-vertex normals: the mesh's, else summed over the faces sharing a vertex (smooth where they share,
    // flat for boxes whose faces do not).
    std::vector<Vector3> normals = mesh->normals;
    if (normals.size() != mesh->vertices.size()) {
        normals.assign(mesh->vertices.size(), Vector3());
        for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
            const auto a = static_cast<std::size_t>(mesh->triangles[t]), b = static_cast<std::size_t>(mesh->triangles[t + 1]),
                       c = static_cast<std::size_t>(mesh->triangles[t + 2]);
            // Left unnormalised, so larger triangles weigh more in a shared vertex's sum; length
            // is removed later, in the lighting loop.
            const Vector3 n = Vector3::Cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[c] - mesh->vertices[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    Vector3 toLight = -view_.keyLightDirection;
    // A zero light direction cannot be normalised and falls back to light from straight above.
    toLight = toLight.sqrMagnitude() > 0.0f ? toLight.normalized() : Vector3(0.0f, 1.0f, 0.0f);
    const Color ambient = view_.ambientLight;
    const Color light = view_.keyLightColor;
    std::vector<ViewVertex> lit(mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        lit[i].view = toView.MultiplyPoint3x4(mesh->vertices[i]);
        // Normals go to world space with the transform's linear part; the mirror flips them back outward.
        Vector3 n = d.localToWorld.MultiplyVector(normals[i]);
        if (mirrored) n = -n;
        n = n.sqrMagnitude() > 0.0f ? n.normalized() : Vector3();
        const float diffuse = std::max(0.0f, Vector3::Dot(n, toLight));
        Color base = tint;
        // The gradient replaces the material colour rather than multiplying it: uv y 0 gives the
        // bottom colour, 1 the top.
        if (gradient) {
            const float v = std::clamp(mesh->uv[i].y, 0.0f, 1.0f);
            const Color top = material->GetColor("_TopColor"), bottom = material->GetColor("_BottomColor");
            base = Color(bottom.r + (top.r - bottom.r) * v, bottom.g + (top.g - bottom.g) * v,
                         bottom.b + (top.b - bottom.b) * v, bottom.a + (top.a - bottom.a) * v);
        }
        if (mesh->colors.size() == mesh->vertices.size()) base = Multiply(base, mesh->colors[i]);
        // Light scales only red, green and blue; alpha passes unchanged, so lighting does not
        // alter transparency. Sums above 1 are not clamped here.
        lit[i].color = Color(base.r * (ambient.r + diffuse * light.r), base.g * (ambient.g + diffuse * light.g),
                             base.b * (ambient.b + diffuse * light.b), base.a);
        lit[i].uv = textured ? Vector2(mesh->uv[i].x, 1.0f - mesh->uv[i].y) : Vector2();
    }
    // Indices into the lit vertices. The depth is the sum of three view z values, not their mean,
    // which sorts the same.
    struct Face {
        std::size_t a, b, c;
        float depth;
    };
    std::vector<Face> faces;
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const auto a = static_cast<std::size_t>(mesh->triangles[t]), b = static_cast<std::size_t>(mesh->triangles[t + 1]),
                   c = static_cast<std::size_t>(mesh->triangles[t + 2]);
        // Back faces are dropped for transparent meshes too, so their far inner sides do not show
        // through.
        if (!FacesCamera(lit[a].view, lit[b].view, lit[c].view, viewMirrored)) continue;
        faces.push_back({a, b, c, lit[a].view.z + lit[b].view.z + lit[c].view.z});
    }
    // A transparent mesh's own triangles far to near.
    if (!opaque) std::stable_sort(faces.begin(), faces.end(), [](const Face& x, const Face& y) { return x.depth > y.depth; });
    for (const Face& f : faces) Draw({lit[f.a], lit[f.b], lit[f.c]}, state);
}

void CameraPass::DrawSprite(const DrawItem& d, const SpriteRenderer& sr, const Material* material) const {
    const auto& sprite = sr.sprite();
    if (!sprite || !sprite->texture()) return;
    RasterState state = BaseState();
    state.texture = &sprite->texture()->image();
    state.repeat = false;
    state.depthWrite = false;
    state.src = BlendFactor::SrcAlpha;
    state.dst = BlendFactor::OneMinusSrcAlpha;
    const Bounds b = sprite->bounds();
    const Rect& r = sprite->rect();
    const float tw = static_cast<float>(sprite->texture()->width());
    const float th = static_cast<float>(sprite->texture()->height());
    // The sprite's rect is in texture pixels from the bottom left, while v runs downwards. In a
    // 100x100 texture, a rect at (0, 75) sized 25x25 gives u 0 to 0.25 and v 0 at the top to 0.25
    // at the bottom.
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    float vTop = 1.0f - (r.y + r.height) / th, vBottom = 1.0f - r.y / th;
    // Flipping swaps texture coordinates and leaves the corners alone, so the quad stays in place.
    if (sr.flipX) std::swap(u0, u1);
    if (sr.flipY) std::swap(vTop, vBottom);
    const Color c = Multiply(sr.color(), material != nullptr ? material->color() : Color::white());
    const Matrix4x4 toView = view_.worldToCamera * d.localToWorld;
    const Vector3 lo = b.min(), hi = b.max();
    // Corners run around the edge, as the fan needs. There is no facing test, so a sprite shows
    // from both sides.
    Draw({{toView.MultiplyPoint3x4({lo.x, hi.y, 0.0f}), c, {u0, vTop}},
          {toView.MultiplyPoint3x4({hi.x, hi.y, 0.0f}), c, {u1, vTop}},
          {toView.MultiplyPoint3x4({hi.x, lo.y, 0.0f}), c, {u1, vBottom}},
          {toView.MultiplyPoint3x4({lo.x, lo.y, 0.0f}), c, {u0, vBottom}}},
         state);
}

void CameraPass::DrawParticles(const ParticleSystemRenderer& pr, const Material* material) const {
    const ParticleSystem* ps = pr.system();
    if (ps == nullptr) return;
    RasterState state = BaseState();
    const Texture2D* texture = material != nullptr ? material->mainTexture().get() : nullptr;
    state.texture = texture != nullptr ? &texture->image() : &ParticleDot();
    state.repeat = false;
    state.depthWrite = false;
    state.src = BlendFactor::SrcAlpha;
    state.dst = BlendFactor::OneMinusSrcAlpha;
    const Color tint = material != nullptr ? material->color() : Color::white();
    // Positions in local simulation space still need the system's transform; otherwise they are
    // used as world positions.
    const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 systemToWorld =
        ps->transform() != nullptr ? ps->transform()->localToWorldMatrix() : Matrix4x4::identity();
    for (const auto& p : ps->particles()) {
        const Vector3 world = local ? systemToWorld.MultiplyPoint3x4(p.position) : p.position;
        // Only the centre goes through the camera matrix. The corners are offset afterwards along
        // the view axes, so the camera's rotation never tilts the quad.
        const Vector3 centre = view_.worldToCamera.MultiplyPoint3x4(world);
        const Vector2 size = ps->DrawnSize(p);
        const float w = size.x * 0.5f, h = size.y * 0.5f;
        const Color c = Multiply(ps->ParticleColor(p), tint);
        // Facing the camera: a rectangle in view space.
        Draw({{centre + Vector3(-w, h, 0.0f), c, {0.0f, 0.0f}},
              {centre + Vector3(w, h, 0.0f), c, {1.0f, 0.0f}},
              {centre + Vector3(w, -h, 0.0f), c, {1.0f, 1.0f}},
              {centre + Vector3(-w, -h, 0.0f), c, {0.0f, 1.0f}}},
             state);
    }
}

}  // namespace

void DrawScene(const RenderView& view, SoftwareRasterizer& target) {
    if (view.camera == nullptr) return;
    const CameraPass pass(view, target);
    const RasterState area = pass.BaseState();
    // Skybox is cleared to the background colour like SolidColor. Depth keeps the colours already
    // in the target, and other flags clear nothing, so this camera draws over earlier results.
    if (view.clearFlags == CameraClearFlags::SolidColor || view.clearFlags == CameraClearFlags::Skybox) {
        target.Clear(area.clipX0, area.clipY0, area.clipX1, area.clipY1, view.backgroundColor);
    } else if (view.clearFlags == CameraClearFlags::Depth) {
        target.ClearDepth(area.clipX0, area.clipY0, area.clipX1, area.clipY1);
    }
    // Only an item's first material is used. Null is a valid result; the draw methods then use a
    // white tint.
    const auto material = [](const DrawItem& d) -> const Material* {
        return d.materials != nullptr && !d.materials->empty() ? d.materials->front().get() : nullptr;
    };
    // Opaque meshes first, depth-tested and written; then, in the view's order (transparent queues far to near),
    // transparent meshes, sprites and particles, depth-tested and written only where the material says.
    for (const DrawItem& d : view.items) {
        // Queue 2500 splits the meshes: one at 2000 is drawn here, one at 3000 in the second loop.
        // The two conditions must stay complementary, or a mesh is drawn twice or not at all.
        const auto* mr = dynamic_cast<const MeshRenderer*>(d.renderer);
        if (mr != nullptr && d.renderQueue < 2500) pass.DrawMesh(d, *mr, material(d), true);
    }
    for (const DrawItem& d : view.items) {
        if (const auto* mr = dynamic_cast<const MeshRenderer*>(d.renderer)) {
            if (d.renderQueue >= 2500) pass.DrawMesh(d, *mr, material(d), false);
        } else if (const auto* sr = dynamic_cast<const SpriteRenderer*>(d.renderer)) {
            // Sprites and particles are drawn in this loop whatever their queue, since they blend
            // with what is already there.
            pass.DrawSprite(d, *sr, material(d));
        } else if (const auto* pr = dynamic_cast<const ParticleSystemRenderer*>(d.renderer)) {
            pass.DrawParticles(*pr, material(d));
        }
    }
}

}  // namespace engine::desktop
