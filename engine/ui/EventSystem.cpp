/*
 * Turns touches or the mouse into handler calls on UI objects, once per frame for the first active
 * event system. Process updates the canvases, gathers the pointer inputs and gives each to
 * ProcessPointer, which hit-tests it and then handles press or hover, drag and release in that
 * order. What a pointer pressed, drags and hovers is kept in pointers_ between frames, while
 * overUi_ is rebuilt in each pass. The 3D world's pointer code asks that map, through a callback,
 * whether the UI took a press.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/physics/PointerOnColliders.h"
#include "engine/render/WorldHook.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {
std::vector<Ref<EventSystem>>& Registry() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

WorldHook& Hook() {
    static WorldHook hook;
    return hook;
}

void RunCurrent() {
    if (EventSystem* system = EventSystem::current()) system->Process();
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parentObject()) {
        if (o == ancestor) return true;
    }
    return false;
}
}  // namespace

void ExecuteEvents::Report(const char* what) { Debug::LogException(what); }

// Copies only the setting; pointer state, selection and hover results belong to the running
// original.
EventSystem::EventSystem(const EventSystem& other) : Behaviour(other), pixelDragThreshold(other.pixelDragThreshold) {}

void EventSystem::OnAddedToWorld() {
    auto& all = Registry();
    std::erase_if(all, [](const Ref<EventSystem>& s) { return !s; });
    all.emplace_back(this);
    Hook().Ensure(FrameStage::PointerEvents, "EventSystem", RunCurrent);
    // A press the UI took is not a touch for the 3D world.
    PointerOnColliders::SetPointerOverUi([] {
        EventSystem* system = EventSystem::current();
        return system != nullptr && system->IsPointerOverGameObject();
    });
}

// The earliest registered system that is active wins, so a second one takes over only when the
// first is disabled or gone.
EventSystem* EventSystem::current() {
    for (const auto& ref : Registry()) {
        EventSystem* s = ref.Get();
        if (s != nullptr && s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Results of an earlier frame do not count, so the answer is false until Process has run in
    // this frame.
    if (frame_ != Time::frameCount()) return false;
    // Here -1 asks about any pointer, not just the mouse, which has the same id in pointers_.
    if (pointerId == -1) {
        return std::any_of(overUi_.begin(), overUi_.end(), [](const auto& p) { return p.second; });
    }
    auto it = overUi_.find(pointerId);
    return it != overUi_.end() && it->second;
}

// Returns all hits, front to back. A graphic counts only if it and its canvas are active, no group
// above it lets rays through, and the point is inside both the graphic and its clipping.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Hit {
        RaycastResult result;
        bool overlay;
    };
    std::vector<Hit> hits;
    std::unordered_map<const GameObject*, int> order;
    const std::vector<GameObject*> objects = AllSceneObjects(false);
    // Indexing the scene list once spares a search through it for each graphic that is hit.
    for (std::size_t i = 0; i < objects.size(); ++i) order.emplace(objects[i], static_cast<int>(i));
    for (Graphic* g : Graphic::AllGraphics()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        Canvas* canvas = g->canvas();
        if (canvas == nullptr || !canvas->isActiveAndEnabled()) continue;
        GameObject* o = g->gameObject();
        if (!CanvasGroup::EffectOn(*o).blocksRaycasts) continue;
        if (!g->Raycast(screenPoint) || !UiClip::Contains(*o, screenPoint)) continue;
        Hit hit;
        hit.result.gameObject = Ref<GameObject>(o);
        hit.result.graphic = Ref<Graphic>(g);
        hit.result.camera = Ref<Camera>(canvas->eventCamera());
        hit.result.sortingOrder = canvas->sortingCanvas()->sortingOrder;
        auto it = order.find(o);
        hit.result.depth = it != order.end() ? it->second : 0;
        hit.result.screenPosition = screenPoint;
        hit.overlay = canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        hits.push_back(hit);
    }
    // Overlays come before other canvases whatever their sorting order; then the higher order
    // wins, then the later place in the scene list. With equal orders, an object at index 7 is in
    // front of one at index 4. Full ties keep the order of AllGraphics.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(std::move(h.result));
    return out;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* old = selected_.Get();
    if (old == selected) return;
    BaseEventData data;
    data.selectedObject = Ref<GameObject>(selected);
    // Deselect handlers run while selected_ still holds the old object, with the new one in the
    // event data. Select handlers run after the switch.
    if (old != nullptr) {
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    selected_ = Ref<GameObject>(selected);
    if (selected != nullptr) {
        ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
}

void EventSystem::Process() {
    // Must come first, since the hit tests below need rectangles that match the current screen and
    // layout.
    Canvas::ForceUpdateCanvases();
    frame_ = Time::frameCount();
    overUi_.clear();
    std::vector<PointerInput> inputs;
    for (const Touch& t : Input::touches()) {
        const bool began = t.phase == TouchPhase::Began;
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        inputs.push_back({t.fingerId, t.position, began, ended});
    }
    // The mouse is read only in frames without touches, as pointer -1 with its left button.
    if (inputs.empty()) {
        const Vector3 m = Input::mousePosition();
        inputs.push_back({-1, {m.x, m.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)});
    }
    // Fingers that vanished without an end (input reset) end now at their last position.
    for (auto& [id, data] : pointers_) {
        const bool seen = std::any_of(inputs.begin(), inputs.end(), [id = id](const PointerInput& p) { return p.id == id; });
        // Without this end, a lost finger would keep its press, drag and hover for good. The mouse
        // is left out because it is also absent whenever touches are present. The inputs are
        // gathered before processing because ProcessPointer erases entries from pointers_.
        if (!seen && id != -1) inputs.push_back({id, data.position, false, true});
    }
    for (const PointerInput& input : inputs) ProcessPointer(input);

    // Read after the pointers are handled, so an object selected in this pass gets its first
    // update at once.
    if (GameObject* selected = selected_.Get()) {
        BaseEventData data;
        data.selectedObject = selected_;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

// Shared ancestors get no event. Moving between two buttons of one panel exits the first and
// enters the second, while the panel hears nothing; moving from a button to its panel only exits
// the button. A null hit exits the whole chain.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* hit) {
    GameObject* old = data.pointerEnter.Get();
    if (old == hit) return;
    // Exit from the old object up to (not including) the first ancestor shared with the new one; enter likewise.
    for (GameObject* o = old; o != nullptr; o = o->parentObject()) {
        if (hit != nullptr && IsAncestorOrSelf(o, hit)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = Ref<GameObject>(hit);
    for (GameObject* o = hit; o != nullptr; o = o->parentObject()) {
        if (old != nullptr && IsAncestorOrSelf(o, old)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::ProcessPointer(const PointerInput& input) {
    auto [it, fresh] = pointers_.try_emplace(input.id);
    PointerEventData& data = it->second;
    if (fresh) {
        data.pointerId = input.id;
        // A new pointer starts at its own position, so its first delta is zero and not the
        // distance from the origin.
        data.position = input.position;
    }
    data.delta = input.position - data.position;
    data.position = input.position;
    data.used = false;

    const std::vector<RaycastResult> hits = RaycastAll(input.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    // Once set, the flag holds for the rest of the pass, even if the same id is processed again
    // without a hit.
    overUi_[input.id] = overUi_[input.id] || hit != nullptr;
    const bool touch = input.id != -1;

    // A tap that starts and ends within one frame has both flags set: it is pressed here, skips
    // the drag step and is released below.
    if (input.pressed) {
        data.eligibleForClick = true;
        data.dragging = false;
        data.delta = Vector2::zero();
        data.pressPosition = input.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        UpdateHover(data, hit);
        GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
        // Selection changes before the down handlers run. Pressing where no select handler is
        // found clears the selection.
        if (selectable != selected_.Get()) SetSelectedGameObject(selectable);
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles only clicks still has to become pointerPress, because the release
        // step skips the click without one.
        if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        const float now = Time::unscaledTime();
        // Repeated presses on the same object count up while each comes under 0.3 s after the
        // last: presses at 1.0 and 1.2 s give 2, and one at 1.6 s starts again at 1. The clock is
        // unscaled, so slowed game time does not stretch the limit.
        data.clickCount = press != nullptr && press == data.lastPress.Get() && now - data.clickTime < 0.3f
                              ? data.clickCount + 1
                              : 1;
        data.clickTime = now;
        data.pointerPress = Ref<GameObject>(press);
        data.rawPointerPress = Ref<GameObject>(hit);
        data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    } else {
        // A held finger, like the mouse, leaves and enters objects as it moves.
        UpdateHover(data, hit);
    }

    // Drag: begins once the pointer moved far enough from the press; the press then no longer makes a click.
    GameObject* drag = data.pointerDrag.Get();
    // A drag cannot begin in the frame of the press.
    if (drag != nullptr && !input.pressed) {
        const Vector2 moved = input.position - data.pressPosition;
        // The distance is measured from the press position, not from the last frame, so slow
        // movement adds up. With a threshold of 10, a move of 6 across and 8 up is exactly 10 and
        // begins the drag.
        if (!data.dragging && moved.magnitude() >= static_cast<float>(pixelDragThreshold)) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
            data.eligibleForClick = false;
            GameObject* press = data.pointerPress.Get();
            // When another object takes over the drag, the pressed one gets its up event now and
            // is forgotten, so release does not send a second. If both are the same object, its up
            // event waits for the release.
            if (press != nullptr && press != drag) {
                ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.pointerPress.Reset();
            }
        }
        // The begin-drag handlers may have destroyed the object or changed pointerDrag, so it is
        // read again.
        drag = data.pointerDrag.Get();
        if (data.dragging && drag != nullptr && data.IsPointerMoving()) {
            ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }

    if (input.released) {
        if (GameObject* press = data.pointerPress.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
            // A click needs the object that took the press to be the nearest click handler under
            // the release point as well; sliding off before letting go cancels it. pointerPress is
            // read again because the up handlers may have changed it.
            if (data.eligibleForClick && click == data.pointerPress.Get()) {
                ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
        }
        // The end of the drag comes after the up event and goes to the dragged object, wherever
        // the pointer is now.
        if (data.dragging) {
            if (GameObject* d = data.pointerDrag.Get()) {
                ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
            }
        }
        // Kept for counting clicks. If a drag already cleared pointerPress, this is empty and the
        // next press counts as 1.
        data.lastPress = data.pointerPress;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        data.pointerDrag.Reset();
        data.dragging = false;
        data.eligibleForClick = false;
        // A lifted finger no longer hovers over anything, so it exits its objects and its entry
        // goes. The mouse entry stays, with its hover and click count. The erase comes last
        // because data refers into that entry.
        if (touch) {
            UpdateHover(data, nullptr);
            pointers_.erase(input.id);
        }
    }
}

}  // namespace engine
