#pragma once
// One camera's 3D pass into the software rasteriser: meshes lit per vertex (Lambert: ambient plus one directional
// key light), ground gradients, sprites and particles unlit; opaque queues depth-tested and written, transparent
// ones far to near, depth-tested and written only with "_ZWrite" 1, blended by "_SrcBlend" / "_DstBlend"; fog per
// pixel on all of it. No SDL here.
#include "engine/desktop/SoftwareRasterizer.h"
#include "engine/render/RenderBackend.h"

namespace engine::desktop {

// Clears the camera's rectangle as its clear flags say, then draws what it sees. `target` is the screen's size.
void DrawScene(const RenderView& view, SoftwareRasterizer& target);

}  // namespace engine::desktop
