/*
 * Claims the slot at creation, before the wait; a duplicate destroys its object but still runs the
 * base Awake.
 */
#include "framework/runtime/CommunicaterSYS.h"

#include "framework/runtime/Communicater.h"

namespace Tsrn {

void CommunicaterSYS::Awake() {
    ToSingle(true, true);
    MonoBehaviourSP<CommunicaterSYS>::Awake();
}

}  // namespace Tsrn
