#pragma once
// The drawing seam. Every frame the render module calls BeginFrame with the screen size, DrawCamera once per enabled
// camera (by depth) with everything that camera sees, and EndFrame after the frame's last callbacks. A backend
// keeps the screen it draws: ReadScreen copies it (as drawn so far this frame, or the last finished frame between
// frames). The null backend draws nothing but clears to the cameras' background colours, so a captured screen has
// the right size and colour headless; the desktop backend draws the meshes, sprites and particles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderSettings.h"
#include "engine/res/RgbaImage.h"

namespace engine {

class Renderer;
class Material;

// One renderer as a camera sees it. Pointers are valid for the DrawCamera call only.
struct DrawItem {
    const Renderer* renderer = nullptr;  // cast to MeshRenderer, SpriteRenderer or ParticleSystemRenderer
    Matrix4x4 localToWorld;
    const std::vector<std::shared_ptr<Material>>* materials = nullptr;
    int renderQueue = 2000;  // of the first material
    int sortingLayerID = 0;
    int sortingOrder = 0;
    float viewDepth = 0.0f;  // of the renderer's bounds centre, along the camera's forward axis
};

struct RenderView {
    const Camera* camera = nullptr;
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    Rect pixelRect;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    // RenderSettings as they were when the camera was drawn.
    bool fog = false;
    Color fogColor;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color ambientLight;
    Vector3 keyLightDirection;
    Color keyLightColor;
    // Sorted: render queue, then (queues below 2500) sorting layer, order and near to far; (2500 and up) sorting
    // layer, order and far to near.
    std::vector<DrawItem> items;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string name() const = 0;
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    virtual void DrawCamera(const RenderView& view) = 0;
    virtual void EndFrame() = 0;
    // The whole screen, rows from the top. Empty before the first frame.
    virtual RgbaImage ReadScreen() const = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    std::string name() const override { return "null"; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawCamera(const RenderView& view) override;
    void EndFrame() override { ++framesEnded_; }
    RgbaImage ReadScreen() const override;

    // For tests: what the last frame was asked to draw.
    int camerasDrawn() const { return camerasDrawn_; }
    int itemsDrawn() const { return itemsDrawn_; }
    int framesEnded() const { return framesEnded_; }

private:
    struct PendingClear {
        Color32 colour;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    static constexpr std::size_t kMaxPendingClears = 64;
    // The screen as read: clears are applied when it is read (or when too many wait).
    void ApplyPendingClears() const;
    mutable RgbaImage screen_;
    mutable std::vector<PendingClear> pendingClears_;
    int camerasDrawn_ = 0;
    int itemsDrawn_ = 0;
    int framesEnded_ = 0;
};

}  // namespace engine
