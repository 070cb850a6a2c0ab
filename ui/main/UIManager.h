#pragma once
// The view manager of the game scene (on the scene object "UIManager"): shows and hides the popups and panels by
// `Views`, registering each on its first Show from the placed views (`viewList`, by object name) or else from its
// template "UIView/" + name created under "Canvas"; keeps the open list and one continuation slot that a popup chain
// hands back through. Lives for one level: the registry is renewed when a manager is created. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Delegates.h"

class UIManager : public engine::MonoBehaviour {
public:
    enum class Views : std::int32_t {
        UIExchangeView = 0,
        UIGameCurrencyExchangeView = 1,
        UIExchangePop = 2,
        UIOrderPopView = 3,
        UIGMView = 4,
        UISettingsView = 5,
        ShopPanel = 6,
        GameOverPanel = 7,
        CarouselCheckout = 8,
        ChestBoxPanel = 9,
        OpenChestBoxPanel = 10,
        UISkinChangeView = 11,
        UISkinDialogView = 12,
        UIGiftView = 13,
        UIBubbleView = 14,
        UIExitPanel = 15,
        GetSomethingsPop = 16,
        FlyGiftPanle = 17,
        NormalRewardPanel = 18,
        UILoginCoverView = 19,
        UILoginRewardView = 20,
    };
    static constexpr int kViewCount = 21;
    static std::string_view ViewName(Views view);
    // The view of that name, if it is one.
    static std::optional<Views> ViewByName(std::string_view name);

    inline static engine::Ref<UIManager> _instance;
    std::vector<engine::Ref<engine::GameObject>> viewList;  // placed views, set by the scene
    // The registry of the current scene (renewed when a manager is created).
    inline static std::unordered_map<Views, engine::Ref<engine::GameObject>> GetView;
    std::vector<engine::Ref<engine::GameObject>> openList;
    Tsrn::Action<> OnNextContinue;
    engine::Ref<engine::Transform> parent;

    // The live manager, else the one on the scene object "UIManager" (null without one).
    static UIManager* Instance();

    void Awake() override;

    // A view with neither a placed object nor a template logs one line and registers nothing.
    void Show(Views view);
    // Show, then stores the continuation for this view's chain: the very action the slot holds (as HidWithNext
    // handed it out) adds the view to its chain, any other starts a new chain. A view that could not be shown runs
    // its continuation at once (taken out of the slot), so a chain whose popup does not exist yet goes straight on.
    void ShowWithNext(Views view, Tsrn::Action<> OnContinue);
    // Hides a registered view; when the view is in the continuation's chain, takes the continuation out of the slot
    // and runs it (so one that stores the next keeps that one). Any other view's Hid runs nothing.
    void Hid(Views view);
    // Hides like Hid without running anything; returns the slot's continuation, which stays stored.
    Tsrn::Action<> HidWithNext(Views view);
    // Deactivates and removes every open entry, last first; runs no continuation.
    void HidAll();
    // Registers from viewList only (never a template), sets the view's canvas sorting order and activates it; a
    // view outside viewList logs and does nothing, one without a canvas is only activated. Adds no open entry.
    void Show(Views view, std::int32_t n);
    bool View_ActiveSelf(Views views);

    void VisitRefs(engine::RefVisitor& visitor) override;

private:
    // The views the stored continuation belongs to.
    std::vector<Views> chain_;
    // Deactivates the object, resets its canvas order and removes its open entry.
    void HideObject(engine::GameObject& object);
    // Step 1 of Show: registers `view` from viewList when it is unregistered or its object is gone.
    void RegisterFromPlaced(Views view);
    engine::GameObject* Registered(Views view) const;
};
