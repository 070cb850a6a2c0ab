/*
 * Shows and hides views through a registry from view to object, filled on demand from placed
 * objects or templates. The open list records what Show opened, and HidAll and View_ActiveSelf
 * work from it. Beside them sits one continuation slot with chain_, the views entitled to fire it:
 * ShowWithNext fills both, Hid of a chained view empties both and runs the action, and HidWithNext
 * hands the action out so that the next popup can join the chain. The registry is static and
 * outlives a manager, so Awake clears it.
 */
#include "ui/main/UIManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

namespace {
// Position in this list is the enum value, so the two must keep the same order. The strings are
// also matched against placed object names and built into template paths, so their spelling,
// "FlyGiftPanle" included, has to match those assets.
constexpr std::array<std::string_view, UIManager::kViewCount> kViewNames = {
    "UIExchangeView",   "UIGameCurrencyExchangeView", "UIExchangePop",     "UIOrderPopView",   "UIGMView",
    "UISettingsView",   "ShopPanel",                  "GameOverPanel",     "CarouselCheckout", "ChestBoxPanel",
    "OpenChestBoxPanel", "UISkinChangeView",          "UISkinDialogView",  "UIGiftView",       "UIBubbleView",
    "UIExitPanel",      "GetSomethingsPop",           "FlyGiftPanle",      "NormalRewardPanel", "UILoginCoverView",
    "UILoginRewardView",
};
}  // namespace

std::string_view UIManager::ViewName(Views view) {
    const auto i = static_cast<std::size_t>(view);
    // A negative value turns into a huge index in the cast, so it also ends up with the empty
    // name.
    return i < kViewNames.size() ? kViewNames[i] : std::string_view{};
}

std::optional<UIManager::Views> UIManager::ViewByName(std::string_view name) {
    for (std::size_t i = 0; i < kViewNames.size(); ++i) {
        if (kViewNames[i] == name) return static_cast<Views>(i);
    }
    return std::nullopt;
}

UIManager* UIManager::Instance() {
    // The cached reference reads null once its manager is destroyed, which sends the next call
    // back to the scene search.
    if (UIManager* live = _instance.Get()) return live;
    engine::GameObject* host = engine::GameObject::Find("UIManager");
    if (host == nullptr) return nullptr;
    UIManager* found = host->GetComponent<UIManager>();
    _instance = engine::Ref<UIManager>(found);
    return found;
}

void UIManager::Awake() {
    GetView.clear();
    openList.clear();
}

engine::GameObject* UIManager::Registered(Views view) const {
    auto it = GetView.find(view);
    return it == GetView.end() ? nullptr : it->second.Get();
}

void UIManager::RegisterFromPlaced(Views view) {
    const std::string_view name = ViewName(view);
    for (const auto& placed : viewList) {
        engine::GameObject* object = placed.Get();
        // The match is by exact object name, so renaming a placed object makes Show fall through
        // to the template.
        if (object == nullptr || object->name() != name) continue;
        auto it = GetView.find(view);
        if (it == GetView.end()) {
            GetView.emplace(view, engine::Ref<engine::GameObject>(object));
            return;
        }
        // A live entry is never replaced, so a second placed object with the same name has no
        // effect while the first exists.
        if (it->second.Get() == nullptr) {
            it->second = engine::Ref<engine::GameObject>(object);
            return;
        }
    }
}

void UIManager::Show(Views view) {
    RegisterFromPlaced(view);
    if (engine::GameObject* object = Registered(view)) {
        // One open entry per view, so a view shown from two paths closes with one Hid.
        const bool open = std::any_of(openList.begin(), openList.end(),
                                      [object](const engine::Ref<engine::GameObject>& r) { return r.Get() == object; });
        if (!open) openList.emplace_back(object);
        object->SetActive(true);
        return;
    }
    const std::string path = "UIView/" + std::string(ViewName(view));
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    parent = engine::Ref<engine::Transform>(canvas != nullptr ? canvas->transform() : nullptr);
    const engine::GameObject* prototype = engine::Templates::TryLoad(path);
    if (prototype == nullptr) {
        engine::Debug::LogWarning("UIManager.Show: the view " + std::string(ViewName(view)) +
                                  " has neither a placed object nor a template \"" + path + "\"");
        return;
    }
    engine::GameObject* instance = engine::Instantiate(prototype, parent.Get(), false);
    if (instance == nullptr) return;
    // Assignment rather than emplace, because the key may still hold an entry whose object is
    // gone.
    GetView[view] = engine::Ref<engine::GameObject>(instance);
    openList.emplace_back(instance);
}

