#include "framework/hub/ObjectEX.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "framework/hub/ActRunner.h"
#include "framework/hub/MonoRunning.h"
#include "framework/runtime/NoDestructor.h"

namespace Tsrn {
namespace {

// The holder of one object in one phase. Once its object is gone (destroyed without ObjectEX.Destroy) it leaves the
// hub and the registry at its next step, so nothing it holds is stepped under a dead parent.
class Holder final : public MonoRunning {
public:
    Holder(UpdateModel model, engine::Object* owner_) : MonoRunning(model), owner(owner_) {}
    void OnRunning() override;
    engine::Ref<engine::Object> owner;
};

struct DelayEntry {
    Action<> act;
    std::shared_ptr<ActRunner<>> runner;
};

using HolderTable = std::unordered_map<engine::ObjectId, std::shared_ptr<Holder>>;

struct Registry {
    // Phases in the order in which they were first used.
    std::vector<std::pair<UpdateModel, HolderTable>> dicM;
    std::unordered_map<engine::ObjectId, std::vector<DelayEntry>> dicAct;
};

Registry& R() {
    static NoDestructor<Registry> registry;
    return *registry;
}

HolderTable* FindTable(UpdateModel model) {
    for (auto& [phase, table] : R().dicM) {
        if (phase == model) return &table;
    }
    return nullptr;
}

HolderTable& TableOf(UpdateModel model) {
    if (HolderTable* table = FindTable(model)) return *table;
    R().dicM.emplace_back(model, HolderTable{});
    return R().dicM.back().second;
}

Holder* FindHolder(engine::ObjectId id, UpdateModel model) {
    HolderTable* table = FindTable(model);
    if (table == nullptr) return nullptr;
    auto it = table->find(id);
    return it == table->end() ? nullptr : it->second.get();
}

// Disposes and forgets; a holder in the middle of its own step is kept alive by that step.
void DropHolder(engine::ObjectId id, UpdateModel model) {
    HolderTable* table = FindTable(model);
    if (table == nullptr) return;
    auto it = table->find(id);
    if (it == table->end()) return;
    std::shared_ptr<Holder> holder = std::move(it->second);
    table->erase(it);
    holder->Dispose();
}

void Holder::OnRunning() {
    if (!owner) {
        DropHolder(owner.id(), updateModel);
        return;
    }
    MonoRunning::OnRunning();
}

DelayEntry* FindDelay(engine::ObjectId id, const Action<>& act) {
    auto table = R().dicAct.find(id);
    if (table == R().dicAct.end()) return nullptr;
    for (auto& entry : table->second) {
        if (entry.act == act) return &entry;
    }
    return nullptr;
}

void ForgetDelay(engine::ObjectId id, const Action<>& act) {
    auto table = R().dicAct.find(id);
    if (table == R().dicAct.end()) return;
    auto& list = table->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const DelayEntry& e) { return e.act == act; });
    if (it != list.end()) list.erase(it);
}

bool CheckDelayArgs(const char* call, engine::Component* target, const Action<>& act) {
    if (target == nullptr || !target->IsAlive()) {
        engine::Debug::LogError(std::string(call) + ": the target is empty or destroyed; nothing is scheduled");
        return false;
    }
    if (!act) {
        engine::Debug::LogError(std::string(call) + ": the callback is empty; nothing is scheduled");
        return false;
    }
    return true;
}

// Runs act, then forgets the pair (kept when act throws, as the call did not finish).
Action<> RunAndForget(engine::ObjectId id, const Action<>& act) {
    return Action<>([id, act] {
        act();
        ForgetDelay(id, act);
    });
}

}  // namespace

void ObjectEX::AddRunning(engine::Object* obj, const Action<>& act, UpdateModel model) {
    if (!engine::IsAlive(obj)) {
        engine::Debug::LogError("ObjectEX.AddRunning: the object is empty or destroyed; nothing is registered");
        return;
    }
    if (!act) return;
    HolderTable& table = TableOf(model);
    std::shared_ptr<Holder>& holder = table[obj->GetInstanceID()];
    if (!holder) holder = std::make_shared<Holder>(model, obj);
    holder->onRunning = holder->onRunning.Removed(act).Added(act);
}

void ObjectEX::AddRunning(engine::Object* obj, IOnRunning* onRunning, UpdateModel model) {
    if (onRunning == nullptr) return;
    AddRunning(obj, onRunning->RunningCallback(), model);
}

void ObjectEX::RemoveRunningById(engine::ObjectId id, const Action<>& act, UpdateModel model) {
    Holder* holder = FindHolder(id, model);
    if (holder == nullptr) return;
    holder->onRunning -= act;
    if (holder->onRunning.empty()) DropHolder(id, model);
}

