#pragma once
// Graphic: the base of everything a canvas draws (images, texts, the skeletal stand-in): a colour, whether it takes
// touches, and the hit test the event system asks.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // False: touches pass through this graphic.
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The nearest canvas up the tree, or null (then it is neither drawn nor hit).
    Canvas* canvas() const;
    // The colour's alpha times the alphas of the canvas groups above.
    float drawnAlpha() const;
    // Sizes the rectangle to the content (an image's sprite); nothing by default.
    virtual void SetNativeSize() {}
    // Whether `screenPoint` (pixels, origin bottom-left) falls on this graphic.
    virtual bool Raycast(Vector2 screenPoint) const;

    // Live graphics in creation order (prototypes never).
    static std::vector<Graphic*> AllGraphics();

protected:
    void OnAddedToWorld() override;
};

}  // namespace engine
