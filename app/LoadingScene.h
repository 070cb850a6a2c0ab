#pragma once
// The loading scene "loading", built in code: the camera, the persistent objects (the SDK host and "Global" with the
// sound manager), the SDK object with `MinkrestScript` from the settings, the canvas with the background, the loading
// bar and its text held by `Charge`, `WendrakeLoading`, and the first-run view "UIFirstStartView" (inactive).
#include <functional>

#include "engine/core/GameObject.h"

inline constexpr const char* kLoadingSceneName = "loading";

// Makes the first-run view under the loading scene's canvas and returns it (its root is named "UIFirstStartView").
// The default builder makes a stand-in: activated, it loads the game scene in its next frame; deactivated or destroyed,
// it sets `IsFirstGuide` 1, as the real view does.
using FirstStartViewBuilder = std::function<engine::GameObject*(engine::GameObject* canvas)>;
void SetFirstStartViewBuilder(FirstStartViewBuilder builder);

// Registers the loading scene and the game scene.
void RegisterStartScenes();
