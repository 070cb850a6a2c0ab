/*
 * Makes a simple quit dialog and offers it to the view system as a template. The builder lays out
 * the buttons and stores them in the panel component, whose start then connects their clicks to
 * quitting or to resuming the game. The buttons must therefore be stored before the component
 * starts.
 */
#include "app/ExitPanelStandIn.h"

#include "app/UiParts.h"
#include "engine/app/Application.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/main/UIManager.h"
#include "ui/meta/ButtonEvent.h"

namespace {

constexpr const char* kTemplatePath = "UIView/UIExitPanel";

void Quit(engine::GameObject* /*go*/) { engine::Application::Quit(); }

engine::GameObject* Build() {
    using engine::Color;
    engine::GameObject* root = engine::GameObject::Create("UIExitPanel");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    root->AddComponent<engine::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* panel = root->AddComponent<PlainExitPanel>();
    engine::GameObject* box = ui_parts::Picture(root, "Panel", {0.5f, 0.5f}, {760, 500}, Color(0.12f, 0.16f, 0.28f));
    ui_parts::Label(box, "Titel", {0.5f, 1.0f}, {700, 120}, 56, {0, -100})->text = "Quit?";
    panel->YesBtn = engine::Ref<engine::GameObject>(
        ui_parts::Picture(box, "YesBtn", {0.5f, 0.0f}, {300, 120}, Color(0.9f, 0.3f, 0.3f), true, {-170, 120}));
    panel->NoBtn = engine::Ref<engine::GameObject>(
        ui_parts::Picture(box, "NoBtn", {0.5f, 0.0f}, {300, 120}, Color(0.3f, 0.75f, 0.45f), true, {170, 120}));
    return root;
}

}  // namespace

void PlainExitPanel::Start() {
    // The handler holds a `Ref` instead of `this`, and checks it on each click, so a click
    // arriving after the panel is destroyed does nothing.
    const engine::Ref<PlainExitPanel> self(this);
    ButtonEvent::OnClick(YesBtn.Get(), &Quit);
    ButtonEvent::OnClick(NoBtn.Get(), [self](engine::GameObject*) {
        if (auto* p = self.Get()) p->BackToGame();
    });
}

void PlainExitPanel::BackToGame() {
    // Time is restored first and without condition, so the game runs on even when there is no
    // `UIManager` to hide the panel.
    engine::Time::SetTimeScale(1.0f);
    if (UIManager* views = UIManager::Instance()) views->Hid(UIManager::Views::UIExitPanel);
}

void RegisterExitPanelStandIn() {
    if (!engine::Templates::IsRegistered(kTemplatePath)) engine::Templates::Register(kTemplatePath, &Build);
}
