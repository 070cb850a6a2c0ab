// libFuzzer target: JsonHelper.FromJson of a data-table envelope over arbitrary text. Nothing may crash or trip a
// sanitizer, and a table that reads cleanly must write and read back to an equal table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Enum.h"
#include "engine/json/Members.h"
#include "engine/log/Debug.h"
#include "framework/json/JsonHelper.h"
#include "framework/json/TableList.h"

namespace {

// Left is 0 and Right is 3, so 1 and 2 name no enumerator.
enum class Side { Left, Right = 3 };
WK_ENUM(Side, Left, Right)

struct Row {
    std::int32_t Id = 0;
    std::optional<std::string> Name;
    std::string desc;
    bool on = false;
    Side side = Side::Left;
    std::int64_t big = 0;
    std::vector<std::int32_t> weights;
    // Three states must survive the round trip: no list, an empty list and a filled one.
    std::optional<std::vector<std::string>> tags;

    // The list comparison at the end relies on this. Row has no floating-point field, so NaN
    // cannot make equal rows differ.
    friend bool operator==(const Row&, const Row&) = default;
    // A field left out here would keep its default in both reads, and the comparison would not
    // notice.
    static void DescribeMembers(engine::json::Members<Row>& m) {
        m.Field("Id", &Row::Id)
            .Field("Name", &Row::Name)
            .Field("desc", &Row::desc)
            .Field("on", &Row::on)
            .Field("side", &Row::side)
            .Field("big", &Row::big)
            .Field("weights", &Row::weights)
            .Field("tags", &Row::tags);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetStderrSink(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::json::ReadReport report;
    auto table = Tsrn::JsonHelper::FromJson<Tsrn::TableList<Row>>(text, &report);
    // A table can come back alongside reported problems; only a clean read is held to the round
    // trip.
    if (!table || !report.ok()) return 0;
    const std::string again = Tsrn::JsonHelper::ToJson(*table);
    engine::json::ReadReport second;
    // The view points into again, which therefore has to outlive this call.
    auto back = Tsrn::JsonHelper::FromJson<Tsrn::TableList<Row>>(std::string_view(again), &second);
    // abort is what makes the fuzzer record a mismatch as a failure.
    if (!back || !second.ok() || back->list != table->list) std::abort();
    return 0;
}
