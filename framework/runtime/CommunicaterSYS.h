#pragma once
// The singleton component that owns the list of enabled communicaters.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/runtime/MonoBehaviourSP.h"

namespace Tsrn {

class Communicater;

class CommunicaterSYS : public MonoBehaviourSP<CommunicaterSYS> {
public:
    inline static std::vector<engine::Ref<Communicater>> communicaters;

    void Awake() override;
};

}  // namespace Tsrn
