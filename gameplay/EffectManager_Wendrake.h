#pragma once
// The play loop's feedback: hit and break effects, the fever meter rings with their warning blink, the level-end
// puffs. The fever display calls do nothing while play is not running.
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"

class EffectManager_Wendrake : public engine::MonoBehaviour {
public:
    inline static engine::Ref<EffectManager_Wendrake> instance;

    engine::Ref<engine::ParticleSystem> magicPoofParticle;
    engine::Ref<engine::GameObject> ballEffectParticleOrganic;
    engine::Ref<engine::GameObject> ballEffectParticleDollar;
    engine::Ref<engine::GameObject> ballEffectParticleRobux;
    engine::Ref<engine::ParticleSystem> FractureParticle;
    engine::Ref<engine::ParticleSystem> ObstacleFractureEffect;
    // Children "BlueRingProgress", "OrangeRingProgress" (with "Center") and "InvincibleRingEffect".
    engine::Ref<engine::GameObject> InvincibleUI;
    engine::Ref<engine::ParticleSystem> InvincibleEffect;
    engine::Ref<engine::GameObject> img_wudijindaoshu;
    bool blinkWarning = false;
    std::int32_t tickWarning = 0;

    void Awake() override;

    void ShowBallEffect(std::string_view userType);
    void ShowCarouselBoxFracture();
    void ShowObstacleFractureEffect(engine::Vector3 position);
    void ShowInvincibleUIBlue(float progress);
    void ShowInvincibleUIOrange(float progress, float angle);
    void ShowInvincibleEffect();
    // One call per physics step: the warning image blinks every 5 calls.
    void DecreaseProgressWarning();
    void HideInvincibleUI();
    void LevelSuccessEffect();
    void LevelFailEffect();
    void ShowMagicPoofEffect();
    void BulletInvincibleEffect(engine::GameObject* ball);

private:
    engine::GameObject* UiChild(std::string_view path) const;
};

// The value tweens of a broken-layer effect: they play when the object is activated and can be restarted while it
// shows; the object hides itself when they end.
class BallEffectTweens : public engine::MonoBehaviour {
public:
    float duration = 0.5f;
    void OnEnable() override;
    void Restart();
};
