/*
 * Gives typed access to single cells of one table. Each accessor hands a row index and a member
 * pointer to At in the base, which does the lookup and the handling of a bad row.
 */
#pragma once
// Reader of the key_user table, resource "Default/key_user" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/key_user.h"

// The class passes itself as the first template argument, so the base is instantiated separately
// for this table and shares no static members with the other readers.
class key_userList : public TableReader<key_userList, key_user> {
public:
    // This path starts with Default/, not with Table/table/ as in the Template, TestData and
    // guanqia readers.
    static constexpr std::string_view kResource = "Default/key_user";
    static constexpr std::string_view kReaderName = "key_userList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    const std::optional<std::string>& user_channel(std::int32_t row) const { return At(row, &key_user::user_channel); }
    double key_life_time(std::int32_t row) const { return At(row, &key_user::key_life_time); }
    std::int32_t key_ipu(std::int32_t row) const { return At(row, &key_user::key_ipu); }
    double key_ltv(std::int32_t row) const { return At(row, &key_user::key_ltv); }
    double key_cpm_avg(std::int32_t row) const { return At(row, &key_user::key_cpm_avg); }
    double key_active_time(std::int32_t row) const { return At(row, &key_user::key_active_time); }
    const std::optional<std::string>& key_cpm(std::int32_t row) const { return At(row, &key_user::key_cpm); }
    const std::optional<std::string>& key_custom_event1(std::int32_t row) const {
        return At(row, &key_user::key_custom_event1);
    }
    const std::optional<std::string>& key_custom_event2(std::int32_t row) const {
        return At(row, &key_user::key_custom_event2);
    }
    const std::optional<std::string>& key_custom_event3(std::int32_t row) const {
        return At(row, &key_user::key_custom_event3);
    }
    const std::optional<std::string>& key_custom_event4(std::int32_t row) const {
        return At(row, &key_user::key_custom_event4);
    }
    const std::optional<std::string>& key_custom_event5(std::int32_t row) const {
        return At(row, &key_user::key_custom_event5);
    }
};

// Keeps including files from instantiating the base's non-inline members themselves; they link
// against the one explicit instantiation in key_userList.cpp, which must therefore be part of the
// build.
extern template class TableReader<key_userList, key_user>;
