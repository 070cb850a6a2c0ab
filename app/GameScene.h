#pragma once
// The game scene "wendrake_scene", built in code: the controller, the launcher, the rings, tower, diamond and carousel
// templates, the camera, the effects, the fever display and the persistent objects. The counts come from
// gameplay/SceneContent.h.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

inline constexpr const char* kGameSceneName = "wendrake_scene";

// Where the scene's templates are registered (`Templates`), one per model.
namespace game_scene_paths {
std::string Ring(int index);       // 0-based ring model
std::string Layer(int index);      // 0-based tower layer model
std::string Diamond(int index);    // index into kDiamondModelNames
std::string Decoration(int index);
std::string Launcher(int index);
inline constexpr const char* kCarousel = "Scene/Carousel";
inline constexpr const char* kBall = "Scene/Ball";
}  // namespace game_scene_paths

// The objects of the scene the main page and the level-fail panel build on.
struct GameSceneCanvas {
    engine::GameObject* canvas = nullptr;    // "Canvas"
    engine::GameObject* homePage = nullptr;  // "Canvas/Homepage"
};

// Hooks run at the end of the scene build (after the play loop's objects exist), in the order added: the main page
// and its views add their objects here. Registering the scene clears none.
void AddGameSceneBuilder(std::function<void(const GameSceneCanvas&)> builder);

// Registers the scene and its templates (once per world for the templates: they are built on first use).
void RegisterGameScene();

// The persistent objects every scene relies on, made by whichever scene loads first: the SDK host "MinkrestCanvas"
// (the component singletons' object) and "Global".
void EnsurePersistentObjects();
