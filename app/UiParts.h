#pragma once
// Small builders of UI rectangles for the templates and scene objects made in code.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace ui_parts {

// A UI rectangle under `parent`, centred at `anchor` (0..1 of the parent) plus `offset`, `size` reference pixels.
engine::GameObject* Rect(engine::GameObject* parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                         engine::Vector2 offset = {});
// A flat image; only buttons take touches, so full-screen parts leave the play area free.
engine::GameObject* Picture(engine::GameObject* parent, std::string name, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Color colour, bool touchable = false,
                            engine::Vector2 offset = {});
// A full-size rectangle covering its parent.
engine::GameObject* Stretch(engine::GameObject* parent, std::string name);
engine::Text* Label(engine::GameObject* parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    int fontSize, engine::Vector2 offset = {});

}  // namespace ui_parts
