#pragma once

#include "Assets.h"
#include "Canvas.h"

namespace resgen {

// Draws one picture of the list onto a clear canvas of its size.
Canvas Paint(const ImageAsset& asset);

}  // namespace resgen
