#pragma once
// Camera projection: viewport and screen points both ways, rays through screen points, and the view and projection
// matrices a backend draws with, from the fields of the core Camera (whose own projection operations forward here).
//
// Spaces: view space is the camera's own (x right, y up, z forward, no scale); a viewport point has x and y in
// [0, 1] across the camera's rectangle (0, 0 bottom-left) and z the distance in front of the camera along its
// forward axis (negative behind it); a screen point is the same in pixels of the whole screen (origin bottom-left).
#include <optional>

#include "engine/core/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

// The camera's view settings as references into its fields (the settings used to live in a table here; code written
// against that keeps working). Touching them installs the render pass in the camera's world.
struct CameraViewSettings {
    Color& backgroundColor;
    Rect& rect;
    std::optional<float>& aspect;
};

CameraViewSettings ViewSettings(Camera& camera);

namespace CameraView {

Color backgroundColor(const Camera& camera);
void SetBackgroundColor(Camera& camera, Color color);
// In pixels of the current screen.
Rect pixelRect(const Camera& camera);
int pixelWidth(const Camera& camera);
int pixelHeight(const Camera& camera);
float aspect(const Camera& camera);

// World to view space: the inverse of the camera's position and rotation.
Matrix4x4 worldToCameraMatrix(const Camera& camera);
Matrix4x4 cameraToWorldMatrix(const Camera& camera);
// View space to clip space (depth in [-1, 1]).
Matrix4x4 projectionMatrix(const Camera& camera);

Vector3 WorldToViewportPoint(const Camera& camera, Vector3 world);
Vector3 ViewportToWorldPoint(const Camera& camera, Vector3 viewport);
Vector3 WorldToScreenPoint(const Camera& camera, Vector3 world);
Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screen);
Vector3 ScreenToViewportPoint(const Camera& camera, Vector3 screen);
Vector3 ViewportToScreenPoint(const Camera& camera, Vector3 viewport);
// From the near plane through the point (the camera's forward for an orthographic camera). z is ignored.
Ray ViewportPointToRay(const Camera& camera, Vector3 viewport);
Ray ScreenPointToRay(const Camera& camera, Vector3 screen);

// Whether objects on `layer` are drawn by this camera.
bool SeesLayer(const Camera& camera, int layer);

}  // namespace CameraView
}  // namespace engine
