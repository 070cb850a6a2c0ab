/*
 * Acts on the object that owns the given component, so sibling components are affected too. Each
 * operation first passes one shared check, which logs under the operation's name and makes the
 * call do nothing.
 */
#include "framework/ui/ComponentEX.h"

#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/hub/ObjectEX.h"

namespace Tsrn {

namespace {
bool Usable(const engine::Component* cmp, const char* op) {
    if (cmp != nullptr && cmp->IsAlive() && cmp->gameObject() != nullptr) return true;
    engine::Debug::LogError(std::string("ComponentEX.") + op + ": no component");
    return false;
}
}  // namespace

void ComponentEX::SetActive(engine::Component* cmp, bool value) {
    if (!Usable(cmp, "SetActive")) return;
    engine::GameObject* go = cmp->gameObject();
    if (go->activeSelf() != value) go->SetActive(value);
}

void ComponentEX::SetVisiable(engine::Component* cmp, bool value) {
    if (!Usable(cmp, "SetVisiable")) return;
    engine::GameObject* go = cmp->gameObject();
    if (!value) {
        auto* group = go->AddComponent<engine::CanvasGroup>();
        if (group == nullptr) return;
        // Alpha only affects drawing, so clicks and ray blocking are switched off separately;
        // otherwise the unseen widgets would still take input.
        group->alpha = 0.0f;
        group->interactable = false;
        group->blocksRaycasts = false;
        return;
    }
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) ObjectEX::Destroy(group);
}

}  // namespace Tsrn
