#pragma once
// Opacity of UI graphics. Main thread only (the scratch colour is shared).
#include "engine/math/Color.h"

namespace engine {
class Graphic;
}

namespace Tsrn {

class GraphicEX {
public:
    // The colour last written by SetAlpha.
    inline static engine::Color color;

    // Keeps red, green and blue; alpha becomes `value`.
    static void SetAlpha(engine::Graphic* grp, float value);
};

}  // namespace Tsrn
