#pragma once
// The update hub: four process-wide callback chains, one per phase, run by the component on the persistent scene
// object "RunningManager" when the engine calls it. A callback is registered at most once per phase (adding it again
// moves it to the end). A pass runs over its chain as it stood when the pass began; a callback that throws ends that
// pass of its phase (logged), and the next pass runs the whole chain again. Main thread only.
#include "framework/Delegates.h"
#include "framework/runtime/MonoBehaviourSP.h"
#include "framework/hub/UpdateModel.h"

namespace Tsrn {

class RunningManager : public MonoBehaviourSP<RunningManager> {
public:
    // Static, so they outlive the component and every scene.
    inline static Event<> onFixedUpdate;
    inline static Event<> onLateUpdate;
    inline static Event<> onRenderObject;
    inline static Event<> onUpdate;

    // Makes the hub when there is none (also for a phase value that names no phase), then registers once.
    static void Add(const Action<>& onRunning, UpdateModel model);
    // Never makes the hub; nothing when absent or for a phase value that names no phase.
    static void Remove(const Action<>& onRunning, UpdateModel model);

    // One pass of a phase's chain, as the engine's callback runs it.
    static void RunPhase(UpdateModel model);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnRenderObject() override;

private:
    static Event<>* ChainOf(UpdateModel model);
};

}  // namespace Tsrn
