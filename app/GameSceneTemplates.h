#pragma once
// The templates of the game scene: barrier rings, tower layers, diamonds, the carousel, decorations, launcher models
// and the ball. Registered under game_scene_paths.
#include <memory>
#include <vector>

#include "engine/render/Material.h"

// The shared decoration materials, one list per decoration variant, that the level's look tints.
struct DecorationMaterials {
    std::vector<std::vector<std::shared_ptr<engine::Material>>> perVariant;
};

// Registers every template; `materials` receives the decoration materials the templates draw with.
void RegisterGameSceneTemplates(DecorationMaterials& materials);

// The ring radius of ring model `index` and the height band of the ball's flight (world y of the muzzle).
float RingRadius(int index);
inline constexpr float kBallFlightHeight = 0.275f;
inline constexpr float kBallRadius = 0.15f;
inline constexpr float kBarrierThickness = 0.3f;
