/*
 * Builds the ad view's object tree by hand and keeps the one open view, with its two callbacks, in
 * a function-local static. Open closes any standing view, stores the callbacks, builds the tree
 * inactive and activates it last; a clock component on the root then drives the countdown and the
 * Close button. The button listeners capture nothing and look the callbacks up in the shared state
 * when pressed. Pressing the Close button only calls onClose: the view stays up until
 * SimAdView::Close or another Open removes it.
 */
#include "engine/sdk/SimAdView.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/sdk/SimHub.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {
namespace {

constexpr int kAboveEveryCanvas = 32767;
std::atomic<bool> gPersonPresent{false};

// Anchors are fractions of the parent's rectangle. With zero size delta and zero offset the edges
// sit on the anchors, so {0.8, 0.88} to {0.97, 0.97} covers 17% of the width and 9% of the height.
RectTransform* Stretch(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(parent.transform(), false);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 min, Vector2 max, int size) {
    auto* t = Stretch(parent, name, min, max)->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    // Text takes no raycasts, so a tap over it lands on the image behind, which belongs to a
    // button.
    t->raycastTarget = false;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color::white();
    return t;
}

// Counts down on the device clock and opens the Close button when it ends.
class SimAdViewClock : public MonoBehaviour {
public:
    Ref<Text> countdown;
    Ref<Button> close;
    // With 0, or a time already past, the first Update makes the button active.
    std::int64_t closeActiveAtMs = 0;

    void Update() override {
        const std::int64_t left = std::max<std::int64_t>(0, closeActiveAtMs - SimHub::Get().Now());
        // Rounds up to whole seconds: 2001 ms left shows 3 and 1 ms shows 1, so the number
        // disappears only when the button becomes active.
        if (Text* t = countdown.Get()) t->text = left > 0 ? std::to_string((left + 999) / 1000) : "";
        if (Button* b = close.Get()) b->interactable = left == 0;
    }
};

struct OpenView {
    Ref<GameObject> root;
    std::function<void()> onClose;
    std::function<void()> onClick;
};

OpenView& Current() {
    static OpenView view;
    return view;
}

}  // namespace

void SimAdView::SetPersonPresent(bool present) { gPersonPresent = present; }
bool SimAdView::PersonPresent() { return gPersonPresent; }

bool SimAdView::IsOpen() { return Current().root.Get() != nullptr; }

void SimAdView::Open(SimAdViewShow show) {
    // Must come before the callbacks are stored, because Close empties them.
    Close();
    OpenView& view = Current();
    view.onClose = std::move(show.onClose);
    view.onClick = std::move(show.onClick);
    GameObject* root = GameObject::Create("SimAdView");
    root->SetActive(false);  // wired before its callbacks run
    Object::DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kAboveEveryCanvas;
    root->AddComponent<CanvasScaler>();
    GameObject* panel = Stretch(*root, "Panel", {0, 0}, {1, 1})->gameObject();
    panel->AddComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.96f};
    panel->AddComponent<Button>()->onClick.AddListener(+[] {
        SimHub::Log("view click");
        if (Current().onClick) Current().onClick();
    });
    Label(*panel, "Title", show.title, {0.05f, 0.6f}, {0.95f, 0.8f}, 36);
    Text* countdown = Label(*panel, "Countdown", "", {0.4f, 0.4f}, {0.6f, 0.55f}, 48);
    GameObject* closeObject = Stretch(*panel, "Close", {0.8f, 0.88f}, {0.97f, 0.97f})->gameObject();
    closeObject->AddComponent<Image>()->color = {0.3f, 0.3f, 0.35f, 1.0f};
    auto* close = closeObject->AddComponent<Button>();
    close->interactable = false;
    close->onClick.AddListener(+[] {
        SimHub::Log("view Close pressed");
        // Copied before the call: the callback may call SimAdView::Close, which empties the stored
        // function while it would still be running.
        auto onClose = Current().onClose;
        if (onClose) onClose();
    });
    Label(*closeObject, "Text", "Close", {0, 0}, {1, 1}, 28);
    auto* clock = root->AddComponent<SimAdViewClock>();
    clock->countdown = Ref<Text>(countdown);
    clock->close = Ref<Button>(close);
    clock->closeActiveAtMs = show.closeActiveAtMs;
    view.root = Ref<GameObject>(root);
    root->SetActive(true);
    SimHub::Log("view shown: " + show.title + (show.rewarded ? ", Close after the countdown" : ""));
}

void SimAdView::Close() {
    OpenView& view = Current();
    // Emptied without being called, so closing from code does not report back through onClose.
    view.onClose = nullptr;
    view.onClick = nullptr;
    if (GameObject* root = view.root.Get()) {
        Object::DestroyImmediate(root);
        SimHub::Log("view closed");
    }
    view.root = {};
}

}  // namespace engine::sdk
