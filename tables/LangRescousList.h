/*
 * Gives typed, per-column access to the rows of translated text. Each accessor passes the row
 * number and a member pointer to At, inherited from TableReader, so the row check is shared by all
 * columns. Rows count from 0 while text numbers count from 1, so a caller holding text number n
 * must pass n - 1.
 */
#pragma once
// Reader of the LangRescous table, resource "Table/table/LangRescous" (loading, caching, failures: TableReader.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableReader.h"
#include "tables/LangRescous.h"

// The class hands itself to its base as a template argument, which lets the base name the
// constants below at compile time without virtual functions. They stay public because a base class
// has no access to a derived class's private members.
class LangRescousList : public TableReader<LangRescousList, LangRescous> {
public:
    static constexpr std::string_view kResource = "Table/table/LangRescous";
    static constexpr std::string_view kReaderName = "LangRescousList";

    // One accessor per column: row `row`'s value; a row outside the table is reported and reads as 0 or
    // absent text.
    std::int32_t index(std::int32_t row) const { return At(row, &LangRescous::index); }
    // The text accessors return a reference, so no string is copied. Check that the optional holds
    // a value before using it, since both a row outside the table and a column without text give
    // an empty one.
    const std::optional<std::string>& des(std::int32_t row) const { return At(row, &LangRescous::des); }
    const std::optional<std::string>& en(std::int32_t row) const { return At(row, &LangRescous::en); }
    const std::optional<std::string>& fr(std::int32_t row) const { return At(row, &LangRescous::fr); }
    const std::optional<std::string>& it(std::int32_t row) const { return At(row, &LangRescous::it); }
    const std::optional<std::string>& es(std::int32_t row) const { return At(row, &LangRescous::es); }
    const std::optional<std::string>& th(std::int32_t row) const { return At(row, &LangRescous::th); }
    const std::optional<std::string>& jp(std::int32_t row) const { return At(row, &LangRescous::jp); }
    const std::optional<std::string>& pt(std::int32_t row) const { return At(row, &LangRescous::pt); }
    const std::optional<std::string>& id(std::int32_t row) const { return At(row, &LangRescous::id); }
    const std::optional<std::string>& de(std::int32_t row) const { return At(row, &LangRescous::de); }
    const std::optional<std::string>& zu(std::int32_t row) const { return At(row, &LangRescous::zu); }
    const std::optional<std::string>& ar(std::int32_t row) const { return At(row, &LangRescous::ar); }
    const std::optional<std::string>& vn(std::int32_t row) const { return At(row, &LangRescous::vn); }
    const std::optional<std::string>& bn(std::int32_t row) const { return At(row, &LangRescous::bn); }
    const std::optional<std::string>& am(std::int32_t row) const { return At(row, &LangRescous::am); }
    const std::optional<std::string>& my(std::int32_t row) const { return At(row, &LangRescous::my); }
    const std::optional<std::string>& hi(std::int32_t row) const { return At(row, &LangRescous::hi); }
    const std::optional<std::string>& af(std::int32_t row) const { return At(row, &LangRescous::af); }
    const std::optional<std::string>& ur(std::int32_t row) const { return At(row, &LangRescous::ur); }
    const std::optional<std::string>& sw(std::int32_t row) const { return At(row, &LangRescous::sw); }
    const std::optional<std::string>& fa(std::int32_t row) const { return At(row, &LangRescous::fa); }
    const std::optional<std::string>& tr(std::int32_t row) const { return At(row, &LangRescous::tr); }
};

// Keeps including files from instantiating the reader's non-inline members themselves. One source
// file must hold the matching explicit instantiation, as CurveControlList.cpp does for its table,
// or the link fails.
extern template class TableReader<LangRescousList, LangRescous>;
