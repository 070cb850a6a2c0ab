/*
 * Finds the canvas that governs a given one, fits screen-space roots to the screen and works out
 * scaler factors and group effects. Canvases enter a static list when added to the world, and that
 * also hooks a placement step into the start of the frame. ForceUpdateCanvases is the full update:
 * roots are fitted, then rectangles follow their anchors, then layout is rebuilt. Scale and event
 * camera are read from the root canvas, while the sorting order may come from a nested one.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/WorldHook.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// The search starts at the parent object, so a canvas is not reported as its own parent. Null
// means it is a root.
Canvas* ParentCanvas(const Canvas& canvas) {
    Transform* t = canvas.transform();
    if (t == nullptr || t->parent() == nullptr) return nullptr;
    return t->parent()->gameObject()->GetComponentInParent<Canvas>();
}

WorldHook& PlacementHook() {
    static WorldHook hook;
    return hook;
}

// Rectangles that arrived under a new parent (a reparent, an instantiated view) take their places there.
void FollowAnchorsEverywhere() {
    for (Canvas* c : Canvas::AllCanvases()) {
        if (!c->gameObject()->activeInHierarchy() || !c->isRootCanvas()) continue;
        if (const RectTransform* rt = RectOf(*c)) rt->FollowAnchors();
    }
}
}  // namespace

void Canvas::OnAddedToWorld() {
    auto& all = Registry();
    // References to destroyed canvases are dropped only here; until then AllCanvases filters them
    // out.
    std::erase_if(all, [](const Ref<Canvas>& c) { return !c; });
    all.emplace_back(this);
    // Every frame starts with the rectangles placed, whether or not an event system runs.
    PlacementHook().Ensure(FrameStage::BeginFrame, "CanvasPlacement", FollowAnchorsEverywhere);
}

// Returns a fresh list, so a caller can loop over it while canvases are added.
std::vector<Canvas*> Canvas::AllCanvases() {
    std::vector<Canvas*> out;
    for (const auto& c : Registry()) {
        if (Canvas* canvas = c.Get()) out.push_back(canvas);
    }
    return out;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return const_cast<Canvas*>(c);
}

// A root ends the walk even without overrideSorting, so the result is never null.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(*c);
        if (p == nullptr) break;
        c = p;
    }
    return c;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
    const auto* scaler = root->GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->enabled()) return 1.0f;
    return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

// A screen-space camera canvas with no live worldCamera gives null, like an overlay; only world
// space falls back to the main camera.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = root->worldCamera.Get()) return c;
    return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = RectOf(*this);
    if (rt == nullptr) rt = gameObject()->AddComponent<RectTransform>();
    if (rt == nullptr) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float scale = scaleFactor();
    Transform& t = rt->transformRef();
    t.SetLocalScale({scale, scale, scale});
    t.SetLocalRotation(Quaternion::identity());
    // With both anchors on one point, the size delta is the size itself. On a 2160 x 3840 screen
    // at scale 2 the rectangle is 1080 x 1920 units, and the local scale brings it back to the
    // full screen in pixels.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 0.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / scale, h / scale});
    // The root has no parent rectangle, so its anchored position is its local position: the screen centre.
    rt->SetAnchoredPosition3D({w / 2.0f, h / 2.0f, 0.0f});
}

// The order matters: children take their places from the root's size, and layout then works on
// placed rectangles. FitToScreen returns at once for nested and world-space canvases.
void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : AllCanvases()) {
        if (c->gameObject()->activeInHierarchy()) c->FitToScreen();
    }
    FollowAnchorsEverywhere();
    LayoutRebuilder::Rebuild(AllSceneObjects(false));
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    float scale = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f &&
        screen.x > 0.0f && screen.y > 0.0f) {
        const float match = Mathf::Clamp01(matchWidthOrHeight);
        // Mixing logarithms makes doubling and halving cancel out. For a 2160 x 960 screen, a 1080
        // x 1920 reference and match 0.5, logW is 1 and logH is -1, so the scale is 1; a plain
        // average of 2 and 0.5 would give 1.25.
        const float logW = std::log2(screen.x / referenceResolution.x);
        const float logH = std::log2(screen.y / referenceResolution.y);
        scale = std::exp2(logW + (logH - logW) * match);
    }
    // FitToScreen divides by this result, so a zero, negative or non-finite factor becomes 1.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

// Starts from full alpha with everything allowed, so an object under no enabled group is
// unaffected. Alphas of 0.5 on the object and 0.5 on its parent give 0.25.
CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const GameObject* o = &object; o != nullptr; o = o->parentObject()) {
        bool stop = false;
        for (auto* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            effect.interactable = effect.interactable && group->interactable;
            // The group still applies its own values, and so do the others on the same object;
            // only objects further up are left out.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return effect;
}

}  // namespace engine
