#include "framework/hub/RunningManager.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace Tsrn {
namespace {
// Set from the hub's making until its creation step claims it, so an Add from inside that step makes no second one.
engine::Ref<RunningManager>& PendingHub() {
    static engine::Ref<RunningManager> pending;
    return pending;
}

void LogPassFailure(UpdateModel model, const char* what) {
    engine::Debug::LogError(std::string("RunningManager: a callback of the ") + UpdateModelName(model) +
                            " phase failed; the rest of this pass is skipped: " + what);
}
}  // namespace

Event<>* RunningManager::ChainOf(UpdateModel model) {
    switch (model) {
        case UpdateModel::Update: return &onUpdate;
        case UpdateModel::FixedUpdate: return &onFixedUpdate;
        case UpdateModel::LateUpdate: return &onLateUpdate;
        case UpdateModel::OnRenderObject: return &onRenderObject;
    }
    return nullptr;
}

void RunningManager::Add(const Action<>& onRunning, UpdateModel model) {
    if (!stc && !PendingHub()) {
        // Always a live object of the loaded scene: made inside a template it would be a prototype that never wakes.
        engine::World::Current().RunOutsideBuilds([] {
            engine::GameObject* object = engine::GameObject::Create("RunningManager");
            PendingHub() = engine::Ref<RunningManager>(object->AddComponent<RunningManager>());
        });
    }
    Event<>* chain = ChainOf(model);
    if (chain == nullptr || !onRunning) return;
    *chain = chain->Removed(onRunning).Added(onRunning);
}

void RunningManager::Remove(const Action<>& onRunning, UpdateModel model) {
    Event<>* chain = ChainOf(model);
    if (chain == nullptr || !onRunning) return;
    *chain = chain->Removed(onRunning);
}

void RunningManager::RunPhase(UpdateModel model) {
    Event<>* chain = ChainOf(model);
    if (chain == nullptr || chain->empty()) return;
    const Event<> pass = *chain;  // adds and removes made by the callbacks count from the next pass
    try {
        pass();
    } catch (const std::exception& e) {
        LogPassFailure(model, e.what());
    } catch (...) {
        LogPassFailure(model, "an unknown exception");
    }
}

void RunningManager::Awake() {
    ToSingle(true, true);
    if (PendingHub() == this) PendingHub().Reset();
    MonoBehaviourSP<RunningManager>::Awake();
}

// A second hub destroys its own object at creation, but it lives until the end of that frame: only the claimed one
// runs the chains.
void RunningManager::Update() {
    if (stc == this) RunPhase(UpdateModel::Update);
}
void RunningManager::FixedUpdate() {
    if (stc == this) RunPhase(UpdateModel::FixedUpdate);
}
void RunningManager::LateUpdate() {
    if (stc == this) RunPhase(UpdateModel::LateUpdate);
}
void RunningManager::OnRenderObject() {
    if (stc == this) RunPhase(UpdateModel::OnRenderObject);
}

}  // namespace Tsrn
