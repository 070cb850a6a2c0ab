#include "tables/CurveControlList.h"

// The loading code is made once here rather than in every file that reads the table.
template class TableReader<CurveControlList, CurveControl>;
