#include "state/BonusManager.h"

void BonusManager::UpdateAfterFire(std::int32_t /*type*/) {}
