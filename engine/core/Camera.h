#pragma once
// Camera declaration: what rendering and the after-render callbacks need. Drawing lives in the render module; each
// enabled camera on an active object gets one render pass and one round of after-render callbacks per frame.
#include <vector>

#include "engine/core/Behaviour.h"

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

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, by depth then creation order.
    static std::vector<Camera*> allCameras();

protected:
    void OnAddedToWorld() override;
    void OnRemovedFromWorld() override;
};

}  // namespace engine
