/*
 * Turns a held press into a stream of balls and a fever meter. Update only notes presses;
 * FixedUpdate decides whether they count, fires, and keeps continuShootCount, the length of the
 * current run. FireBullet passes that count to ContinuShoot, which feeds the meter and may start
 * fever, and DecreaseInvincibleProgress drains it at the start of the next step. Firing also needs
 * isTankActive, which ActiveTank switches on one second after a model change.
 */
#include "gameplay/PlayerScript.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/EffectManager_Wendrake.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameConfigController.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/SoundIds.h"
#include "state/GameData.h"
#include "state/TimeSys.h"

namespace {
// The views under which the launcher holds fire.
constexpr std::string_view kBlockingViews[] = {"ShopPanel",       "UIExchangeView",   "UIGameCurrencyExchangeView",
                                               "FlyGiftPanle",    "UIGiftView",       "UISkinChangeView",
                                               "UIBubbleView"};

EffectManager_Wendrake* Effects() { return EffectManager_Wendrake::instance.Get(); }
}  // namespace

const ShootingDesign& PlayerScript::ShootingDesignRow0() {
    auto rows = GameConfigController::Instance().shooting_design.Rows();
    if (!rows.empty() && rows.front()) return *rows.front();
    // The lambda runs on the first call that finds no row, so the error is logged once and later
    // calls share the same fallback object.
    static const ShootingDesign shipped = [] {
        engine::Debug::LogError("table error--shooting_design: no rows, the shipped fever values are used");
        ShootingDesign row;
        row.Anger_increase = 20;
        row.Anger_decrease = 15;
        row.Anger_consume = 20;
        row.Angergroove_show = 100;
        row.Anger_remind = 30;
        row.shoot_accelerate = "0";
        row.Barrier_HP = "2,3";
        return row;
    }();
    return shipped;
}

void PlayerScript::Awake() {
    quorvelIndex = GameData::TankNumber();
    engine::Input::SetMultiTouchEnabled(false);
    // The win effect stays hidden until FixedUpdate shows it after the victory clip.
    if (engine::ParticleSystem* win = Win.Get()) win->gameObject()->SetActive(false);
    instance = this;
}

void PlayerScript::Start() {
    // Counts as a shot just fired, so the first ball waits at least fireRate.
    fireTimer = engine::Time::time();
    // A copy: a later change to the table row does not reach this launcher.
    shootDesign = ShootingDesignRow0();
}

void PlayerScript::VisitRefs(engine::RefVisitor& visitor) {
    visitor(projectile, bulletPos, tank, gameoverCollider, projectileClone, _animator, Win);
    visitor(tankPrefabList);
}

void PlayerScript::Update() {
    // A press whose frame had no physics step is tested by the next step.
    if (engine::Input::GetMouseButtonDown(0) && pressTestedFrame_ != engine::Time::frameCount()) {
        // Only stored here; aboveUI keeps its old value until a physics step tests the press.
        pressPending_ = true;
        pressPosition_ = engine::Input::mousePosition();
    }
}

