/*
 * Reads one member out of each element of a sequence, picked by position or by name through the
 * descriptions Row gives in DescribeMembers. The first test covers values that are found, for rows
 * held directly or through shared pointers. The second covers failures, which log an error and
 * give an empty or default result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Members.h"
#include "engine/log/Debug.h"
#include "framework/collections/IEnumerableEX.h"

using Tsrn::IEnumerableEX;

namespace {

struct Row {
    std::int32_t id = 0;
    std::string name;
    inline static std::int32_t total = 7;
    std::int32_t hidden = 0;
    std::int32_t Twice() const { return id * 2; }

    // The order of these calls sets the positions: id 0, name 1, total 2. hidden is marked
    // non-public and gets none, so 3 is past the end. Properties are numbered on their own, from
    // 0.
    static void DescribeMembers(engine::json::Members<Row>& m) {
        m.Field("id", &Row::id)
            .Field("name", &Row::name)
            .Field("total", &Row::total)
            .Field("hidden", &Row::hidden, engine::json::NonPublic)
            .Property("Twice", &Row::Twice);
    }
};

const std::vector<Row> kRows{{1, "a"}, {2, "b"}};

TEST(FieldValues, by_position_and_by_name) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((IEnumerableEX::GetFieldValues<Row, std::int32_t>(kRows, 0)), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ((IEnumerableEX::GetFieldValues<Row, std::string>(kRows, "name")), (std::vector<std::string>{"a", "b"}));
    // Statics count among the public fields, in declaration order.
    EXPECT_EQ((IEnumerableEX::GetFieldValues<Row, std::int32_t>(kRows, 2)), (std::vector<std::int32_t>{7, 7}));
    EXPECT_EQ((IEnumerableEX::GetPropertyValues<Row, std::int32_t>(kRows, 0)), (std::vector<std::int32_t>{2, 4}));
    std::vector<std::shared_ptr<Row>> shared{std::make_shared<Row>(Row{5, "x"})};
    EXPECT_EQ((IEnumerableEX::GetFieldValues<Row, std::int32_t>(shared, "id")), (std::vector<std::int32_t>{5}));
}

TEST(FieldValues, missing_member_or_wrong_type_logs_instead_of_failing) {
    engine::LogCapture log;
    EXPECT_TRUE((IEnumerableEX::GetFieldValues<Row, std::int32_t>(kRows, 3)).empty());        // past the public ones
    EXPECT_TRUE((IEnumerableEX::GetFieldValues<Row, std::int32_t>(kRows, "hidden")).empty());  // not public
    EXPECT_TRUE((IEnumerableEX::GetPropertyValues<Row, std::int32_t>(kRows, -1)).empty());
    EXPECT_EQ((IEnumerableEX::GetFieldValues<Row, std::int64_t>(kRows, "id")), (std::vector<std::int64_t>{0, 0}));
    std::vector<std::shared_ptr<Row>> withGap{nullptr};
    EXPECT_EQ((IEnumerableEX::GetFieldValues<Row, std::int32_t>(withGap, "id")), (std::vector<std::int32_t>{0}));
    // Three failed lookups log once each, the wrong type logs once for each of two rows, and the
    // null element once: 3 + 2 + 1 = 6.
    EXPECT_EQ(log.Count(engine::LogType::Error), 6u);
    // An empty sequence never looks the member up.
    log.Clear();
    EXPECT_TRUE((IEnumerableEX::GetFieldValues<Row, std::int32_t>(std::vector<Row>{}, "nope")).empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
