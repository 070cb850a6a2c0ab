#pragma once
// Builds the overlay in code, as the scene asset it expects, so any scene (or `wendrake --dev-tools`) can place it: a
// screen-space canvas in screen pixels (scale 1, above every view) holding the DModel component, the log panel (a
// viewport and a content panel stacking lines 50 apart), the line template (a UIObj whose rectangle is a child with a
// rich text), the slow-down, pause, object-text and clear buttons, the three settings fields, and the two draggable
// open buttons with the panels they open. The component initialises when the built tree is activated, at the end.
#include "engine/math/Gradient.h"
#include "framework/tools/overlay/DModel.h"

namespace Tsrn {

struct DModelUiOptions {
    std::string font;
    // The colours floating texts cycle through; empty: white to cyan to white.
    engine::Gradient colorGradient{};
    bool useDefaultGradient = true;
    bool dontDestroy = true;
};

class DModelUi {
public:
    // The new overlay's component (on the canvas root "DModel"); a second one destroys its own object.
    static DModel* Build(const DModelUiOptions& options = {});
};

}  // namespace Tsrn