void PlayerScript::FixedUpdate() {
    DecreaseInvincibleProgress();

    const bool held = engine::Input::GetMouseButton(0);
    // Several physics steps can run in one frame and all see the same button-down. The frame stamp
    // lets only the first test it, and also stops Update from queueing the press again.
    if (engine::Input::GetMouseButtonDown(0) && pressTestedFrame_ != engine::Time::frameCount()) {
        pressTestedFrame_ = engine::Time::frameCount();
        pressPending_ = false;
        const engine::Vector3 at = engine::Input::mousePosition();
        aboveUI = IsPointerOverGameObject(at.x, at.y);
    } else if (pressPending_) {
        pressPending_ = false;
        // Uses the stored position because the pointer may have moved since the press.
        aboveUI = IsPointerOverGameObject(pressPosition_.x, pressPosition_.y);
    }
    const bool counting = held && !aboveUI;

    // Engine time as the design reads it: a float, compared with the 0.3 s in double precision.
    const float now = engine::Time::time();
    if (!counting) {
        // Without a counting press, a run survives until 0.3 s after the last shot attempt.
        if (static_cast<double>(fireTimer) + 0.3 <= static_cast<double>(now)) continuShootCount = 0;
    } else {
        if (GLOBALS_Wendrake::_isCanPlay && isTankActive && now >= fireTimer + fireRate) {
            // Restarted before the checks below, so a refused shot also costs a full fireRate
            // wait.
            fireTimer = now;
            GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get();
            const bool completed =
                controller == nullptr || controller->isStackCompleted || GLOBALS_Wendrake::isGameLevelPassed;
            if (!completed && !PlayLoop::IsMrecMainShowing() && GameData::CanPlayer() != 0) {
                FireBullet(continuShootCount);
                // FireBullet gets the count before this step, so the first ball of a run carries
                // 0. In fever the count stays 0, which keeps those balls from feeding the meter.
                continuShootCount = invincible ? 0 : continuShootCount + 1;
            }
        }
        // Comes after the firing test: an ad still showing refuses this step's shot and is then
        // asked to hide.
        PlayLoop::HideMrecMain();
    }
    // Letting go ends the run at once, without the 0.3 s grace.
    if (engine::Input::GetMouseButtonUp(0)) continuShootCount = 0;

    if (isLevelCompleted && Victory) {
        engine::Animator* animator = ModelAnimator();
        // The clip's name doubles as the animator state name.
        if (animator != nullptr) animator->Play(Victory->name());
        VictoryAnimaTime -= engine::Time::deltaTime();
        // The timer is not reset, so from here on this block runs in every step.
        if (VictoryAnimaTime <= 0.0f) {
            if (engine::ParticleSystem* win = Win.Get()) win->gameObject()->SetActive(true);
            if (animator != nullptr) animator->Play(Victory->name(), 0);
        }
    }
}

void PlayerScript::DecreaseInvincibleProgress() {
    const float step = engine::Time::fixedDeltaTime();
    EffectManager_Wendrake* effects = Effects();
    if (invincibleProgress <= 0.0f) {
        if (effects != nullptr) effects->HideInvincibleUI();
        // The only place here that ends fever: the step after the meter has run down to 0 or
        // below.
        invincible = false;
    } else if (invincible) {
        const float consume = static_cast<float>(shootDesign.Anger_consume);
        if (effects != nullptr) {
            // With Anger_consume 20 a full meter lasts 100 / 20 = 5 s, so the second argument is
            // step * 72 degrees, one full turn over the whole fever.
            effects->ShowInvincibleUIOrange(invincibleProgress / 100.0f, (step * 360.0f) / (100.0f / consume));
            if (invincibleProgress < static_cast<float>(shootDesign.Anger_remind)) effects->DecreaseProgressWarning();
        }
        invincibleProgress -= step * consume;
    } else if (continuShootCount == 0) {
        if (effects != nullptr) effects->ShowInvincibleUIBlue(invincibleProgress / 100.0f);
        invincibleProgress -= step * static_cast<float>(shootDesign.Anger_decrease);
    }
}

// Ball 0 of a run is ignored, ball 1 only stamps the time, and ball 2 is the first to add its
// interval. The pause before a run therefore never fills the meter.
void PlayerScript::ContinuShoot(std::int32_t count) {
    if (count == 0) return;
    const float now = engine::Time::time();
    if (count >= 2 && !invincible) IncreaseInvincibleProgress(now - ContinuShootTime);
    ContinuShootTime = now;
}

void PlayerScript::IncreaseInvincibleProgress(float interval) {
    // The gain follows time, not balls: at 20 per second, balls 0.08 s apart add 1.6 each.
    invincibleProgress += static_cast<float>(shootDesign.Anger_increase) * interval;
    if (invincibleProgress > 10.0f) {
        if (EffectManager_Wendrake* effects = Effects()) effects->ShowInvincibleUIBlue(invincibleProgress / 100.0f);
    }
    if (invincibleProgress >= 100.0f) EnterInvincible();
}

void PlayerScript::EnterFever(float meter) {
    invincibleProgress = meter;
    if (EffectManager_Wendrake* effects = Effects()) effects->ShowInvincibleEffect();
    PlayLoop::PlaySound(SoundId::poweron, 1.0f);
    PlayLoop::PlaySound(SoundId::inpower, 0.5f);
    invincible = true;
}

