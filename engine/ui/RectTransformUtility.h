#pragma once
// Screen points against UI rectangles. For screen-space canvases the camera is not needed (their world space is
// screen pixels); for world-space canvases the point is cast from `camera` onto the rectangle's plane.
#include <optional>

#include "engine/core/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in world space; false when the plane is not reached.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                   Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 world);
};

}  // namespace engine
