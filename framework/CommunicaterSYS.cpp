/*
 * Awake calls ToSingle before the base class's own Awake runs.
 */
#include "framework/CommunicaterSYS.h"

#include "framework/Communicater.h"

namespace Tsrn {

void CommunicaterSYS::Awake() {
    ToSingle(true, true);
    MonoBehaviourSP<CommunicaterSYS>::Awake();
}

}  // namespace Tsrn
