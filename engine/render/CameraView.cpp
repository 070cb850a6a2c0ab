/*
 * Turns a camera's fields, its transform's pose and the screen size into matrices, point
 * conversions and rays. The screen conversions go through the viewport ones and share one pixel
 * rectangle. Viewport and world points are converted in view space with the tangent of the half
 * field of view, not by multiplying with the projection matrix. Nothing is cached here: the camera
 * and the screen are read again on each call. The Camera members at the end only forward to these
 * functions.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderPipeline.h"

namespace engine {
namespace {

// A camera without a transform counts as standing at the world origin, unrotated, so the matrices
// stay defined.
Vector3 CameraPosition(const Camera& camera) {
    const Transform* t = camera.transform();
    return t != nullptr ? t->position() : Vector3::zero();
}

Quaternion CameraRotation(const Camera& camera) {
    const Transform* t = camera.transform();
    return t != nullptr ? t->rotation() : Quaternion::identity();
}

// Tangent of half the vertical field of view. The clamp keeps it finite and above zero, because
// WorldToViewportPoint divides by it. 60 degrees gives about 0.577.
float SafeTanHalfFov(const Camera& camera) {
    float fov = std::isfinite(camera.fieldOfView) ? camera.fieldOfView : 60.0f;
    fov = Mathf::Clamp(fov, 0.00001f, 179.0f);
    return std::tan(fov * Mathf::Deg2Rad * 0.5f);
}

}  // namespace

CameraViewSettings ViewSettings(Camera& camera) {
    // A camera set up for drawing needs the render pass in its world.
    RenderPipeline::EnsureInstalled();
    // The result refers to the camera's own fields, so it must not outlive the camera.
    return {camera.backgroundColor, camera.rect, camera.fixedAspect};
}

namespace CameraView {

Color backgroundColor(const Camera& camera) { return camera.backgroundColor; }
// Writing goes through ViewSettings and so also installs the render pass; the plain read above
// does not.
void SetBackgroundColor(Camera& camera, Color color) { ViewSettings(camera).backgroundColor = color; }

Rect pixelRect(const Camera& camera) {
    const Rect r = camera.rect;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Each edge is clamped, not the size, so a rectangle partly off the screen is cut and not
    // shifted: x from -0.25 to 0.75 on an 800 pixel wide screen becomes 0 to 600.
    const float x0 = Mathf::Clamp01(r.xMin()), x1 = Mathf::Clamp01(r.xMax());
    const float y0 = Mathf::Clamp01(r.yMin()), y1 = Mathf::Clamp01(r.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int pixelWidth(const Camera& camera) { return static_cast<int>(std::lround(pixelRect(camera).width)); }
int pixelHeight(const Camera& camera) { return static_cast<int>(std::lround(pixelRect(camera).height)); }

float aspect(const Camera& camera) {
    // A fixed aspect counts only when finite and positive; otherwise the pixel rectangle decides.
    // An empty rectangle gives 1, so callers can divide by the result.
    if (auto fixed = camera.fixedAspect; fixed && std::isfinite(*fixed) && *fixed > 0.0f) return *fixed;
    const Rect r = pixelRect(camera);
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 cameraToWorldMatrix(const Camera& camera) {
    // Unit scale keeps the object's own scale out of view space, so depths stay in world units.
    return Matrix4x4::TRS(CameraPosition(camera), CameraRotation(camera), Vector3::one());
}

Matrix4x4 worldToCameraMatrix(const Camera& camera) { return cameraToWorldMatrix(camera).inverse(); }

Matrix4x4 projectionMatrix(const Camera& camera) {
    const float a = aspect(camera);
    float n = camera.nearClipPlane, f = camera.farClipPlane;
    // Unusable planes are replaced as a pair, so a valid near plane is also dropped when far is
    // not beyond it: 5 and 5 become 0.3 and 1000.
    if (!std::isfinite(n) || !std::isfinite(f) || f <= n) {
        n = 0.3f;
        f = 1000.0f;
    }
    if (camera.orthographic) {
        const float size = camera.orthographicSize;
        // The size is half the height: size 5 at aspect 2 shows 20 by 10 units.
        return Matrix4x4::Ortho(-size * a, size * a, -size, size, n, f);
    }
    return Matrix4x4::Perspective(Mathf::Clamp(camera.fieldOfView, 0.00001f, 179.0f), a, n, f);
}

Vector3 WorldToViewportPoint(const Camera& camera, Vector3 world) {
    const Vector3 view = worldToCameraMatrix(camera).MultiplyPoint3x4(world);
    const float a = aspect(camera);
    float ndcX, ndcY;
    if (camera.orthographic) {
        // A zero size would divide by zero, so 1 stands in for it.
        const float size = camera.orthographicSize != 0.0f ? camera.orthographicSize : 1.0f;
        ndcX = view.x / (size * a);
        ndcY = view.y / size;
    } else {
        // A point in the camera's plane has no projection; it reads as the centre rather than infinity.
        const float z = view.z;
        const float t = SafeTanHalfFov(camera);
        // Behind the camera z is negative, which mirrors x and y; callers can recognise such
        // points by the negative z returned.
        ndcX = z != 0.0f ? view.x / (z * t * a) : 0.0f;
        ndcY = z != 0.0f ? view.y / (z * t) : 0.0f;
    }
    // Maps -1..1 to 0..1 without clamping, so points outside the view give values outside that
    // range.
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, view.z};
}

Vector3 ViewportToWorldPoint(const Camera& camera, Vector3 viewport) {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const float a = aspect(camera);
    Vector3 view;
    if (camera.orthographic) {
        view = {ndcX * camera.orthographicSize * a, ndcY * camera.orthographicSize, viewport.z};
    } else {
        const float t = SafeTanHalfFov(camera);
        // Undoes the perspective divide. With a 90 degree field of view (t = 1) and aspect 2,
        // viewport (1, 0.5) at z 10 becomes view (20, 0, 10). At z 0 every viewport point lands on
        // the camera itself.
        view = {ndcX * viewport.z * t * a, ndcY * viewport.z * t, viewport.z};
    }
    return cameraToWorldMatrix(camera).MultiplyPoint3x4(view);
}

Vector3 ViewportToScreenPoint(const Camera& camera, Vector3 viewport) {
    const Rect r = pixelRect(camera);
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 ScreenToViewportPoint(const Camera& camera, Vector3 screen) {
    const Rect r = pixelRect(camera);
    // An empty rectangle has no inverse mapping, so the coordinate reads as 0.
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 WorldToScreenPoint(const Camera& camera, Vector3 world) {
    return ViewportToScreenPoint(camera, WorldToViewportPoint(camera, world));
}

Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screen) {
    return ViewportToWorldPoint(camera, ScreenToViewportPoint(camera, screen));
}

Ray ViewportPointToRay(const Camera& camera, Vector3 viewport) {
    const float n = camera.nearClipPlane;
    const Vector3 onNear = ViewportToWorldPoint(camera, {viewport.x, viewport.y, n});
    // Orthographic rays are parallel; only their origins differ.
    if (camera.orthographic) return Ray(onNear, CameraRotation(camera) * Vector3::forward());
    // In perspective x and y grow in proportion to depth, so two points one unit of depth apart
    // give the ray's direction.
    const Vector3 far = ViewportToWorldPoint(camera, {viewport.x, viewport.y, n + 1.0f});
    return Ray(onNear, far - onNear);
}

Ray ScreenPointToRay(const Camera& camera, Vector3 screen) {
    return ViewportPointToRay(camera, ScreenToViewportPoint(camera, screen));
}

bool SeesLayer(const Camera& camera, int layer) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are turned away first. A mask of 5 sees layers 0 and 2 but not 1.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(camera.cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

}  // namespace CameraView

// The core Camera's projection operations, defined here so that the core does not depend on the render module.
float Camera::aspect() const { return CameraView::aspect(*this); }
// The CameraView qualifier is needed: inside a Camera member the plain name would find the member
// itself.
Rect Camera::pixelRect() const { return CameraView::pixelRect(*this); }
int Camera::pixelWidth() const { return CameraView::pixelWidth(*this); }
int Camera::pixelHeight() const { return CameraView::pixelHeight(*this); }
Vector3 Camera::WorldToScreenPoint(Vector3 position) const { return CameraView::WorldToScreenPoint(*this, position); }
Vector3 Camera::ScreenToWorldPoint(Vector3 position) const { return CameraView::ScreenToWorldPoint(*this, position); }
Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    return CameraView::WorldToViewportPoint(*this, position);
}
Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    return CameraView::ViewportToWorldPoint(*this, position);
}
Ray Camera::ScreenPointToRay(Vector3 position) const { return CameraView::ScreenPointToRay(*this, position); }
Ray Camera::ViewportPointToRay(Vector3 position) const { return CameraView::ViewportPointToRay(*this, position); }
Matrix4x4 Camera::projectionMatrix() const { return CameraView::projectionMatrix(*this); }
Matrix4x4 Camera::worldToCameraMatrix() const { return CameraView::worldToCameraMatrix(*this); }

}  // namespace engine
