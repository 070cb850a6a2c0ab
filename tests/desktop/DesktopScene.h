#pragma once
// A small scene for the desktop backend tests: a camera looking along +z from z = -5 at a solid background, meshes
// with flat colours, and a screen-space canvas at one reference pixel per screen pixel for images and texts.
#include <memory>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/res/RgbaImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::desktoptest {

inline const Color kBackground(0.1f, 0.2f, 0.4f, 1.0f);

inline Camera* MakeCamera(Rect viewport = Rect(0.0f, 0.0f, 1.0f, 1.0f), Color background = kBackground) {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    auto* camera = o->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->rect = viewport;
    CameraView::SetBackgroundColor(*camera, background);
    return camera;
}

inline GameObject* MakeMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Color color, Vector3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = Material::Create();
    material->SetColor(color);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return o;
}

inline Canvas* MakeCanvas() {
    GameObject* o = GameObject::Create("Canvas");
    o->AddComponent<RectTransform>();
    auto* canvas = o->AddComponent<Canvas>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.0f;
    canvas->FitToScreen();
    return canvas;
}

// A child of the canvas whose centre sits at `centre` (screen pixels, origin bottom-left).
template <class G>
G* MakeGraphic(Canvas& canvas, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(canvas.transform(), false);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    rt->SetAnchoredPosition({centre.x - w / 2.0f, centre.y - h / 2.0f});
    return o->AddComponent<G>();
}

// The pixel at (x, y) in screen pixels with the origin bottom-left, as the engine counts them.
struct Pixel {
    int r, g, b;
};
inline Pixel At(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.at(x, image.height - 1 - y);
    return {p[0], p[1], p[2]};
}
inline bool Near(Pixel p, Color c, int tolerance = 3) {
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - byte(c.r)) <= tolerance && std::abs(p.g - byte(c.g)) <= tolerance &&
           std::abs(p.b - byte(c.b)) <= tolerance;
}

}  // namespace engine::desktoptest
