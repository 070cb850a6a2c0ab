/*
 * Holds one process-wide state: the current backend, references to the renderers and the three
 * hooks that drive a frame. Renderers join through Add; the camera hook then has BuildView gather
 * and sort what its camera sees and hands the result straight to the backend. The hooks look the
 * backend up each time they run, so a newly set one is used without registering them again.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldHook.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    std::vector<Ref<Renderer>> renderers;
    WorldHook begin, cameras, end;
};

State& S() {
    static State state;
    return state;
}

void Prune(std::vector<Ref<Renderer>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Renderer>& r) { return !r; }), list.end());
}

}  // namespace

RenderBackend& RenderPipeline::backend() { return *S().backend; }

void RenderPipeline::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // The old backend is destroyed here, so a reference kept from backend() dangles afterwards.
    S().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    EnsureInstalled();
}

void RenderPipeline::EnsureInstalled() {
    State& s = S();
    s.begin.Ensure(FrameStage::BeginFrame, "render.begin",
                   [] { S().backend->BeginFrame(Screen::width(), Screen::height()); });
    s.cameras.EnsureCamera("render.camera", [](Camera& camera) { S().backend->DrawCamera(BuildView(camera)); });
    s.end.Ensure(FrameStage::EndFrame, "render.end", [] { S().backend->EndFrame(); });
}

void RenderPipeline::Add(Renderer& renderer) {
    State& s = S();
    // Sweeps out dead references when the list holds 64, 128 and so on: 64 entries with 10 dead
    // shrink to 54 before the new one goes in. Without it dead entries would pile up while nothing
    // calls renderers().
    if (s.renderers.size() >= 64 && s.renderers.size() % 64 == 0) Prune(s.renderers);
    s.renderers.emplace_back(&renderer);
    EnsureInstalled();
}

std::vector<Renderer*> RenderPipeline::renderers() {
    State& s = S();
    Prune(s.renderers);
    std::vector<Renderer*> out;
    out.reserve(s.renderers.size());
    for (auto& r : s.renderers) out.push_back(r.Get());
    return out;
}

RenderView RenderPipeline::BuildView(const Camera& camera) {
    RenderView view;
    view.camera = &camera;
    view.worldToCamera = CameraView::worldToCameraMatrix(camera);
    view.projection = CameraView::projectionMatrix(camera);
    view.pixelRect = CameraView::pixelRect(camera);
    view.clearFlags = camera.clearFlags;
    view.backgroundColor = CameraView::backgroundColor(camera);
    view.fog = RenderSettings::fog;
    view.fogColor = RenderSettings::fogColor;
    view.fogMode = RenderSettings::fogMode;
    view.fogDensity = RenderSettings::fogDensity;
    view.fogStartDistance = RenderSettings::fogStartDistance;
    view.fogEndDistance = RenderSettings::fogEndDistance;
    view.ambientLight = RenderSettings::ambientLight;
    view.keyLightDirection = RenderSettings::keyLightDirection;
    view.keyLightColor = RenderSettings::keyLightColor;
    for (Renderer* r : renderers()) {
        if (!r->isActiveAndEnabled() || !r->HasContent()) continue;
        if (!CameraView::SeesLayer(camera, r->gameObject()->layer())) continue;
        DrawItem item;
        item.renderer = r;
        item.localToWorld = r->transform()->localToWorldMatrix();
        // Points into the renderer, so its material list must not change before the backend has
        // drawn this view.
        item.materials = &r->sharedMaterials();
        const auto shared = r->sharedMaterial();
        item.renderQueue = shared ? shared->renderQueue() : RenderQueue::Geometry;
        item.sortingLayerID = r->sortingLayerID;
        item.sortingOrder = r->sortingOrder;
        item.viewDepth = view.worldToCamera.MultiplyPoint3x4(r->bounds().center).z;
        view.items.push_back(item);
    }
    // Ties keep the order in which the renderers joined. At queue 2000, depths 5 and 9 draw as 5,
    // 9; at queue 3000 they draw as 9, 5, so that near transparent surfaces blend over far ones.
    std::stable_sort(view.items.begin(), view.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
        if (a.sortingLayerID != b.sortingLayerID) return a.sortingLayerID < b.sortingLayerID;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Both queues are equal by now, so testing one is enough.
        const bool transparent = a.renderQueue >= 2500;
        return transparent ? a.viewDepth > b.viewDepth : a.viewDepth < b.viewDepth;
    });
    return view;
}

}  // namespace engine
