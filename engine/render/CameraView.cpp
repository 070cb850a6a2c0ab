#include "engine/render/CameraView.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/app/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderPipeline.h"

namespace engine {
namespace {

struct Entry {
    std::weak_ptr<detail::ObjectAnchor> anchor;
    CameraViewSettings settings;
};

std::unordered_map<ObjectId, Entry>& Table() {
    static std::unordered_map<ObjectId, Entry> table;
    return table;
}

// Drops the settings of cameras that are gone, now and then, so the table stays as small as the live cameras.
void Prune(std::unordered_map<ObjectId, Entry>& table) {
    for (auto it = table.begin(); it != table.end();) {
        auto anchor = it->second.anchor.lock();
        if (!anchor || anchor->object == nullptr) {
            it = table.erase(it);
        } else {
            ++it;
        }
    }
}

Vector3 CameraPosition(const Camera& camera) {
    const Transform* t = camera.transform();
    return t != nullptr ? t->position() : Vector3::zero();
}

Quaternion CameraRotation(const Camera& camera) {
    const Transform* t = camera.transform();
    return t != nullptr ? t->rotation() : Quaternion::identity();
}

float SafeTanHalfFov(const Camera& camera) {
    float fov = std::isfinite(camera.fieldOfView) ? camera.fieldOfView : 60.0f;
    fov = Mathf::Clamp(fov, 0.00001f, 179.0f);
    return std::tan(fov * Mathf::Deg2Rad * 0.5f);
}

}  // namespace

CameraViewSettings& ViewSettings(const Camera& camera) {
    // A camera set up for drawing needs the render pass in its world.
    RenderPipeline::EnsureInstalled();
    auto& table = Table();
    const ObjectId id = camera.GetInstanceID();
    auto found = table.find(id);
    if (found != table.end()) return found->second.settings;
    if (table.size() >= 64) Prune(table);
    return table.emplace(id, Entry{camera.Anchor(), {}}).first->second.settings;
}

namespace CameraView {

Color backgroundColor(const Camera& camera) { return ViewSettings(camera).backgroundColor; }
void SetBackgroundColor(const Camera& camera, Color color) { ViewSettings(camera).backgroundColor = color; }

Rect pixelRect(const Camera& camera) {
    const Rect r = ViewSettings(camera).rect;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float x0 = Mathf::Clamp01(r.xMin()), x1 = Mathf::Clamp01(r.xMax());
    const float y0 = Mathf::Clamp01(r.yMin()), y1 = Mathf::Clamp01(r.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int pixelWidth(const Camera& camera) { return static_cast<int>(std::lround(pixelRect(camera).width)); }
int pixelHeight(const Camera& camera) { return static_cast<int>(std::lround(pixelRect(camera).height)); }

float aspect(const Camera& camera) {
    if (auto fixed = ViewSettings(camera).aspect; fixed && std::isfinite(*fixed) && *fixed > 0.0f) return *fixed;
    const Rect r = pixelRect(camera);
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 cameraToWorldMatrix(const Camera& camera) {
    return Matrix4x4::TRS(CameraPosition(camera), CameraRotation(camera), Vector3::one());
}

Matrix4x4 worldToCameraMatrix(const Camera& camera) { return cameraToWorldMatrix(camera).inverse(); }

Matrix4x4 projectionMatrix(const Camera& camera) {
    const float a = aspect(camera);
    float n = camera.nearClipPlane, f = camera.farClipPlane;
    if (!std::isfinite(n) || !std::isfinite(f) || f <= n) {
        n = 0.3f;
        f = 1000.0f;
    }
    if (camera.orthographic) {
        const float size = camera.orthographicSize;
        return Matrix4x4::Ortho(-size * a, size * a, -size, size, n, f);
    }
    return Matrix4x4::Perspective(Mathf::Clamp(camera.fieldOfView, 0.00001f, 179.0f), a, n, f);
}

Vector3 WorldToViewportPoint(const Camera& camera, Vector3 world) {
    const Vector3 view = worldToCameraMatrix(camera).MultiplyPoint3x4(world);
    const float a = aspect(camera);
    float ndcX, ndcY;
    if (camera.orthographic) {
        const float size = camera.orthographicSize != 0.0f ? camera.orthographicSize : 1.0f;
        ndcX = view.x / (size * a);
        ndcY = view.y / size;
    } else {
        // A point in the camera's plane has no projection; it reads as the centre rather than infinity.
        const float z = view.z;
        const float t = SafeTanHalfFov(camera);
        ndcX = z != 0.0f ? view.x / (z * t * a) : 0.0f;
        ndcY = z != 0.0f ? view.y / (z * t) : 0.0f;
    }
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
    if (camera.orthographic) return Ray(onNear, CameraRotation(camera) * Vector3::forward());
    const Vector3 far = ViewportToWorldPoint(camera, {viewport.x, viewport.y, n + 1.0f});
    return Ray(onNear, far - onNear);
}

Ray ScreenPointToRay(const Camera& camera, Vector3 screen) {
    return ViewportPointToRay(camera, ScreenToViewportPoint(camera, screen));
}

bool SeesLayer(const Camera& camera, int layer) {
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(camera.cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

}  // namespace CameraView
}  // namespace engine
