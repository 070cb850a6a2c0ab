/*
 * Turns a camera's viewport point into pixels around the screen centre and leaves the result in
 * the shared cP as well.
 */
#include "framework/helpers/CameraEX.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/CameraView.h"

namespace Tsrn {

engine::Vector3 CameraEX::WorldToScreenPoint(const engine::Camera& camera, engine::Vector3 worldPoint,
                                             engine::Vector2 screenSize) {
    const engine::Vector3 vp = engine::CameraView::WorldToViewportPoint(camera, worldPoint);
    const engine::Transform* tfm = camera.transform();
    // Without a transform, the viewport point's z stands in for the camera-space depth.
    const float depth = tfm != nullptr ? tfm->InverseTransformPoint(worldPoint).z : vp.z;
    // On a 1920 by 1080 screen, viewport (0.75, 0.5) gives x = 480, y = 0.
    cP = {(vp.x - 0.5f) * screenSize.x, (vp.y - 0.5f) * screenSize.y, engine::Mathf::Clamp(depth, -1.0f, 1.0f)};
    return cP;
}

}  // namespace Tsrn
