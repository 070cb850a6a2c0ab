#pragma once
// The four phases of the frame in which the update hub runs its chains. Values are part of the interface: callers
// may pass any int, and values outside 0 to 3 name no phase.
#include <cstdint>

namespace Tsrn {

enum class UpdateModel : std::int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2, OnRenderObject = 3 };

// "Update", "FixedUpdate", ... or "UpdateModel(n)" for a value that names no phase.
const char* UpdateModelName(UpdateModel model);

}  // namespace Tsrn
