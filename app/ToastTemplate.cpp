/*
 * Assembles the toast's object tree and hands the builder function to the template registry under
 * the view's own path, so registering again changes nothing.
 */
#include "app/ToastTemplate.h"

#include "app/UiParts.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "ui/meta/UIToastView.h"

namespace {

engine::GameObject* Build() {
    using engine::Color;
    engine::GameObject* root = engine::GameObject::Create("UIToastView");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    engine::GameObject* bg = ui_parts::Picture(root, "Bg", {0.5f, 0.5f}, {800, 120}, Color(0.0f, 0.0f, 0.0f, 0.7f));
    // Each level is slightly smaller than its parent: 780x110 inside 800x120 leaves 10 at the
    // sides and 5 above and below.
    engine::GameObject* inner = ui_parts::Rect(bg, "Bg", {0.5f, 0.5f}, {780, 110});
    ui_parts::Label(inner, "Tips", {0.5f, 0.5f}, {760, 100}, 44);
    root->AddComponent<UIToastView>();
    return root;
}

}  // namespace

void RegisterToastTemplate() {
    if (!engine::Templates::IsRegistered(UIToastView::kTemplatePath)) {
        engine::Templates::Register(UIToastView::kTemplatePath, &Build);
    }
}
