#include "state/TimeConstant.h"

// Everything is constexpr in the header; this unit only keeps the header compiling on its own.
static_assert(TimeConstant::ONE_DAY == 24 * TimeConstant::ONE_HOUR);
