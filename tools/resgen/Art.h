#pragma once

#include <array>

#include "Assets.h"
#include "Canvas.h"

namespace resgen {

// Draws one picture of the list onto a clear canvas of its size.
Canvas Paint(const ImageAsset& asset);

// The unscaled edges (left, bottom, right, top in pixels) of a picture drawn sliced: plain buttons and panels, whose
// rounded corners must keep their shape; none (all zero) for the others.
std::array<int, 4> Border(const ImageAsset& asset);

}  // namespace resgen
