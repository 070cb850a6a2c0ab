/*
 * Keeps a barrier piece's tag, layer and hit points. Apply runs from Awake, OnEnable and Start, so
 * the tag and layer are set again at each enable, while hit points are drawn only in Awake and
 * damage survives switching off and on.
 */
#include "gameplay/SetTagAndLayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "gameplay/EffectManager_Wendrake.h"
#include "gameplay/GameConfigController.h"
#include "gameplay/PlayerScript.h"

void SetTagAndLayer::Awake() {
    const ShootingDesign& row = PlayerScript::ShootingDesignRow0();
    hp = GameConfigController::Instance().GetRamdomValue(row.Barrier_HP.value_or(""));
    Apply();
}

void SetTagAndLayer::OnEnable() { Apply(); }
void SetTagAndLayer::Start() { Apply(); }

void SetTagAndLayer::Apply() {
    if (tagName) gameObject()->SetTag(tagName->empty() ? "Untagged" : *tagName);
    if (layerName) {
        const int layer = engine::LayerMask::NameToLayer(layerName->empty() ? "Default" : *layerName);
        // An unknown layer name comes back negative and falls to layer 0.
        gameObject()->SetLayer(layer < 0 ? 0 : layer);
    }
}

void SetTagAndLayer::OnTriggerEnter(engine::Collider& /*other*/) {
    if (!gameObject()->CompareTag("Obstacle") || !PlayerScript::invincible) return;
    hp -= 1;
    // With hp 2, the first hit leaves 1 and returns; the second reaches 0 and breaks the piece.
    if (hp > 0) return;
    if (EffectManager_Wendrake* effects = EffectManager_Wendrake::instance.Get()) {
        effects->ShowObstacleFractureEffect(transform()->position());
    }
    gameObject()->SetActive(false);
}
