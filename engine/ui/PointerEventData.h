#pragma once
// What pointer and selection handlers receive. Positions are screen pixels, origin bottom-left.
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Camera> camera;   // the canvas's event camera (empty for overlays)
    int sortingOrder = 0;
    int depth = 0;        // hierarchy order: later draws on top
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
    Ref<GameObject> selectedObject;
};

struct PointerEventData : BaseEventData {
    int pointerId = -1;  // -1 the mouse, else the finger id
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // the object that took the press (its down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerDrag;
    Ref<GameObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled seconds
    int button = 0;

    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.camera.Get(); }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
