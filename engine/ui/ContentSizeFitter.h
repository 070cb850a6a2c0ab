#pragma once
// ContentSizeFitter: sizes its own rectangle to its content (a layout group's children or a text).
#include "engine/core/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode : unsigned char { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void ApplyFit();
};

}  // namespace engine
