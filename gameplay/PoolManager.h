#pragma once
// Parked objects by object name, oldest first, on the SDK host object. Parked objects stay inactive until taken out;
// nothing limits how many are parked under one name. Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/runtime/Inst.h"

class PoolManager : public Tsrn::Inst<PoolManager> {
public:
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> poolLists;
    // The list found by the latest lookup (empty when none).
    std::vector<engine::Ref<engine::GameObject>>* pools = nullptr;

    // Deactivates `go` and parks it under its object name.
    void Enter(engine::GameObject* go);
    // The oldest parked object of that name, activated, its placement left as it was; null when none is parked.
    // Parked objects destroyed meanwhile are skipped.
    engine::GameObject* TakeOut(const std::string& name);
    // Forgets the objects parked under `name` (they are not destroyed).
    void ClearPoolByKey(const std::string& name);
    // Every inactive child tagged "items" of the scene object "3DGameObject", last to first: its list emptied, the
    // child destroyed. Without that object it does nothing (one line the first time).
    void CheckPoor();

private:
    bool reportedNoRoot_ = false;
};
