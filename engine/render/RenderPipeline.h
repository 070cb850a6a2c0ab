#pragma once
// The render module's frame work: keeps the live renderers, builds each camera's view (culling by layer mask and
// activity, sorting) and hands it to the installed backend. Installs itself in the current world on first use
// (a renderer joining the scene, a screen read, a backend change); EnsureInstalled does it explicitly.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;

class RenderPipeline {
public:
    // The installed backend (the null backend until one is set).
    static RenderBackend& backend();
    // Null puts the null backend back.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static void EnsureInstalled();

    // What `camera` sees now, sorted for drawing.
    static RenderView BuildView(const Camera& camera);
    // Live renderers in the order they joined the scene.
    static std::vector<Renderer*> renderers();

private:
    friend class Renderer;
    static void Add(Renderer& renderer);
};

}  // namespace engine
