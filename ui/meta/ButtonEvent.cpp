/*
 * Turns a button's click slot into a guarded call. OnClick stores a shared Wiring in the
 * listener's onClick closure; each tap goes to Tap, which may start a cooldown by handing the same
 * Wiring to the timer service, and EndCooldown finishes it later. The cooldown flag and length
 * live on the listener, so they carry over from one wiring to the next.
 */
#include "ui/meta/ButtonEvent.h"

#include <memory>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "gameplay/SoundManager.h"
#include "state/TimeSys.h"

namespace {

// What one wiring keeps for the life of its handler.
struct Wiring {
    // Held as Ref, not as raw pointers, because the timer can keep this struct alive after the
    // button is gone.
    engine::Ref<engine::GameObject> object;
    engine::Ref<EventTriggerListener> listener;
    EventTriggerListener::VoidDelegate callback;
    bool AllowPlaySound = true;
    bool IsChangeUI = false;
    std::shared_ptr<engine::Sprite> savedSprite;
};

// The cooldown end: a listener or object gone meanwhile is left alone.
void EndCooldown(const std::shared_ptr<Wiring>& wiring) {
    EventTriggerListener* listener = wiring->listener.Get();
    if (listener == nullptr) return;
    listener->isCD = false;
    engine::GameObject* object = wiring->object.Get();
    if (wiring->IsChangeUI && object != nullptr) {
        if (auto* image = object->GetComponent<engine::Image>()) image->sprite = wiring->savedSprite;
    }
    // Copied before the call, so the callback may replace its own slot. It receives null when the
    // object is gone.
    EventTriggerListener::VoidDelegate done = listener->onCDCompleteListent;
    if (done) done(object);
}

void Tap(const std::shared_ptr<Wiring>& wiring) {
    if (wiring->AllowPlaySound) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundClassify::NormalType::ui_click);
    }
    EventTriggerListener* listener = wiring->listener.Get();
    engine::GameObject* object = wiring->object.Get();
    if (listener == nullptr || object == nullptr || listener->isCD) return;
    if (wiring->IsChangeUI) {
        if (auto* image = object->GetComponent<engine::Image>()) {
            // The isCD test above keeps a tap during the cooldown from saving the grey sprite as
            // the original.
            wiring->savedSprite = image->sprite;
            image->sprite = engine::Resources::Load<engine::Sprite>(ButtonEvent::kGreySprite);
        }
    }
    if (listener->secondCD > 0.001f) {
        // Without the timer service no cooldown starts, since nothing would clear isCD again.
        if (TimeSys* timers = TimeSys::Instance()) {
            listener->isCD = true;
            timers->AddTimerTask(listener->secondCD, [wiring] { EndCooldown(wiring); }, TimeType::Second, 1);
        }
    }
    EventTriggerListener::VoidDelegate callback = wiring->callback;
    if (callback) callback(object);
}

}  // namespace

void ButtonEvent::OnClick(engine::GameObject* gameObject, EventTriggerListener::VoidDelegate action, float second,
                          bool IsChangeUI, bool AllowPlaySound) {
    EventTriggerListener* listener = EventTriggerListener::Get(gameObject);
    if (listener == nullptr) return;
    listener->secondCD = second;
    auto wiring = std::make_shared<Wiring>();
    wiring->object = engine::Ref<engine::GameObject>(gameObject);
    wiring->listener = engine::Ref<EventTriggerListener>(listener);
    wiring->callback = std::move(action);
    wiring->AllowPlaySound = AllowPlaySound;
    wiring->IsChangeUI = IsChangeUI;
    listener->onClick = [wiring](engine::GameObject*) { Tap(wiring); };
}
