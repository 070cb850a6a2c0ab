/*
 * Awake settles which music holder owns the static reference, and Start caches the AudioSource on
 * the holder's own object.
 */
#include "gameplay/BGMManager.h"

#include "engine/core/GameObject.h"

void BGMManager::Awake() {
    if (instance_.Get() != nullptr && instance_.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = engine::Ref<BGMManager>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void BGMManager::Start() { AS = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>()); }
