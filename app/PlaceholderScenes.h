#pragma once
// Stand-in scenes until the game's own scenes are built: a loading scene that only shows the engine runs.

// The loading scene's name.
inline constexpr const char* kLoadingSceneName = "loading";

void RegisterPlaceholderScenes();
