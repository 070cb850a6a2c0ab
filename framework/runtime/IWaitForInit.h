#pragma once
// Objects that InitManager initialises after their dependencies. Entries are weak handles: a destroyed component in a
// list reads as empty.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/hub/IOnRunning.h"
#include "framework/hub/UpdateModel.h"

namespace Tsrn {

class IWaitForInit {
public:
    using List = std::vector<engine::Ref<IWaitForInit>>;
    virtual ~IWaitForInit() = default;
    virtual bool init() const = 0;
    virtual void Setinit(bool value) = 0;
    // Null when the object has no list.
    virtual List* waitForInits() = 0;
    virtual void SetwaitForInits(List list) = 0;
    virtual void Init() = 0;
};

// Also stepped by the hub once initialised, in its own phase.
class IWaitForInitIE : public IWaitForInit, public IOnRunning {
public:
    virtual UpdateModel updateModel() const = 0;
};

}  // namespace Tsrn
