/*
 * Turns a ball's trigger contact into score, sound, counter and level outcome. State that outlives
 * a ball sits in GLOBALS_Wendrake, in the controller, player and effect singletons, and in two ids
 * below that limit the fail steps to one run per level. An obstacle hit ends play through
 * LevelFail first; the revive popup follows when a ball meets the fail zone or the failed ball is
 * destroyed. Tower and carousel hits finish in TimeSys timers, whose callbacks hold Refs to scene
 * objects and never the ball, which is switched off during the contact.
 */
#include "gameplay/ProjectileScript.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/CameraShake.h"
#include "gameplay/DiamondHealthScript.h"
#include "gameplay/EffectManager_Wendrake.h"
#include "gameplay/GLOBALS_Wendrake.h"
#include "gameplay/GameManager_Wendrake.h"
#include "gameplay/PlayLoopLinks.h"
#include "gameplay/PlayerScript.h"
#include "gameplay/SoundIds.h"
#include "state/GameData.h"
#include "state/TimeSys.h"

namespace {
// The controller whose level the fail path last ran for (each level is one controller).
engine::ObjectId gameOverShownFor = 0;
// Kept apart from the id above, so opening the revive popup does not use up the single run of the
// fail screen. A new controller has a different id, which re-arms both checks without a reset.
engine::ObjectId failPathOpenedFor = 0;

engine::ObjectId CurrentLevelId() {
    GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get();
    return controller != nullptr ? controller->GetInstanceID() : 0;
}

std::int32_t PitchStep() {
    PlayerScript* player = PlayerScript::instance.Get();
    return player != nullptr ? player->continuShootCount : 0;
}

void PlayContactSound(std::int32_t id) { PlayLoop::PlaySound(id, 1.0f, PitchStep()); }

void SetRingsActive(bool active) {
    if (GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get()) {
        if (engine::GameObject* rings = controller->obstacleTower.Get()) rings->SetActive(active);
    }
}

// The remaining-layer counter after a hit on the tower: layers left plus the diamond's hit points.
void ShowCount(std::int32_t c) {
    if (c > 0) {
        PlayLoop::SetStackText(engine::text::ToString(c));
        return;
    }
    // At zero or below nothing is left to hit, so the rings go, the text is blanked and the button
    // is disabled.
    SetRingsActive(false);
    PlayLoop::SetStackText("");
    PlayLoop::DisableButton();
}
}  // namespace

void ProjectileScript::Awake() { instance = this; }

void ProjectileScript::Start() {
    anim = gameObject()->GetComponent<engine::Animator>();
    if (GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get()) {
        if (engine::GameObject* tower = controller->diamondTower.Get()) pos = tower->transform()->position();
    }
}

void ProjectileScript::VisitRefs(engine::RefVisitor& visitor) { visitor(self, anim); }

// Deactivating the object does not leave the running handler, so OnTriggerEnter still reaches its
// vibration and first-login steps afterwards.
void ProjectileScript::EndBall() {
    if (engine::GameObject* ball = self.Get()) ball->SetActive(false);
}

void ProjectileScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* touched = other.gameObject();
    // A null object gives an empty tag, which matches no branch; inside the branches `touched` is
    // therefore not null.
    const std::string tag = touched != nullptr ? touched->tag() : std::string();
    if (tag == "Obstacle") {
        PlayContactSound(SoundId::barrierhit);
        engine::Transform* fire = transform()->Find("Basic_fire");
        // A ball whose "Basic_fire" child is switched on breaks barriers just as an invincible one
        // does.
        const bool flame = fire != nullptr && fire->gameObject()->activeSelf();
        if (PlayerScript::invincible || flame) {
            PlayContactSound(SoundId::barrierbreak);
            EndBall();
        } else {
            PlayContactSound(SoundId::fail);
            if (engine::Animator* animator = anim.Get()) {
                animator->SetEnabled(true);
                animator->Play("playerDie");
            }
            if (auto* sphere = gameObject()->GetComponent<engine::SphereCollider>()) sphere->isTrigger = false;
            failed_ = true;
            // The first failing ball clears the flag before LevelFail, so another ball that fails
            // while it stays false skips this block but still gets its sound, animation and
            // effect.
            if (GLOBALS_Wendrake::_isCanPlay) {
                PlayLoop::DisableButton();
                GLOBALS_Wendrake::_isCanPlay = false;
                GLOBALS_Wendrake::_isGameStarted = false;
                if (GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get()) controller->LevelFail();
            }
            if (EffectManager_Wendrake* effects = EffectManager_Wendrake::instance.Get()) effects->LevelFailEffect();
        }
    } else if (tag == "Enemy") {
        PlayContactSound(SoundId::hit);
        std::int32_t c = GLOBALS_Wendrake::remainStackBlock + DiamondHealthScript::CurrentHealth();
        // The sum was taken before the layer is deducted, so both values drop together: 2 layers
        // and 3 hit points give c = 5, then remainStackBlock becomes 1 and the counter shows 4.
        if (c > 0) {
            GLOBALS_Wendrake::remainStackBlock -= 1;
            c -= 1;
        }
        ShowCount(c);
        GameData::SetTotalScore(GameData::TotalScore() + 1);
        if (EffectManager_Wendrake* effects = EffectManager_Wendrake::instance.Get()) {
            effects->ShowBallEffect(GameData::getUserType());
        }
        PlayLoop::UpdateAfterFire(0);
        GLOBALS_Wendrake::_isBreakingStackCount = true;
        passGameObjectForthwith(touched);
        EndBall();
    } else if (tag == "DiamondObject") {
        PlayContactSound(SoundId::hitDiamond);
        GLOBALS_Wendrake::_isBreakingStackCount = false;
        if (auto* mesh = gameObject()->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
        DiamondHealthScript* diamond = touched->GetComponentInParent<DiamondHealthScript>();
        // The diamond above the touched object comes first; the shared instance serves when no
        // parent carries the script.
        if (diamond == nullptr) diamond = DiamondHealthScript::instance.Get();
        if (diamond != nullptr) diamond->HitDiamond(gameObject());
        // Summed after HitDiamond, so the counter includes any health that call took off.
        ShowCount(GLOBALS_Wendrake::remainStackBlock + DiamondHealthScript::CurrentHealth());
        PlayLoop::UpdateAfterFire(0);
        EndBall();
    } else if (tag == "Pillar") {
        EndBall();
    } else if (tag == "CarouselBox") {
        if (EffectManager_Wendrake* effects = EffectManager_Wendrake::instance.Get()) effects->ShowCarouselBoxFracture();
        PlayContactSound(SoundId::barrierbreak);
        // The whole group goes off before the win check is queued, so its boxes are already
        // inactive when the delayed search by tag runs.
        if (engine::GameObject* group = touched->parentObject()) group->SetActive(false);
        PlayLoop::UpdateAfterFire(1);
        PlayContactSound(SoundId::hitDiamond);
        CarouselWinCheckLater();
        EndBall();
    } else if (tag == "Fail") {
        // An invincible ball still ends in the zone but does not cost the level.
        if (!PlayerScript::invincible) OpenFailPath();
        EndBall();
    }
    if (GameData::Vibration() == 1) PlayLoop::Vibrate(15);
    if (PlayLoop::FirstLogin()) {
        PlayLoop::TipsDoFade();
        PlayLoop::SetFirstLogin(false);
        PlayLoop::EnableButton();
    }
}

void ProjectileScript::OnDestroy() {
    // A failing ball that bounced past the fail zone still opens the level-fail path, as the zone would have; a ball
    // destroyed with its scene does not.
    if (!failed_ || GameManager_Wendrake::instance.Get() == nullptr) return;
    // The flag is false once a ball has failed; if it is true again by now, play has resumed and
    // no popup is due.
    if (GLOBALS_Wendrake::_isCanPlay || PlayerScript::instance.Get() == nullptr) return;
    OpenFailPath();
}

void ProjectileScript::OpenFailPath() {
    const engine::ObjectId level = CurrentLevelId();
    // The fail zone and OnDestroy can both arrive here for one level, and the stored id lets only
    // the first through. Id 0 means no controller, hence no level to fail.
    if (level == 0 || failPathOpenedFor == level) return;
    failPathOpenedFor = level;
    if (PlayerScript* player = PlayerScript::instance.Get()) {
        if (engine::GameObject* zone = player->gameoverCollider.Get()) zone->SetActive(false);
    }
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(0.3f, 0.5f);
    PlayLoop::ShowRevivePopUp();
}

void ProjectileScript::GameOverScreen() {
    const engine::ObjectId level = CurrentLevelId();
    // Id 0 never counts as already shown, so without a controller the screen runs at every call,
    // whereas OpenFailPath returns in that case.
    if (level != 0 && gameOverShownFor == level) return;
    gameOverShownFor = level;
    PlayLoop::Statistics("level_fail_show", engine::json::Json::object());
    GameData::SetfailCount(GameData::failCount() + 1);
    if (GameData::TotalScore() > GameData::RecordHigh()) GameData::SetRecordHigh(GameData::TotalScore());
    PlayLoop::ShowView("GameOverPanel");
}

