#pragma once
// Camera: what rendering, projection and the after-render callbacks need. Drawing and the projection maths live in
// the render module (engine/render/CameraView.h), which defines the projection operations declared here; each
// enabled camera on an active object gets one render pass and one round of after-render callbacks per frame.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

enum class CameraClearFlags : unsigned char { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    float depth = 0.0f;
    int cullingMask = -1;  // every layer
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport rectangle on the screen (0, 0 bottom-left)
    std::optional<float> fixedAspect;    // width / height; unset: the pixel rectangle's

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth then creation order.
    static std::vector<Camera*> allCameras();

    // Width / height: the fixed aspect when set (and finite, above 0), else the pixel rectangle's.
    float aspect() const;
    void SetAspect(float value) { fixedAspect = value; }
    void ResetAspect() { fixedAspect.reset(); }
    // In pixels of the current screen.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Viewport points: x, y in [0, 1] across `rect`; screen points: pixels of the whole screen. z of either is the
    // distance in front of the camera along its forward axis (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    // From the near plane through the point; z is ignored.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;
    // View space to clip space (depth in [-1, 1]); world to view space (position and rotation, no scale).
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;

protected:
    void OnAddedToWorld() override;
    void OnRemovedFromWorld() override;
};

}  // namespace engine
