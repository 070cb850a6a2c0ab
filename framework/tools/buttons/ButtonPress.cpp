/*
 * Tells a tap from a hold by hooking and unhooking listeners. A press hooks Click to onUp and
 * schedules two delayed calls: ClickEd unhooks Click after tClick, and PressBe puts Press into
 * onRunning after tPress. OnRunning raises that event on each hub step, so onPress repeats until a
 * release or an exit takes Press out.
 */
#include "framework/tools/buttons/ButtonPress.h"

#include "framework/hub/ObjectEX.h"

namespace Tsrn {

std::string ButtonPress::text() const { return display ? display->text : std::string(); }

void ButtonPress::Settext(const std::string& value) {
    if (display) display->text = value;
}

void ButtonPress::Awake() { ObjectEX::StartIRunning(this, updateModel); }

void ButtonPress::OnRunning() { onRunning(); }

void ButtonPress::OnPointerDown(engine::PointerEventData&) {
    onDown.Invoke();
    ClickBe();
    ObjectEX::DelayInvoke(this, tClick, Action<>(this, &ButtonPress::ClickEd));
    ObjectEX::DelayInvoke(this, tPress, Action<>(this, &ButtonPress::PressBe));
}

void ButtonPress::OnPointerUp(engine::PointerEventData&) {
    // Click runs inside this call if it is still hooked, so a release after tClick raises onUp
    // without onClick.
    onUp.Invoke();
    PressEd();
    // Otherwise a release before tPress would still start the hold later, with the pointer already
    // up.
    ObjectEX::StopDelayInvoke(this, Action<>(this, &ButtonPress::PressBe));
}

void ButtonPress::OnPointerExit(engine::PointerEventData&) {
    ClickEd();
    PressEd();
    ObjectEX::StopDelayInvoke(this, Action<>(this, &ButtonPress::PressBe));
}

void ButtonPress::ClickBe() { onUp.AddListener(engine::UiEvent<>::Listener(this, &ButtonPress::Click)); }

void ButtonPress::ClickEd() { onUp.RemoveListener(engine::UiEvent<>::Listener(this, &ButtonPress::Click)); }

void ButtonPress::Click() {
    onClick.Invoke();
    onUp.RemoveListener(engine::UiEvent<>::Listener(this, &ButtonPress::Click));
    ObjectEX::StopDelayInvoke(this, Action<>(this, &ButtonPress::ClickEd));
}

void ButtonPress::PressBe() { onRunning += Action<>(this, &ButtonPress::Press); }

void ButtonPress::PressEd() { onRunning -= Action<>(this, &ButtonPress::Press); }

void ButtonPress::Press() { onPress.Invoke(); }

}  // namespace Tsrn
