/*
 * Claims the singleton slot before onInit fires and init is set.
 */
#include "framework/runtime/CModel.h"

namespace Tsrn {

void CModel::Init() {
    ToSingle(dontDestroy, false);
    MonoBehaviourSP<CModel>::Init();
}

}  // namespace Tsrn
