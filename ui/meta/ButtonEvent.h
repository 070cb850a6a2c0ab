#pragma once
// The click wiring of every view: a tap plays the click sound, may start a cooldown (real seconds, through the timer
// service, so it also ends while the game is paused) during which further taps only sound, may show the grey sprite
// "Images/ExchangeUI/btn_hui" for that cooldown, then calls the view's handler with the tapped object. Wiring an
// object again replaces its handler; its cooldown flag stays shared. Main thread only.
#include "engine/core/GameObject.h"
#include "ui/meta/EventTriggerListener.h"

class ButtonEvent {
public:
    static constexpr const char* kGreySprite = "Images/ExchangeUI/btn_hui";

    // second: cooldown in seconds (0.001 or less: none); IsChangeUI: the grey sprite during the cooldown.
    static void OnClick(engine::GameObject* gameObject, EventTriggerListener::VoidDelegate action, float second = 0.0f,
                        bool IsChangeUI = false, bool AllowPlaySound = true);
};
