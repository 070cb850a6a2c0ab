#pragma once
// A fired ball. Every trigger contact is dispatched by the tag of the object touched, in this order: "Obstacle"
// (a barrier piece: broken in fever, else the level is lost and the ball turns solid and bounces), "Enemy" (a tower
// layer breaks off the bottom), "DiamondObject", "Pillar", "CarouselBox", "Fail" (the fail zone opens the level-fail
// path). After every contact: the short vibration and the end of the first-launch hint.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ProjectileScript : public engine::MonoBehaviour {
public:
    // The ball created last.
    inline static engine::Ref<ProjectileScript> instance;

    engine::Ref<engine::GameObject> self;  // the ball's own object; deactivating it ends the ball
    engine::Vector3 pos;                   // world position of the tower when the ball started
    engine::Ref<engine::Animator> anim;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
    void VisitRefs(engine::RefVisitor& visitor) override;

    // The level-fail screen; uses no ball state. Runs once per level.
    static void GameOverScreen();
    // The fail zone's part of the level-fail path: zone off, camera shake, the revive popup. Runs once per level.
    static void OpenFailPath();

    void passGameObjectForthwith(engine::GameObject* piece);
    bool failed() const { return failed_; }

private:
    void EndBall();
    void CarouselWinCheckLater();
    bool failed_ = false;
};
