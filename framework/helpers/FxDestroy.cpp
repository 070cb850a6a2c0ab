/*
 * Looks the particle system up once in Awake, then polls it in Update until it reports that it has
 * stopped.
 */
#include "framework/helpers/FxDestroy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/hub/ObjectEX.h"

namespace Tsrn {

void FxDestroy::Awake() {
    f = GetComponent<engine::ParticleSystem>();
    if (!f) engine::Debug::LogError("FxDestroy: no particle system on \"" + gameObject()->name() + "\"");
}

void FxDestroy::Update() {
    engine::ParticleSystem* fx = f.Get();
    // A null system skips the test, so the object stays.
    if (fx != nullptr && fx->isStopped()) ObjectEX::Destroy(gameObject());
}

}  // namespace Tsrn