void UIManager::ShowWithNext(Views view, Tsrn::Action<> OnContinue) {
    Show(view);
    if (Registered(view) == nullptr) {
        // The slot is emptied before the call so that the continuation can store a new one. If the
        // slot holds a different action, that one and its chain stay untouched.
        if (OnContinue == OnNextContinue) {
            OnNextContinue = {};
            chain_.clear();
        }
        if (OnContinue) OnContinue();
        return;
    }
    // Example: popup A closes through HidWithNext and its action is passed on to show B. The
    // action equals the slot, so B joins A's chain and Hid of either one runs it. An empty action
    // starts a new chain and drops the stored one.
    if (!OnContinue || !(OnContinue == OnNextContinue)) {
        OnNextContinue = OnContinue;
        chain_.clear();
    }
    if (std::find(chain_.begin(), chain_.end(), view) == chain_.end()) chain_.push_back(view);
}

void UIManager::HideObject(engine::GameObject& object) {
    // Undoes the order a numbered Show may have set, so the next plain Show starts from 0.
    if (auto* canvas = object.GetComponent<engine::Canvas>()) canvas->sortingOrder = 0;
    object.SetActive(false);
    auto open = std::find_if(openList.begin(), openList.end(),
                             [&object](const engine::Ref<engine::GameObject>& r) { return r.Get() == &object; });
    if (open != openList.end()) openList.erase(open);
}

void UIManager::Hid(Views view) {
    auto it = GetView.find(view);
    if (it == GetView.end()) return;
    if (engine::GameObject* object = it->second.Get()) HideObject(*object);
    // Reached even when the object is already hidden or gone, so a chain can still move on. Once
    // it has fired, chain_ is empty and a second Hid runs nothing.
    if (std::find(chain_.begin(), chain_.end(), view) == chain_.end()) return;
    // Taken out before it runs: the continuation may store a new one or end the scene.
    Tsrn::Action<> next = std::move(OnNextContinue);
    OnNextContinue = {};
    chain_.clear();
    if (next) next();
}

Tsrn::Action<> UIManager::HidWithNext(Views view) {
    auto it = GetView.find(view);
    if (it != GetView.end()) {
        if (engine::GameObject* object = it->second.Get()) HideObject(*object);
    }
    // The slot and chain_ are left alone on purpose: ShowWithNext recognises the returned action
    // by comparing it with the slot.
    return OnNextContinue;
}

void UIManager::HidAll() {
    // Each entry is removed before its object is deactivated, and the list is read afresh on every
    // pass, so code reacting to the deactivation may change the list. Views activated by the
    // numbered Show alone are not in it and stay up.
    while (!openList.empty()) {
        engine::Ref<engine::GameObject> last = openList.back();
        openList.pop_back();
        if (engine::GameObject* object = last.Get()) {
            if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->sortingOrder = 0;
            object->SetActive(false);
        }
    }
}

void UIManager::Show(Views view, std::int32_t n) {
    RegisterFromPlaced(view);
    engine::GameObject* object = Registered(view);
    if (object == nullptr) {
        engine::Debug::LogWarning("UIManager.Show: the view " + std::string(ViewName(view)) + " is not placed");
        return;
    }
    // The registration made above lets a later Hid find this view and reset the order, even though
    // it has no open entry.
    if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->sortingOrder = n;
    object->SetActive(true);
}

bool UIManager::View_ActiveSelf(Views views) {
    engine::GameObject* object = Registered(views);
    if (object == nullptr) return false;
    // Answers from the open list, not the object's active flag: a view activated only by the
    // numbered Show gives false, and an open one deactivated directly still gives true.
    return std::any_of(openList.begin(), openList.end(),
                       [object](const engine::Ref<engine::GameObject>& r) { return r.Get() == object; });
}

void UIManager::VisitRefs(engine::RefVisitor& visitor) { visitor(viewList, openList, OnNextContinue, parent); }