void ObjectEX::RemoveRunning(engine::Object* obj, const Action<>& act, UpdateModel model) {
    if (obj == nullptr) return;
    RemoveRunningById(obj->GetInstanceID(), act, model);
}

void ObjectEX::RemoveRunning(engine::Object* obj, IOnRunning* onRunning, UpdateModel model) {
    if (obj == nullptr || onRunning == nullptr) return;
    RemoveRunningById(obj->GetInstanceID(), onRunning->RunningCallback(), model);
}

void ObjectEX::RemoveRunning(engine::Object* obj, UpdateModel model) {
    if (obj == nullptr) return;
    DropHolder(obj->GetInstanceID(), model);
}

bool ObjectEX::HasHolder(engine::ObjectId id, UpdateModel model) { return FindHolder(id, model) != nullptr; }

std::size_t ObjectEX::HolderSize(engine::ObjectId id, UpdateModel model) {
    Holder* holder = FindHolder(id, model);
    return holder == nullptr ? 0 : holder->onRunning.size();
}

void ObjectEX::Destroy(engine::Object* obj) {
    if (!engine::IsAlive(obj)) return;
    std::vector<engine::ObjectId> ids;
    if (auto* object = dynamic_cast<engine::GameObject*>(obj)) {
        for (engine::Component* c : object->GetComponentsInChildren<engine::Component>(false)) {
            ids.push_back(c->GetInstanceID());
            if (dynamic_cast<engine::Transform*>(c) != nullptr) ids.push_back(c->gameObject()->GetInstanceID());
        }
    } else {
        ids.push_back(obj->GetInstanceID());
    }
    // Phases in first-use order; the list is copied because a disposal may make a new phase table.
    std::vector<UpdateModel> phases;
    for (const auto& [phase, table] : R().dicM) phases.push_back(phase);
    for (UpdateModel phase : phases) {
        for (engine::ObjectId id : ids) DropHolder(id, phase);
    }
    // Pending delayed calls under these objects can never run now; free their runners.
    for (engine::ObjectId id : ids) {
        auto table = R().dicAct.find(id);
        if (table == R().dicAct.end()) continue;
        std::vector<DelayEntry> entries = std::move(table->second);
        R().dicAct.erase(table);
        for (auto& entry : entries) entry.runner->Reset();
    }
    engine::Object::Destroy(obj);
}

void ObjectEX::DelayInvoke(engine::Component* target, float delay, const Action<>& act) {
    if (!CheckDelayArgs("ObjectEX.DelayInvoke", target, act)) return;
    const engine::ObjectId id = target->GetInstanceID();
    auto fresh = std::make_shared<ActRunner<>>(delay, target, UpdateModel::FixedUpdate);
    DelayEntry* entry = FindDelay(id, act);
    if (entry == nullptr) {
        R().dicAct[id].push_back(DelayEntry{act, fresh});
        entry = &R().dicAct[id].back();
    }
    std::shared_ptr<ActRunner<>> runner = entry->runner;  // the stored one keeps its first delay
    runner->onStop = RunAndForget(id, act);
    runner->Start();
}

void ObjectEX::DelayInvoke(engine::Component* target, float delay, const Action<>& act, float time) {
    if (!CheckDelayArgs("ObjectEX.DelayInvoke", target, act)) return;
    const engine::ObjectId id = target->GetInstanceID();
    DelayEntry* entry = FindDelay(id, act);
    const bool made = entry == nullptr;
    if (made) {
        auto runner = std::make_shared<ActRunner<>>(delay + time, target, UpdateModel::FixedUpdate);
        R().dicAct[id].push_back(DelayEntry{act, runner});
        entry = &R().dicAct[id].back();
    }
    std::shared_ptr<ActRunner<>> runner = entry->runner;
    // A call for a pair whose earlier run has ended waits for `delay` again; one while it runs only restarts the
    // clock. The trigger is added once per runner, and the pair is kept when the runner stops.
    if (!runner->IsRunning()) runner->onRunning = nullptr;
    if (made) {
        std::weak_ptr<ActRunner<>> weak = runner;
        runner->AddTimeEvent(delay, Action<>([weak, act] {
                                 if (auto r = weak.lock()) r->onRunning = act;
                             }),
                             TimeModel::Time);
    }
    runner->Start();
}

void ObjectEX::StopDelayInvoke(engine::Component* target, const Action<>& act) {
    if (target == nullptr) return;
    const engine::ObjectId id = target->GetInstanceID();
    DelayEntry* entry = FindDelay(id, act);
    if (entry == nullptr) return;
    std::shared_ptr<ActRunner<>> runner = entry->runner;
    ForgetDelay(id, act);
    runner->Reset();
}

}  // namespace Tsrn