void PlayerScript::EnterInvincible() { EnterFever(100.0f); }
// Floats just below 2147483648 lie 128 apart, so taking off a step's small share, such as 0.4,
// rounds back to the same value and the meter never falls.
void PlayerScript::EnterInvincibleTest() { EnterFever(2147483648.0f); }

void PlayerScript::ActiveTank(std::int32_t tankNumber) {
    isTankActive = false;
    // The timer holds a Ref, not `this`, since the launcher may be destroyed before the second is
    // up.
    engine::Ref<PlayerScript> self(this);
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(1.0f, [self] {
            if (PlayerScript* player = self.Get()) player->isTankActive = true;
        });
    }
    if (tankNumber < 0 || tankNumber >= static_cast<std::int32_t>(tankPrefabList.size())) {
        engine::Debug::LogError("PlayerScript.ActiveTank: no launcher model " + std::to_string(tankNumber) +
                                ", model 0 is used");
        tankNumber = 0;
    }
    if (engine::GameObject* old = tank.Get()) engine::Object::Destroy(old);
    // Cleared at once so that ModelAnimator cannot find the old model if no new one is made.
    tank.Reset();
    _animator.Reset();
    if (!tankPrefabList.empty()) {
        if (engine::GameObject* model = tankPrefabList[static_cast<std::size_t>(tankNumber)].Get()) {
            engine::GameObject* made = engine::Instantiate(model, transform(), false);
            made->transform()->SetLocalPosition(posTank);
            made->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
            // The model turns from its back to InitRotate during the same second in which firing
            // is off.
            engine::DOLocalRotate(*made->transform(), InitRotate, 1.0f);
            tank = made;
        }
    }
    quorvelIndex = tankNumber;
    GetRoleWalkOrJumpAnimation();
}

engine::Animator* PlayerScript::ModelAnimator() const {
    engine::GameObject* model = tank.Get();
    return model != nullptr ? model->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

// "Walk" is the fallback and `movement` wins wherever it stands: Idle, Walk, Jump gives Jump, and
// without a Jump, Walk. With neither, Victory keeps its earlier clip. The search stops at the
// match, so later clips do not enter animationClips.
void PlayerScript::ChooseVictoryClip(const char* movement) {
    engine::Animator* animator = ModelAnimator();
    _animator = animator;
    if (animator == nullptr || !animator->runtimeAnimatorController()) return;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) {
        if (!clip) continue;
        animationClips.insert_or_assign(clip->name(), clip);
        if (clip->name() == "Walk") Victory = clip;
        if (clip->name() == movement) {
            Victory = clip;
            break;
        }
    }
}

void PlayerScript::GetRoleWalkOrJumpAnimation() { ChooseVictoryClip("Jump"); }
void PlayerScript::GetRoleWalkOrRunAnimation() { ChooseVictoryClip("Run"); }

void PlayerScript::FireBullet(std::int32_t count) {
    for (std::string_view view : kBlockingViews) {
        if (PlayLoop::IsViewShown(view)) return;
    }
    engine::GameObject* ballTemplate = projectile.Get();
    engine::Transform* muzzle = bulletPos.Get();
    if (ballTemplate == nullptr || muzzle == nullptr) return;
    engine::GameObject* ball = engine::Instantiate(ballTemplate, muzzle->position(), engine::Quaternion::identity());
    projectileClone = ball;
    // Must precede the "Basic_fire" line: this call may start fever, and the ball that fills the
    // meter then already burns.
    ContinuShoot(count);
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        body->AddForce(transform()->forward() * static_cast<float>(force), engine::ForceMode::Acceleration);
    }
    if (engine::Transform* fire = ball->transform()->Find("Basic_fire")) fire->gameObject()->SetActive(invincible);
    engine::Object::Destroy(ball, bulletLifeTime);
    if (engine::Animator* animator = ModelAnimator()) animator->Play("Attack");
}

bool PlayerScript::IsPointerOverGameObject(float x, float y) const {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system no press counts as being on the UI.
    return events != nullptr && !events->RaycastAll({x, y}).empty();
}

bool PlayerScript::IsTouchedUI() const {
    const engine::Vector3 at = engine::Input::mousePosition();
    return IsPointerOverGameObject(at.x, at.y);
}
