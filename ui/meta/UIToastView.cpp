/*
 * Keeps one shared toast and runs its fade as a small state machine. Init arms it only when idle,
 * and each Update then moves a clock up to the half duration and back down to zero. The ratio of
 * the two becomes the alpha of both text and image.
 */
#include "ui/meta/UIToastView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"

namespace {
engine::Ref<UIToastView>& Live() {
    static engine::Ref<UIToastView> live;
    return live;
}
}  // namespace

UIToastView* UIToastView::Instance() {
    if (UIToastView* toast = Live().Get()) return toast;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    const engine::GameObject* prototype = engine::Templates::TryLoad(kTemplatePath);
    if (canvas == nullptr || prototype == nullptr) return nullptr;
    engine::GameObject* made = engine::Instantiate(prototype, canvas->transform(), false);
    if (made == nullptr) return nullptr;
    made->transform()->SetAsLastSibling();
    UIToastView* toast = made->GetComponent<UIToastView>();
    Live() = engine::Ref<UIToastView>(toast);
    return toast;
}

// References that are already set are kept. bg is resolved before img because the image is looked
// up on bg's object.
void UIToastView::Awake() {
    engine::Transform* root = transform();
    if (!bg.Get()) bg = engine::Ref<engine::Transform>(root->Find("Bg"));
    if (!img.Get() && bg.Get()) img = engine::Ref<engine::Image>(bg.Get()->gameObject()->GetComponent<engine::Image>());
    if (!tips.Get()) {
        if (engine::Transform* t = root->Find("Bg/Bg/Tips")) tips = engine::Ref<engine::Text>(t->gameObject()->GetComponent<engine::Text>());
    }
    SetAlpha(0.0f);
}

void UIToastView::Init(const std::string& text, float delayTime) {
    if (STATE != kIdle) return;
    tempTime = 0.0f;
    // Each fade gets half the time: a delayTime of 2 gives 1 second in and 1 second out.
    fateInOutSeconds = delayTime * 0.5f;
    if (engine::Text* t = tips.Get()) {
        t->text = text;
        t->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    }
    STATE = kFadingIn;
}

void UIToastView::SetAlpha(float alpha) {
    fadeoutAlpha = alpha;
    const engine::Color c(1.0f, 1.0f, 1.0f, alpha);
    if (engine::Text* t = tips.Get()) t->color = c;
    if (engine::Image* i = img.Get()) i->color = c;
}

void UIToastView::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // A zero duration reaches its ends at once (no division by zero).
    const auto share = [this] { return fateInOutSeconds > 0.0f ? tempTime / fateInOutSeconds : (STATE == kFadingIn ? 1.0f : 0.0f); };
    if (STATE == kFadingIn) {
        tempTime += dt;
        SetAlpha(share());
        if (fadeoutAlpha >= 1.0f) {
            // Drops the overshoot of the last frame, so a clock at 1.03 of 1 second starts the
            // fade-out from exactly 1.
            tempTime = fateInOutSeconds;
            STATE = kFadingOut;
        }
    } else if (STATE == kFadingOut) {
        tempTime -= dt;
        SetAlpha(share());
        // Only here does the toast become idle again, so Init calls made during either fade are
        // dropped, not queued.
        if (fadeoutAlpha <= 0.0f) STATE = kIdle;
    }
}
