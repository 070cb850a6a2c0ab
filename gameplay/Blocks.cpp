/*
 * Turns a ring by `currentSpeed` on each physics step, while routines and one-shot timers change
 * that value. Start puts off SetUp through TimeSys; SetUp copies `speed` into `currentSpeed` and
 * picks the schedules by the object's name. `speed` stays the base value that the timed returns go
 * back to.
 */
#include "gameplay/Blocks.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "state/TimeSys.h"

void Blocks::Start() {
    engine::Ref<Blocks> self(this);
    if (TimeSys* timers = TimeSys::Instance()) {
        // The task belongs to TimeSys and can outlive the ring, so it holds a Ref and checks it
        // when it fires.
        timers->AddTimerTask(0.1f, [self] {
            if (Blocks* ring = self.Get()) ring->SetUp();
        });
    }
}

void Blocks::SetUp() {
    currentSpeed = speed;
    const std::string& name = gameObject()->name();
    if (name == "NormalTower") {
        StartRoutine(Every(6.0f, 6.0f, &Blocks::GenerateRandomObstacleEffect));
        StartRoutine(Every(10.0f, 10.0f, &Blocks::ChangeSpeedOfObstacle));
    } else if (name == "Barrier") {
        transform()->Rotate(engine::Vector3::up(), static_cast<float>(engine::Random::Range(0, 360)));
        // Both times are drawn once, at set-up.
        const bool stopRule = moveRule == 2;
        const float first = stopRule ? engine::Random::Range(4.0f, 8.0f) : engine::Random::Range(6.0f, 12.0f);
        // The gap outlasts the longest return delay: at least 5 s against 2 s for rule 2, at least
        // 8 s against 4 s for rules 4 and 5. The ring is thus back at `speed` before the next
        // change.
        const float interval = stopRule ? engine::Random::Range(5.0f, 9.0f) : engine::Random::Range(8.0f, 15.0f);
        StartRoutine(Every(first, interval, &Blocks::MoveRuleOfObstacle));
    }
}

engine::Routine Blocks::Every(float first, float interval, void (Blocks::*step)()) {
    co_await engine::Wait::Seconds(first);
    while (true) {
        (this->*step)();
        co_await engine::Wait::Seconds(interval);
    }
}

void Blocks::FixedUpdate() {
    // Scaled by the step length: at speed 30 and a step of 0.02 s the ring turns 0.6 degrees.
    transform()->Rotate(engine::Vector3::up(), engine::Time::fixedDeltaTime() * static_cast<float>(currentSpeed));
}

void Blocks::GenerateRandomObstacleEffect() { currentSpeed = -currentSpeed; }

void Blocks::ChangeSpeedOfObstacle() {
    if (speed == 50) {
        speed = 70;
    } else if (speed == 70) {
        speed = 60;
    } else if (speed == 60) {
        speed = 50;
    }
}

void Blocks::ReturnToSpeedAfter(float seconds) {
    engine::Ref<Blocks> self(this);
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(seconds, [self] {
            // Reads `speed` when the timer fires, not when it was set, so a base changed meanwhile
            // is the one restored.
            if (Blocks* ring = self.Get()) ring->currentSpeed = ring->speed;
        });
    }
}

void Blocks::MoveRuleOfObstacle() {
    switch (moveRule) {
        case 2:
            currentSpeed = 0;
            ReturnToSpeedAfter(engine::Random::Range(1.0f, 2.0f));
            break;
        case 3:
            // No return is scheduled here: the reversal holds until the next application flips it
            // back.
            currentSpeed = -currentSpeed;
            break;
        case 4:
            // Truncated toward zero, as an int conversion does.
            currentSpeed = static_cast<std::int32_t>(static_cast<float>(speed) * 1.5f);
            ReturnToSpeedAfter(engine::Random::Range(2.0f, 4.0f));
            break;
        case 5:
            // Integer division drops the fraction toward zero: 35 gives 17 and -35 gives -17.
            currentSpeed = speed / 2;
            ReturnToSpeedAfter(engine::Random::Range(2.0f, 4.0f));
            break;
        default:
            break;
    }
}
