#pragma once
// What every data-table reader shares: the rows of one JSON table {"list": [row, ...]}, loaded from its text resource
// on first use and kept for the process. Rows are shared, never copied: the list object and every row handed out
// are the same objects for every holder, so an in-place change (a sort, a fixed value) shows through all of them,
// while a holder that takes another table replaces only its own list pointer.
//
// Main thread only: the lazy load is not guarded.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/Members.h"
#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "framework/json/JsonHelper.h"

// The rows of one table, in text order; the row index used everywhere is the position, from 0.
template <class Row>
using TableRows = std::vector<std::shared_ptr<Row>>;

// One uncached load: the reader, or why the text could not be read (then `reader` is null).
template <class Reader>
struct TableLoad {
    std::shared_ptr<Reader> reader;
    std::string error;
    // Not failures: row members the text lacks (they read as 0 or absent text) and members that name no column.
    std::vector<std::string> missing;
    std::vector<std::string> skipped;
    bool ok() const { return reader != nullptr; }

    static TableLoad Of(std::shared_ptr<Reader> reader) {
        TableLoad load;
        load.reader = std::move(reader);
        return load;
    }
    static TableLoad Failed(std::string why) {
        TableLoad load;
        load.error = why.empty() ? std::string("read failed") : std::move(why);
        return load;
    }
};

// `Self` names its resource and itself (`static constexpr std::string_view kResource, kReaderName`) and adds one
// accessor per column.
template <class Self, class Row>
class TableReader {
public:
    using RowType = Row;

    // Null while the table has no rows to give: no resource, empty text, or a text without "list".
    std::shared_ptr<TableRows<Row>> list;

    // The reader of the process, loaded on first use and kept. A missing resource or empty text gives a reader
    // without rows, cached like a good one and not logged. A text that is not JSON, or whose values do not fit the
    // columns, caches nothing: one error line naming the table is logged and the answer is a reader without rows
    // whose failed() is true; the next call reads the resource again.
    static Self& inst() {
        if (_inst != nullptr) return *_inst;
        TableLoad<Self> load = Load();
        if (load.ok()) {
            _inst = std::move(load.reader);
            return *_inst;
        }
        engine::Debug::LogError(std::string(Self::kReaderName) + ": table \"" + std::string(Self::kResource) +
                                "\" could not be read: " + load.error);
        if (_failed == nullptr) _failed = std::make_shared<Self>();
        _failed->list = nullptr;
        _failed->error_ = std::move(load.error);
        return *_failed;
    }

    // Reads the resource again, without the cache and without logging.
    static TableLoad<Self> Load() {
        try {
            std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(Self::kResource);
            if (asset == nullptr || asset->text().empty()) return TableLoad<Self>::Of(std::make_shared<Self>());
            return FromText(asset->text());
        } catch (const std::exception& e) {
            return TableLoad<Self>::Failed(e.what());
        }
    }

    // Maps one table text (not empty) into a new reader.
    static TableLoad<Self> FromText(std::string_view text) {
        engine::json::ReadReport report;
        std::optional<Self> read = Tsrn::JsonHelper::FromJson<Self>(text, &report);
        if (report.malformed) return TableLoad<Self>::Failed("malformed JSON: " + report.parseError);
        if (!report.errors.empty()) {
            std::string why = report.errors.front().path + ": " + report.errors.front().message;
            if (report.errors.size() > 1) why += " (and " + std::to_string(report.errors.size() - 1) + " more)";
            return TableLoad<Self>::Failed(std::move(why));
        }
        if (!read) return TableLoad<Self>::Failed("the reader cannot be made");
        if (read->list) {
            // A null row would be a row nobody can read; refuse the table rather than hand it out.
            for (std::size_t i = 0; i < read->list->size(); ++i)
                if ((*read->list)[i] == nullptr)
                    return TableLoad<Self>::Failed("$.list[" + std::to_string(i) + "]: a row is null");
        }
        TableLoad<Self> load = TableLoad<Self>::Of(std::make_shared<Self>(std::move(*read)));
        load.missing = std::move(report.missing);
        load.skipped = std::move(report.skipped);
        return load;
    }

    // The number of rows; 0 while there are none.
    std::int32_t DataCount() const { return list ? static_cast<std::int32_t>(list->size()) : 0; }

    // The rows, empty while there are none.
    std::span<const std::shared_ptr<Row>> Rows() const {
        if (!list) return {};
        return {list->data(), list->size()};
    }

    // The row at `row`, or null (with an error line) when there is no such row.
    std::shared_ptr<Row> RowAt(std::int32_t row) const {
        if (row >= 0 && row < DataCount()) return (*list)[static_cast<std::size_t>(row)];
        ReportOutOfRange(row);
        return nullptr;
    }

    // True for the answer of a failed load; error() says why.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    static void DescribeMembers(engine::json::Members<Self>& m) { m.Field("list", &TableReader::list); }

protected:
    // A column of one row. A row outside the table is reported and reads as 0 or absent text, so a view asking
    // past the end shows nothing instead of stopping the game.
    template <class F>
    const F& At(std::int32_t row, F Row::*column) const {
        if (row >= 0 && row < DataCount()) return (*list)[static_cast<std::size_t>(row)].get()->*column;
        ReportOutOfRange(row);
        static const F none{};
        return none;
    }

private:
    void ReportOutOfRange(std::int32_t row) const {
        engine::Debug::LogError(std::string(Self::kReaderName) + ": row " + std::to_string(row) +
                                " is outside the table (" + std::to_string(DataCount()) + " rows)");
    }

    inline static std::shared_ptr<Self> _inst;    // the cached reader; nothing replaces it
    inline static std::shared_ptr<Self> _failed;  // the answer of the latest failed load, never cached
    std::string error_;
};
