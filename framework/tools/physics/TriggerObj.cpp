/*
 * Enter and exit callbacks keep the list, both through the same filter, and a sweep at each
 * physics step removes references whose collider is gone.
 */
#include "framework/tools/physics/TriggerObj.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Tsrn {

bool TriggerObj::Counts(const engine::Collider& other) const {
    if (other.isTrigger && !observeTrigger) return false;
    return layer.Check(other.gameObject()->layer());
}

void TriggerObj::OnTriggerEnter(engine::Collider& other) {
    if (!Counts(other)) return;
    // A repeated enter keeps the collider's first place.
    const bool listed = std::any_of(objs.begin(), objs.end(), [&](const auto& c) { return c.Get() == &other; });
    if (!listed) objs.emplace_back(&other);
}

void TriggerObj::OnTriggerExit(engine::Collider& other) {
    if (!Counts(other)) return;
    const auto it = std::find_if(objs.begin(), objs.end(), [&](const auto& c) { return c.Get() == &other; });
    // Erasing in place keeps the others in entry order.
    if (it != objs.end()) objs.erase(it);
}

void TriggerObj::FixedUpdate() {
    std::erase_if(objs, [](const auto& c) { return !c; });
}

}  // namespace Tsrn
