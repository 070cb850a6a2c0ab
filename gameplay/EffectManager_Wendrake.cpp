/*
 * Switches prepared effect objects on and off for the play loop. The fever display is one UI
 * object whose children are found by path: the blue and orange calls each show their own ring and
 * hide the other, and HideInvincibleUI clears the whole display. Broken-layer effects instead
 * carry a BallEffectTweens component, which plays on activation and hides the object when done.
 * Missing references are skipped, so an unwired effect simply does not show.
 */
#include "gameplay/EffectManager_Wendrake.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "state/TimeSys.h"

void EffectManager_Wendrake::Awake() { instance = this; }

// Gives null both when the UI object is gone and when the path has no match; the helpers below
// accept that null.
engine::GameObject* EffectManager_Wendrake::UiChild(std::string_view path) const {
    engine::GameObject* ui = InvincibleUI.Get();
    if (ui == nullptr) return nullptr;
    engine::Transform* child = ui->transform()->Find(path);
    return child != nullptr ? child->gameObject() : nullptr;
}

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
void SetFill(engine::GameObject* object, float amount) {
    if (object == nullptr) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->SetFillAmount(amount);
}
}  // namespace

void EffectManager_Wendrake::ShowBallEffect(std::string_view userType) {
    engine::GameObject* effect = nullptr;
    if (userType == "organic") {
        effect = ballEffectParticleOrganic.Get();
    } else if (userType == "dollar") {
        effect = ballEffectParticleDollar.Get();
    } else if (userType == "robux") {
        effect = ballEffectParticleRobux.Get();
    }
    // An unknown type, or one whose object is not set, shows nothing.
    if (effect == nullptr) return;
    // Activating an object that is already active would not run OnEnable again, so a visible
    // effect has its tweens restarted directly.
    if (effect->activeSelf()) {
        if (auto* tweens = effect->GetComponent<BallEffectTweens>()) tweens->Restart();
    } else {
        effect->SetActive(true);
    }
}

void EffectManager_Wendrake::ShowCarouselBoxFracture() {
    if (engine::ParticleSystem* fx = FractureParticle.Get()) fx->gameObject()->SetActive(true);
}

void EffectManager_Wendrake::ShowObstacleFractureEffect(engine::Vector3 position) {
    engine::ParticleSystem* fx = ObstacleFractureEffect.Get();
    if (fx == nullptr) return;
    fx->gameObject()->SetActive(true);
    // Moved before Play, so the burst starts at the new place.
    fx->transform()->SetPosition(position);
    fx->Play();
}

void EffectManager_Wendrake::ShowInvincibleUIBlue(float progress) {
    if (!GLOBALS_Wendrake::_isCanPlay) return;
    SetActive(InvincibleUI.Get(), true);
    SetActive(UiChild("OrangeRingProgress"), false);
    engine::GameObject* blue = UiChild("BlueRingProgress");
    SetActive(blue, true);
    // Progress above 1 shows as a full ring: 1.3 fills to 1.0.
    SetFill(blue, std::min(1.0f, progress));
}

void EffectManager_Wendrake::ShowInvincibleUIOrange(float progress, float angle) {
    if (!GLOBALS_Wendrake::_isCanPlay) return;
    SetActive(InvincibleUI.Get(), true);
    SetActive(UiChild("BlueRingProgress"), false);
    engine::GameObject* orange = UiChild("OrangeRingProgress");
    SetActive(orange, true);
    SetFill(orange, progress);
    // The center turns by `angle` per call and stands still once the ring is full.
    if (progress < 1.0f) {
        if (engine::GameObject* center = UiChild("OrangeRingProgress/Center")) {
            center->transform()->Rotate(engine::Vector3::forward(), angle);
        }
    }
}

void EffectManager_Wendrake::ShowInvincibleEffect() {
    if (!GLOBALS_Wendrake::_isCanPlay) return;
    SetActive(InvincibleUI.Get(), true);
    engine::GameObject* ring = UiChild("InvincibleRingEffect");
    SetActive(ring, true);
    if (ring != nullptr) {
        if (auto* particles = ring->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
}

void EffectManager_Wendrake::DecreaseProgressWarning() {
    if (!GLOBALS_Wendrake::_isCanPlay) return;
    SetActive(img_wudijindaoshu.Get(), blinkWarning);
    // The flip comes after the image is set, so it shows from the next call. From the initial
    // values, call 1 hides the image, calls 2 to 6 show it and calls 7 to 11 hide it. Hiding the
    // UI resets neither field, so a later warning goes on from the same phase.
    if (tickWarning % 5 == 0) blinkWarning = !blinkWarning;
    tickWarning += 1;
}

void EffectManager_Wendrake::HideInvincibleUI() {
    SetActive(InvincibleUI.Get(), false);
    // Switched off on its own as well; otherwise the ring effect would reappear with its parent
    // when a progress ring is next shown.
    SetActive(UiChild("InvincibleRingEffect"), false);
    if (engine::ParticleSystem* fx = InvincibleEffect.Get()) {
        fx->Stop();
        fx->gameObject()->SetActive(false);
    }
    SetActive(img_wudijindaoshu.Get(), false);
}

void EffectManager_Wendrake::LevelSuccessEffect() {
    // Hiding does not check `_isCanPlay`, so the fever display is cleared even when play has
    // already stopped.
    HideInvincibleUI();
    ShowMagicPoofEffect();
    engine::Ref<EffectManager_Wendrake> self(this);
    if (TimeSys* timers = TimeSys::Instance()) {
        // A second puff follows the first after 0.7 s, unless this component is gone by then.
        timers->AddTimerTask(0.7f, [self] {
            if (EffectManager_Wendrake* effects = self.Get()) effects->ShowMagicPoofEffect();
        });
    }
}

void EffectManager_Wendrake::LevelFailEffect() { HideInvincibleUI(); }

void EffectManager_Wendrake::ShowMagicPoofEffect() {
    engine::ParticleSystem* fx = magicPoofParticle.Get();
    if (fx == nullptr) return;
    fx->gameObject()->SetActive(true);
    fx->Play();
}

void EffectManager_Wendrake::BulletInvincibleEffect(engine::GameObject* ball) {
    if (ball == nullptr) return;
    if (engine::Transform* fire = ball->transform()->Find("Basic_fire")) fire->gameObject()->SetActive(true);
}

void BallEffectTweens::OnEnable() { Restart(); }

void BallEffectTweens::Restart() {
    // The running punch is killed and the scale set back to one, so the new punch starts from full
    // size and not from a half-finished swing.
    engine::Tweens::Kill(gameObject());
    transform()->SetLocalScale(engine::Vector3::one());
    engine::Ref<engine::GameObject> self(gameObject());
    // The Ref covers an effect destroyed before its tween completes.
    engine::DOPunchScale(*transform(), {0.5f, 0.5f, 0.5f}, duration).OnComplete([self] {
        if (engine::GameObject* effect = self.Get()) effect->SetActive(false);
    });
}
