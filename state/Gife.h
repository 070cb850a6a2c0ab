#pragma once
// The home page's flying gift: a pointer down on its collider opens the flying-gift panel and pauses the game (the
// panel sets the time scale back when it closes), unless one of the views that cover the home page is open. One per
// game scene; main thread only.
#include "engine/core/MonoBehaviour.h"

class Gife : public engine::MonoBehaviour {
public:
    void OnMouseDown() override;
};
