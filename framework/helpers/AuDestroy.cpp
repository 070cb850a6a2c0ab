/*
 * Looks the audio source up once in Awake and polls it in Update, so no end-of-sound callback is
 * needed.
 */
#include "framework/helpers/AuDestroy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/hub/ObjectEX.h"

namespace Tsrn {

void AuDestroy::Awake() {
    a = GetComponent<engine::AudioSource>();
    if (!a) engine::Debug::LogError("AuDestroy: no audio source on \"" + gameObject()->name() + "\"");
}

void AuDestroy::Update() {
    engine::AudioSource* source = a.Get();
    // Destroy gets the whole game object, not just this component.
    if (source != nullptr && !source->isPlaying()) ObjectEX::Destroy(gameObject());
}

}  // namespace Tsrn
