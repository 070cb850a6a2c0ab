#pragma once
// A pointer button that tells a tap from a hold: onDown and onUp on every press and release, onClick when the release
// comes within tClick of the press, onPress once per hub step of updateModel while the hold lasts past tPress. The
// timers are the framework's delayed calls (physics-step time); leaving the element ends the press. Main thread only.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "framework/Delegates.h"
#include "framework/hub/IOnRunning.h"
#include "framework/hub/UpdateModel.h"

namespace Tsrn {

class ButtonPress : public engine::MonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler,
                    public IOnRunning {
public:
    engine::Ref<engine::Text> display;
    UpdateModel updateModel = UpdateModel::Update;
    float tClick = 0.2f;
    float tPress = 0.2f;
    engine::UiEvent<> onDown;
    engine::UiEvent<> onUp;
    engine::UiEvent<> onClick;
    engine::UiEvent<> onPress;

    // The label's text; empty without a label.
    std::string text() const;
    void Settext(const std::string& value);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnRunning() override;

    void Awake() override;
    void VisitRefs(engine::RefVisitor& visitor) override {
        engine::MonoBehaviour::VisitRefs(visitor);
        visitor(display, onDown, onUp, onClick, onPress);
    }

private:
    void ClickBe();
    void ClickEd();
    void Click();
    void PressBe();
    void PressEd();
    void Press();

    Event<> onRunning;
};

}  // namespace Tsrn
