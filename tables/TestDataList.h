#pragma once
// Reader of the TestData table, resource "Table/table/TestData" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/TestData.h"

class TestDataList : public TableReader<TestDataList, TestData> {
public:
    static constexpr std::string_view kResource = "Table/table/TestData";
    static constexpr std::string_view kReaderName = "TestDataList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t id(std::int32_t row) const { return At(row, &TestData::id); }
    std::int32_t type(std::int32_t row) const { return At(row, &TestData::type); }
    const std::optional<std::string>& title(std::int32_t row) const { return At(row, &TestData::title); }
    const std::optional<std::string>& introduce(std::int32_t row) const { return At(row, &TestData::introduce); }
    std::int32_t totalAmount(std::int32_t row) const { return At(row, &TestData::totalAmount); }
    double CD(std::int32_t row) const { return At(row, &TestData::CD); }
    const std::optional<std::string>& Level(std::int32_t row) const { return At(row, &TestData::Level); }
};

extern template class TableReader<TestDataList, TestData>;
