#pragma once
// One tower-layer template of the game scene's controller: a layer root (with its animator, off until the layer
// breaks) holding exactly one piece with the mesh and the box collider tagged "Enemy".
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct Level_Brannock {
    engine::Ref<engine::GameObject> LevelStack;
};
