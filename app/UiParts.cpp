#include "app/UiParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui_parts {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// A UI rectangle under `parent`, centred at `anchor` (0..1 of the parent) plus `offset`, `size` reference pixels.
GameObject* Rect(GameObject* parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset) {
    GameObject* o = GameObject::Create(std::move(name));
    o->transform()->SetParent(parent->transform(), false);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return o;
}

// A flat image; only buttons take touches, so full-screen parts leave the play area free.
GameObject* Picture(GameObject* parent, std::string name, Vector2 anchor, Vector2 size, Color colour,
                    bool touchable, Vector2 offset) {
    GameObject* o = Rect(parent, std::move(name), anchor, size, offset);
    auto* image = o->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = touchable;
    return o;
}

// A full-size rectangle covering its parent.
GameObject* Stretch(GameObject* parent, std::string name) {
    GameObject* o = Rect(parent, std::move(name), {0.5f, 0.5f}, {0.0f, 0.0f});
    auto* rect = o->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    return o;
}

engine::Text* Label(GameObject* parent, std::string name, Vector2 anchor, Vector2 size, int fontSize,
                    Vector2 offset) {
    GameObject* o = Rect(parent, std::move(name), anchor, size, offset);
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

}  // namespace ui_parts
