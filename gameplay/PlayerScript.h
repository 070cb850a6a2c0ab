#pragma once
// The launcher: while the screen is held (a press that did not begin on the UI) it fires a ball every `fireRate`
// seconds in the physics step; quick shots fill the fever meter, and a full meter starts fever, in which balls break
// barrier pieces. It carries the launcher model of the shop and plays the victory clip when the level is won.
//
// One physics step, in order: fever meter decay; the press test; the 0.3 s run rule (no counting press); firing
// (counting press); the release rule; the victory clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "tables/ShootingDesign.h"

class PlayerScript : public engine::MonoBehaviour {
public:
    inline static engine::Ref<PlayerScript> instance;
    // The fever flag; survives scene loads (the next launcher's first step clears it, its meter starting at 0).
    inline static bool invincible = false;

    engine::Ref<engine::GameObject> projectile;  // the ball template
    engine::Ref<engine::Transform> bulletPos;    // the muzzle
    std::vector<engine::Ref<engine::GameObject>> tankPrefabList;
    engine::Ref<engine::GameObject> tank;
    engine::Ref<engine::GameObject> gameoverCollider;
    engine::Ref<engine::GameObject> projectileClone;
    float fireRate = 0.08f;
    float fireTimer = 0.0f;  // engine time of the last shot, seconds
    float VictoryAnimaTime = 2.0f;
    bool isLevelCompleted = false;
    float bulletLifeTime = 1.0f;
    engine::Vector3 InitRotate{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Animator> _animator;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AnimationClip>> animationClips;
    std::shared_ptr<engine::AnimationClip> Victory;
    engine::Ref<engine::ParticleSystem> Win;
    std::int32_t continuShootCount = 0;
    float invincibleProgress = 0.0f;  // the fever meter, 0 to 100
    float ContinuShootTime = 0.0f;
    ShootingDesign shootDesign;
    engine::Vector3 posTank{0.0f, -0.45f, 0.0f};
    bool isTankActive = false;
    bool aboveUI = false;
    std::int32_t force = 1500;
    std::int32_t quorvelIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void VisitRefs(engine::RefVisitor& visitor) override;

    void DecreaseInvincibleProgress();
    void ContinuShoot(std::int32_t count);
    void IncreaseInvincibleProgress(float interval);
    void EnterInvincible();
    // Fever that does not end within a level.
    void EnterInvincibleTest();
    void ActiveTank(std::int32_t tankNumber);
    void GetRoleWalkOrJumpAnimation();
    void GetRoleWalkOrRunAnimation();
    void FireBullet(std::int32_t count);
    bool IsPointerOverGameObject(float x, float y) const;
    bool IsTouchedUI() const;

    // Row 0 of the fever table in use; without one, the shipped values (with one "table error--" line).
    static const ShootingDesign& ShootingDesignRow0();

private:
    void ChooseVictoryClip(const char* movement);
    void EnterFever(float meter);
    engine::Animator* ModelAnimator() const;
    // A press that began in a frame without a physics step is tested at the next step, at the press position.
    bool pressPending_ = false;
    engine::Vector3 pressPosition_;
    int pressTestedFrame_ = -1;
};
