/*
 * Counts down hit points drawn in Awake. HitDiamond either ends the level on the last point or
 * plays a sound, hides the controller's obstacle tower and starts a pulse. The pulse works from
 * the scale saved in Start, so overlapping pulses still end at that size.
 */
#include "gameplay/DiamondHealthScript.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/SoundIds.h"

void DiamondHealthScript::Awake() {
    instance = this;
    // The integer range leaves out its upper bound, so a diamond starts with 5 to 14 points.
    health = engine::Random::Range(5, 15);
    healthTotal = health;
}

void DiamondHealthScript::Start() { actualScale = transform()->localScale(); }

std::int32_t DiamondHealthScript::CurrentHealth() {
    DiamondHealthScript* live = instance.Get();
    return live != nullptr ? live->health : 0;
}

void DiamondHealthScript::HitDiamond(engine::GameObject* /*ball*/) {
    if (health <= 0) return;
    health -= 1;
    if (health <= 0) {
        gameObject()->SetActive(false);
        engine::Object::Destroy(gameObject());
        PlayLoop::LevelSuccess();
        return;
    }
    PlayLoop::PlaySound(SoundId::hitDiamond, 1.0f);
    if (GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get()) {
        if (engine::GameObject* rings = controller->obstacleTower.Get()) rings->SetActive(false);
    }
    StartRoutine(Pulse());
}

engine::Routine DiamondHealthScript::Pulse() {
    // The target scale is absolute, whatever the diamond's own size.
    const engine::Vector3 target{0.9f, 0.9f, 0.9f};
    float t = 0.0f;
    while (t < 1.0f) {
        transform()->SetLocalScale(engine::Vector3::Lerp(actualScale, target, t));
        // Runs t from 0 to 1 in about 0.15 s; a frame of 0.015 s adds 0.1.
        t += engine::Time::deltaTime() / 0.15f;
        co_await engine::Wait::Frame();
    }
    // The loop leaves before drawing t at 1 or above, so the full target is set here and held for
    // one frame.
    transform()->SetLocalScale(engine::Vector3::Lerp(actualScale, target, 1.0f));
    co_await engine::Wait::Frame();
    transform()->SetLocalScale(actualScale);
}
