/*
 * Graphics enter a shared registry when they are added to a world, and the canvas, alpha and
 * hit-test answers are worked out from the object tree on each call, so reparenting needs no cache
 * reset.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
std::vector<Ref<Graphic>>& Registry() {
    static std::vector<Ref<Graphic>> graphics;
    return graphics;
}
}  // namespace

void Graphic::OnAddedToWorld() {
    auto& all = Registry();
    // Pruning happens on insertion, so dead entries can linger until then and AllGraphics has to
    // skip them. The erase keeps the survivors in creation order.
    std::erase_if(all, [](const Ref<Graphic>& g) { return !g; });
    all.emplace_back(this);
}

std::vector<Graphic*> Graphic::AllGraphics() {
    std::vector<Graphic*> out;
    for (const auto& g : Registry()) {
        if (Graphic* graphic = g.Get()) out.push_back(graphic);
    }
    return out;
}

RectTransform* Graphic::rectTransform() const { return RectOf(*this); }

Canvas* Graphic::canvas() const { return gameObject() != nullptr ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

float Graphic::drawnAlpha() const {
    return gameObject() != nullptr ? color.a * CanvasGroup::EffectOn(*gameObject()).alpha : color.a;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    Canvas* c = canvas();
    if (rt == nullptr || c == nullptr) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, c->eventCamera());
}

}  // namespace engine
