#pragma once
// One row of the ItemListRescouse table: an item (the table has a reader and no user).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Members.h"

struct ItemListRescouse {
    std::int32_t id = 0;
    std::optional<std::string> name;
    std::int32_t scale = 0;
    std::int32_t ItemType = 0;

    static void DescribeMembers(engine::json::Members<ItemListRescouse>& m) {
        m.Field("id", &ItemListRescouse::id)
            .Field("name", &ItemListRescouse::name)
            .Field("scale", &ItemListRescouse::scale)
            .Field("ItemType", &ItemListRescouse::ItemType);
    }
};
