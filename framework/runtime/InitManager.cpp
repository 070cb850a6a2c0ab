/*
 * Initialises objects after their dependencies in two ways. Init recurses through the lists at
 * once, using a shared path set to detect cycles. IE_Init instead drops finished dependencies from
 * the object's own list frame by frame, then initialises the object and hands it to the hub.
 */
#include "framework/runtime/InitManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "framework/hub/RunningManager.h"
#include "framework/hub/RunningManagerEX.h"

namespace Tsrn {
namespace {
// The objects whose Init is on the current recursion path.
std::unordered_set<const IWaitForInit*>& InProgress() {
    static std::unordered_set<const IWaitForInit*> path;
    return path;
}

void InitDepthFirst(IWaitForInit* init) {
    if (init == nullptr || init->init()) return;
    auto& path = InProgress();
    // Entered before the dependencies are visited, so one that leads back here is recognised. With
    // A needing B and B needing A, Init(A) skips B's edge to A, initialises B, then A.
    path.insert(init);
    if (IWaitForInit::List* list = init->waitForInits()) {
        const IWaitForInit::List deps = *list;  // Init of a dependency may edit the list
        for (const auto& ref : deps) {
            IWaitForInit* dep = ref.Get();
            // Tested when its turn comes, so a dependency already initialised through an earlier
            // branch is not run twice. An object listing itself is passed over without a log line.
            if (dep == nullptr || dep == init || dep->init()) continue;
            if (path.count(dep) != 0) {
                engine::Debug::LogError("InitManager.Init: a dependency cycle was found; its back edge is skipped");
                continue;
            }
            InitDepthFirst(dep);
        }
    }
    path.erase(init);
    init->Init();
    init->Setinit(true);
}
}  // namespace

void InitManager::Init(IWaitForInit* init) { InitDepthFirst(init); }

engine::Routine InitManager::IE_Init(IWaitForInitIE* initIE) {
    // A weak handle: the object may be destroyed while the routine waits.
    engine::Ref<IWaitForInitIE> ref(initIE);
    while (true) {
        // Read again after every wait, because the object may have gone in the meantime.
        IWaitForInitIE* init = ref.Get();
        if (init == nullptr) co_return;
        IWaitForInit::List* list = init->waitForInits();
        if (list == nullptr || list->empty()) {
            init->Init();
            init->Setinit(true);
            RunningManagerEX::StartRunning(init);
            co_return;
        }
        // The emptiness test comes before this pruning, so a list whose entries are all ready
        // still delays Init by one frame.
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [](const engine::Ref<IWaitForInit>& w) { return !w || w->init(); }),
                    list->end());
        co_await engine::Wait::Frame();
    }
}

engine::RoutineHandle InitManager::StartInit(IWaitForInitIE* initIE) {
    RunningManager* hub = RunningManager::stc.Get();
    if (hub == nullptr) {
        engine::Debug::LogError("InitManager.StartInit: there is no RunningManager to run the routine on");
        return {};
    }
    return hub->StartRoutine(IE_Init(initIE));
}

}  // namespace Tsrn
