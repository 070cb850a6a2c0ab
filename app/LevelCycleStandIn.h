#pragma once
// Until the main page and the level-fail panel are part of the game scene, this stand-in runs the least of their level
// cycle so a level can be played through: play starts 1 s after the scene starts, a win reloads the scene for the next
// level 2.1 s later, a loss shows the fail screen and restarts the level a second later; the remaining-layer counter
// is the scene's 3D text. It is added only when no main page builder is registered.
#include "app/GameScene.h"

void AddLevelCycleStandIn(const GameSceneCanvas& canvas);
