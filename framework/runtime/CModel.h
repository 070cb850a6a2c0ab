#pragma once
// A singleton component that claims its slot when its wait ends: the last one to finish waiting holds `stc`.
#include "framework/runtime/MonoBehaviourSP.h"

namespace Tsrn {

class CModel : public MonoBehaviourSP<CModel> {
public:
    bool dontDestroy = false;  // from the scene's settings

    void Init() override;
};

}  // namespace Tsrn
