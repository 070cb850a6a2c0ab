#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
bool ThroughCamera(const RectTransform& rect, Camera* camera) {
    if (camera == nullptr) return false;
    const Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>();
    return canvas == nullptr || canvas->rootCanvas()->renderMode == RenderMode::WorldSpace;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
    const Transform& t = rect.transformRef();
    if (!ThroughCamera(rect, camera)) {
        // Screen space: world x and y are screen pixels; keep the point on the rectangle's plane.
        const Vector3 normal = t.rotation() * Vector3::back();
        const Vector3 origin{screenPoint.x, screenPoint.y, t.position().z - 1000.0f};
        const Vector3 dir = Vector3::forward();
        const float denom = Vector3::Dot(dir, normal);
        if (std::fabs(denom) < 1e-6f) return false;
        const float d = Vector3::Dot(t.position() - origin, normal) / denom;
        worldPoint = origin + dir * d;
        return true;
    }
    const Ray ray = CameraView::ScreenPointToRay(*camera, {screenPoint.x, screenPoint.y, 0.0f});
    const Vector3 normal = t.rotation() * Vector3::back();
    const float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    const float d = Vector3::Dot(t.position() - ray.origin, normal) / denom;
    if (d < 0.0f) return false;
    worldPoint = ray.GetPoint(d);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    // A rectangle flattened to a line or a point (a popup at scale 0 before its scale-in) covers no area; its
    // inverse would map every point onto the pivot.
    const Vector3 axisX = rect.transformRef().TransformVector(Vector3::right());
    const Vector3 axisY = rect.transformRef().TransformVector(Vector3::up());
    if (!(Vector3::Cross(axisX, axisY).sqrMagnitude() > 0.0f)) return false;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transformRef().InverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // Edges count as inside on every side, so a touch on a button's border still hits it.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 s = CameraView::WorldToScreenPoint(*camera, world);
    return {s.x, s.y};
}

}  // namespace engine
