#pragma once
// CanvasGroup: alpha, interactivity and touch blocking for a UI subtree. Groups multiply their alphas down the tree
// and any group up the tree that does not block rays or is not interactable makes its subtree so, unless a group
// ignores its parent groups.
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the enabled groups from `object` up: the product of alphas, and whether touches and input are allowed.
    struct Effect {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
    };
    static Effect EffectOn(const GameObject& object);
};

}  // namespace engine
