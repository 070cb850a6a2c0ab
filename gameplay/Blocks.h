#pragma once
// One barrier ring's turning (on the ring's "Barrier" object): steady at `currentSpeed` degrees per second about the
// local up axis, changed now and then by the ring's move rule. Set-up runs 0.1 s after the first frame; the repeating
// schedules are routines of the ring, so they end with it.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

class Blocks : public engine::MonoBehaviour {
public:
    std::int32_t speed = 30;  // degrees per second, signed
    std::int32_t moveRule = 1;
    std::int32_t currentSpeed = 0;

    void Start() override;
    void FixedUpdate() override;

    // One application of the move rule; the return to `speed` is a one-shot timer task.
    void MoveRuleOfObstacle();
    void GenerateRandomObstacleEffect();
    // 50 -> 70 -> 60 -> 50; other speeds stay.
    void ChangeSpeedOfObstacle();

private:
    void SetUp();
    void ReturnToSpeedAfter(float seconds);
    engine::Routine Every(float first, float interval, void (Blocks::*step)());
};
