#pragma once
// Clipping of a UI subtree to a rectangle: `RectMask2D` (a scroll view's viewport) and `Mask` clip everything below
// their object to that object's rectangle, for hits and for drawing alike. `Mask` can hide its own graphic while it
// clips (the graphic still takes touches, as the viewport's background should).
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class RectTransform;

class RectMask2D : public Behaviour {};

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

namespace UiClip {
// The screen rectangle (pixels, origin bottom-left) that the enabled masks above `object` leave visible, or none when
// no mask clips it. A mask on the object itself does not clip its own graphic. An empty rectangle clips everything.
std::optional<Rect> ScreenClip(const GameObject& object);
// Whether `screenPoint` lies inside the clip of `object` (always, when nothing clips it); edges count as inside.
bool Contains(const GameObject& object, Vector2 screenPoint);
// The screen bounds of a rectangle as its canvas shows it.
Rect ScreenRect(const RectTransform& rect);
}  // namespace UiClip

}  // namespace engine
