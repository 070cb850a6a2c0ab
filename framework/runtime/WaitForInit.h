#pragma once
// A component that, once created, waits until every component in its dependency list is initialised or gone and then
// runs its virtual Init. With an empty list Init runs inside the creation step; otherwise the list is polled once per
// frame, so Init runs at least one frame after creation. Main thread only.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/Delegates.h"

namespace Tsrn {

class WaitForInit : public engine::MonoBehaviour {
public:
    WaitForInit() = default;
    WaitForInit(const WaitForInit& other)
        : engine::MonoBehaviour(other), waitForInits(other.waitForInits), onInit(other.onInit),
          onDestroy(other.onDestroy), onDestroy1(other.onDestroy1) {}

    // The components that must be initialised first (set before the creation step, or by WaitForInitsAddStn).
    std::vector<engine::Ref<WaitForInit>> waitForInits;
    Event<> onInit;
    Event<> onDestroy;
    Event<WaitForInit*> onDestroy1;

    bool init() const { return init_; }
    void Setinit(bool value) { init_ = value; }

    // Fires onInit, then sets init.
    virtual void Init();

    // Appends the live MonoBehaviourSP<T>.stc, else the first T the scene search finds (an empty entry when none).
    template <class T>
    void WaitForInitsAddStn();

    void Awake() override;
    void OnDestroy() override;

    void VisitRefs(engine::RefVisitor& visitor) override {
        visitor(waitForInits);
        visitor(onInit, onDestroy, onDestroy1);
    }

private:
    engine::Routine WaitRoutine();
    bool init_ = false;
};

}  // namespace Tsrn
