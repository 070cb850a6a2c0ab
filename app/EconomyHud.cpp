#include "app/EconomyHud.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/res/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/Tips.h"

namespace {

using engine::GameObject;
using engine::Vector2;

GameObject* UiChild(GameObject* parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset = {}) {
    GameObject* object = GameObject::Create(std::move(name));
    auto* rect = object->AddComponent<engine::RectTransform>();
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

engine::Image* AddImage(GameObject* object, std::string_view sprite, bool touchable,
                        engine::Color colour = engine::Color::white()) {
    auto* image = object->AddComponent<engine::Image>();
    if (!sprite.empty()) image->sprite = engine::Resources::Load<engine::Sprite>(sprite);
    image->raycastTarget = touchable;
    image->color = colour;
    return image;
}

engine::Text* AddText(GameObject* object, int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// A text object of its own, off until a tip shows it.
engine::Text* TipText(GameObject* parent, std::string name, Vector2 anchor, Vector2 offset, int fontSize = 40) {
    GameObject* object = UiChild(parent, std::move(name), anchor, {900.0f, 120.0f}, offset);
    object->SetActive(false);
    return AddText(object, fontSize);
}

GameObject* TipImage(GameObject* parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset,
                     engine::Color colour) {
    GameObject* object = UiChild(parent, std::move(name), anchor, size, offset);
    object->SetActive(false);
    AddImage(object, "", false, colour);
    return object;
}

// The anchored place of `name` under the home page, or `fallback`.
Vector2 PlaceOf(GameObject* homePage, std::string_view name, Vector2 fallback) {
    if (homePage == nullptr) return fallback;
    engine::Transform* found = homePage->transform()->Find(name);
    if (found == nullptr) return fallback;
    auto* rect = found->gameObject()->GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->anchorMin() : fallback;
}

GameObject* GiftItem(const char* name) {
    GameObject* root = UiChild(nullptr, name, {0.5f, 0.5f}, {220.0f, 260.0f});
    AddImage(root, "Images/ReUseUi/green_btn", true);
    AddImage(UiChild(root, "icon", {0.5f, 0.6f}, {150.0f, 150.0f}), "", false);
    AddImage(UiChild(root, "imgFragment", {0.8f, 0.8f}, {70.0f, 70.0f}), "", false);
    GameObject* highlight = UiChild(root, "imgHighlight", {0.5f, 0.5f}, {230.0f, 270.0f});
    AddImage(highlight, "", false, engine::Color(1.0f, 0.88f, 0.0f, 0.5f));
    highlight->SetActive(false);
    AddText(UiChild(root, "nameTag", {0.5f, 0.15f}, {220.0f, 40.0f}), 24);
    GameObject* bar = UiChild(root, "bar", {0.5f, 0.02f}, {200.0f, 24.0f});
    AddImage(bar, "Images/ReUseUi/progress_bar_bg", false);
    auto* slider = bar->AddComponent<engine::Slider>();
    GameObject* fill = UiChild(bar, "Fill", {0.0f, 0.5f}, {200.0f, 24.0f});
    AddImage(fill, "Images/ReUseUi/progress_bar_yellow", false);
    slider->fillRect = fill->GetComponent<engine::RectTransform>();
    slider->interactable = false;
    AddText(UiChild(root, "barTx", {0.5f, 0.02f}, {200.0f, 24.0f}), 20);
    return root;
}

}  // namespace

void RegisterGiftItemTemplates() {
    engine::Templates::Register(kPuzzleBubbleItemTemplate, [] { return GiftItem("UIPuzzleBubbleItem"); });
    engine::Templates::Register(kLuckySpinItemTemplate, [] { return GiftItem("UILuckySpinItem"); });
}

Tips* BuildTipPanel(GameObject* canvas, GameObject* homePage) {
    const engine::Color shade(0.0f, 0.0f, 0.0f, 0.55f);
    const engine::Color hand(1.0f, 0.85f, 0.6f, 1.0f);
    GameObject* root = UiChild(canvas, "Tips", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    GameObject* panel = UiChild(root, "m_tips", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    // The panel and everything in it let touches through: a guide never strands the player.
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    panel->SetActive(false);

    const Vector2 toggle = PlaceOf(homePage, "ButtonBlank", {0.1f, 0.9f});
    Tips* tips = root->AddComponent<Tips>();
    tips->m_tips = panel;
    tips->tips_dom = TipText(panel, "tips_dom", {0.5f, 0.55f}, {});
    tips->tips_video = TipText(panel, "tips_video", {0.5f, 0.55f}, {});
    tips->tips_coin = TipText(panel, "tips_coin", {0.5f, 0.55f}, {});
    tips->tips_firstTime = TipText(panel, "tips_firstTime", {0.5f, 0.3f}, {}, 48);
    tips->HandTips = TipImage(panel, "HandTips", {0.5f, 0.2f}, {120.0f, 120.0f}, {}, hand);
    tips->tips_bar = TipText(panel, "tips_bar", toggle, {300.0f, -160.0f});
    tips->bar_hand = TipImage(panel, "bar_hand", toggle, {100.0f, 100.0f}, {60.0f, -60.0f}, hand);
    tips->OutMask = TipImage(panel, "OutMask", {0.5f, 0.5f}, {1080.0f, 1920.0f}, {}, shade);
    // The side menu opens below the toggle; its redeem entry is the first row.
    const Vector2 redeemEntry{toggle.x, toggle.y - 0.07f};
    tips->bar_hand_interior = TipImage(panel, "bar_hand_interior", redeemEntry, {100.0f, 100.0f}, {60.0f, -60.0f}, hand);
    tips->InteriorMask = TipImage(panel, "InteriorMask", {0.5f, 0.5f}, {1080.0f, 1920.0f}, {}, shade);
    tips->interiorTips_bar = TipText(panel, "interiorTips_bar", redeemEntry, {300.0f, -160.0f});
    tips->tip_ad = TipText(panel, "tip_ad", {0.5f, 0.55f}, {});
    tips->hint = TipText(panel, "hint", {0.5f, 0.7f}, {}, 36);
    struct Broadcast {
        const char* panel;
        const char* text;
        engine::Ref<GameObject>* object;
        engine::Ref<engine::Text>* label;
    };
    for (const Broadcast& b : {Broadcast{"broadcast_gift", "broadcastTxt_gift", &tips->broadcast_gift,
                                         &tips->broadcastTxt_gift},
                               Broadcast{"broadcast_exchange", "broadcastTxt_exchange", &tips->broadcast_exchange,
                                         &tips->broadcastTxt_exchange},
                               Broadcast{"broadcast_game", "broadcastTxt_game", &tips->broadcast_game,
                                         &tips->broadcastTxt_game}}) {
        GameObject* strip = TipImage(panel, b.panel, {0.5f, 0.85f}, {1000.0f, 80.0f}, {}, shade);
        *b.object = strip;
        *b.label = TipText(strip, b.text, {0.5f, 0.5f}, {}, 30);
    }
    tips->CG = group;
    return tips;
}
