/*
 * Changes a graphic's opacity by copying its colour into the shared scratch, replacing alpha
 * unclamped and writing it back.
 */
#include "framework/ui/GraphicEX.h"

#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"

namespace Tsrn {

void GraphicEX::SetAlpha(engine::Graphic* grp, float value) {
    if (grp == nullptr || !grp->IsAlive()) {
        engine::Debug::LogError("GraphicEX.SetAlpha: no graphic");
        return;
    }
    color = grp->color;
    color.a = value;
    grp->color = color;
}

}  // namespace Tsrn
