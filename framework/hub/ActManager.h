#pragma once
// The framework's singleton component for delayed calls by routine.
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "framework/Delegates.h"
#include "framework/runtime/MonoBehaviourSP.h"

namespace Tsrn {

class ActManager : public MonoBehaviourSP<ActManager> {
public:
    // Curve assets from the scene's settings (nothing reads them).
    std::vector<std::shared_ptr<engine::AnimationCurve>> curveObjs;

    void Awake() override;

    // Runs `action` after `delay` seconds of scaled time, on `parent` when alive, else on the ActManager instance.
    // Without either, logs an error and returns an empty handle.
    static engine::RoutineHandle DelayInvoke(float delay, const Action<>& action, engine::MonoBehaviour* parent);
};

}  // namespace Tsrn
