/*
 * Delivers text between components. The 2D and 3D trigger callbacks feed one contact list, which
 * Say walks, while SayTo addresses a single target; both end in the receiver's Hear, which raises
 * its events. Enabling and disabling maintain the shared list in CommunicaterSYS and leave the
 * contacts alone.
 */
#include "framework/runtime/Communicater.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/runtime/CommunicaterSYS.h"
#include "framework/collections/UtilsCollections.h"

namespace Tsrn {

void Communicater::Say(const std::string& words) {
    UtilsCollections::ListDoSomething(others, [this, &words](const engine::Ref<Communicater>& other, std::int32_t) {
        // A destroyed contact is skipped here but stays in the list.
        if (Communicater* c = other.Get()) c->Hear(this, words);
    });
}

void Communicater::SayTo(Communicater* target, const std::string& words) {
    if (!engine::IsAlive(target)) {
        engine::Debug::LogError("Communicater.SayTo: the target is empty or destroyed; nothing is said");
        return;
    }
    target->Hear(this, words);
}

void Communicater::Hear(Communicater* who, const std::string& words) {
    // Each event copies its chain when raised, so a handler of onHeard that subscribes to onHeard1
    // is already called for these words.
    onHeard();
    onHeard1(words);
    onHeard2(who, words);
}

void Communicater::OnEnable() { CommunicaterSYS::communicaters.emplace_back(this); }

void Communicater::OnDisable() {
    auto& list = CommunicaterSYS::communicaters;
    auto it = std::find_if(list.begin(), list.end(), [this](const engine::Ref<Communicater>& c) { return c == this; });
    if (it != list.end()) list.erase(it);
}

void Communicater::ContactStart(engine::Component& other) {
    _get = engine::Ref<Communicater>(other.GetComponent<Communicater>());
    // Objects without a communicater give an empty handle and are not listed.
    if (_get) others.push_back(_get);
}

void Communicater::ContactEnd(engine::Component& other) {
    _get = engine::Ref<Communicater>(other.GetComponent<Communicater>());
    if (!_get) return;
    // Removes one entry only: after two starts and one end, the other still hears each Say once.
    auto it = std::find(others.begin(), others.end(), _get);
    if (it != others.end()) others.erase(it);
}

void Communicater::OnTriggerEnter(engine::Collider& other) { ContactStart(other); }
void Communicater::OnTriggerExit(engine::Collider& other) { ContactEnd(other); }
void Communicater::OnTriggerEnter2D(engine::Collider2D& other) { ContactStart(other); }
void Communicater::OnTriggerExit2D(engine::Collider2D& other) { ContactEnd(other); }

}  // namespace Tsrn