// Scores one broken layer and plays its exit: the piece loses its collider, grows and fades, the
// layer leaves the tower, and a timer hides both.
void ProjectileScript::passGameObjectForthwith(engine::GameObject* piece) {
    if (piece == nullptr) return;
    engine::GameObject* layer = piece->parentObject();
    if (layer != nullptr) {
        if (auto* animator = layer->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    }
    // The piece that breaks is always the bottom layer's.
    GameManager_Wendrake* controller = GameManager_Wendrake::instance.Get();
    engine::GameObject* tower = controller != nullptr ? controller->diamondTower.Get() : nullptr;
    if (tower != nullptr && tower->transform()->childCount() > 0) {
        engine::Transform* bottomLayer = tower->transform()->GetChild(0);
        if (bottomLayer->childCount() > 0) {
            engine::Transform* bottomPiece = bottomLayer->GetChild(0);
            // The touched piece is kept when the tower is missing or empty, or when the first
            // child of its bottom layer is not tagged "Enemy".
            if (bottomPiece->gameObject()->CompareTag("Enemy")) piece = bottomPiece->gameObject();
        }
    }
    // Read again because `piece` may now belong to another layer than the one touched.
    layer = piece->parentObject();
    GLOBALS_Wendrake::currentScore += 1;

    // Off at once, so a later step of this frame no longer hits it; gone at the end of the frame.
    if (auto* box = piece->GetComponent<engine::BoxCollider>()) {
        box->SetEnabled(false);
        engine::Object::Destroy(box);
    }
    engine::DOScale(*piece->transform(), 1.25f, 0.3f);
    if (auto* renderer = piece->GetComponent<engine::MeshRenderer>()) {
        std::shared_ptr<engine::Material> material = renderer->material();
        // Switches the material from alpha testing to alpha blending without depth writes;
        // otherwise the alpha fades below would not show as transparency.
        material->SetInt("_SrcBlend", 5);
        material->SetInt("_DstBlend", 10);
        material->SetInt("_ZWrite", 0);
        material->DisableKeyword("_ALPHATEST_ON");
        material->EnableKeyword("_ALPHABLEND_ON");
        material->DisableKeyword("_ALPHAPREMULTIPLY_ON");
        material->SetRenderQueue(3000);
        engine::DOFade(material, 0.7f, 0.2f);
        // Starts just after the first fade ends at 0.2 seconds and finishes at 0.31, before the
        // timer below hides the piece at 0.4.
        engine::DOFade(material, 0.0f, 0.1f).SetDelay(0.21f);
    }
    // Must come before FallPosition: once detached, the layer is no longer a child of the tower,
    // and child 0 is the next layer for the following hit. The world placement is kept so that the
    // layer does not jump.
    if (layer != nullptr) layer->transform()->SetParent(nullptr, true);
    if (controller != nullptr) controller->FallPosition();

    // Either object may be destroyed during the 0.4 seconds, so the callback holds Refs and checks
    // them again instead of keeping raw pointers.
    engine::Ref<engine::GameObject> layerRef(layer);
    engine::Ref<engine::GameObject> pieceRef(piece);
    if (TimeSys* timers = TimeSys::Instance()) {
        timers->AddTimerTask(0.4f, [layerRef, pieceRef] {
            engine::GameObject* l = layerRef.Get();
            engine::GameObject* p = pieceRef.Get();
            if (l == nullptr || p == nullptr) return;
            l->SetActive(false);
            p->SetActive(false);
        });
    }
}

void ProjectileScript::CarouselWinCheckLater() {
    engine::Ref<GameManager_Wendrake> controllerRef(GameManager_Wendrake::instance.Get());
    TimeSys* timers = TimeSys::Instance();
    if (timers == nullptr) return;
    timers->AddTimerTask(0.2f, [controllerRef] {
        GameManager_Wendrake* controller = controllerRef.Get();
        if (controller == nullptr) return;
        // A box still found means the carousel is not cleared, and the check queued by a later hit
        // decides.
        if (!engine::GameObject::FindGameObjectsWithTag("CarouselBox").empty()) return;
        // Boxes hit within 0.2 seconds of each other queue a check each; a level already passed
        // must not succeed twice.
        if (GLOBALS_Wendrake::isGameLevelPassed) return;
        if (engine::GameObject* rings = controller->obstacleTower.Get()) rings->SetActive(false);
        if (engine::GameObject* carousel = controller->btower.Get()) carousel->SetActive(false);
        PlayLoop::LevelSuccess();
    });
}
