#pragma once
// The envelope every JSON data table is read into: {"list": [row, row, ...]}. `list` stays absent until a text
// holding it is read.
#include <optional>
#include <vector>

#include "engine/json/Members.h"

namespace Tsrn {

template <class T>
class TableList {
public:
    std::optional<std::vector<T>> list;

    static void DescribeMembers(engine::json::Members<TableList>& m) { m.Field("list", &TableList::list); }
};

}  // namespace Tsrn
