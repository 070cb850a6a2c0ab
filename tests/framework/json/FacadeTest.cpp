/*
 * Checks three small entry points by what the caller gets back. JsonHelper turns values into
 * compact text and reads them again, and its tests pin what null, empty and broken text give, with
 * a caller's report and without one. TableList is read through the same FromJson, with fixture
 * records as its rows. DataTsParse needs no JSON: it splits a text into a 13-character stamp and
 * the data behind it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/json/DataTsParse.h"
#include "framework/json/JsonHelper.h"
#include "framework/json/TableList.h"
#include "tests/framework/json/JsonFixtures.h"

using namespace fwjson_test;
using Tsrn::DataTsParse;
using Tsrn::JsonHelper;
using Tsrn::TableList;

namespace {

TEST(JsonHelper, null_writes_null_and_empty_or_null_text_reads_as_absent) {
    EXPECT_EQ(JsonHelper::ToJson(nullptr), "null");
    EXPECT_EQ(JsonHelper::ToJson(std::shared_ptr<GiftFragment>()), "null");
    EXPECT_FALSE(JsonHelper::FromJson<GiftFragment>(""));
    EXPECT_FALSE(JsonHelper::FromJson<std::vector<std::int32_t>>(std::optional<std::string>()));
}

TEST(JsonHelper, list_of_integers_is_a_compact_array_and_records_round_trip) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<std::int32_t>{2, 0}), "[2,0]");
    GiftFragment g = Gift(4, "Gift Card", 20, 1, 2);
    EXPECT_EQ(JsonHelper::ToJson(g),
              "{\"Id\":4,\"Name\":\"Gift Card\",\"NeedCount\":20,\"WeightsOfPuzzleBubble\":1,\"WeightsOfLuckySpin\":2}");
    EXPECT_EQ(JsonHelper::FromJson<GiftFragment>(JsonHelper::ToJson(g)), g);
    EXPECT_EQ(JsonHelper::Clone(g), g);
}

TEST(JsonHelper, failures_reach_the_caller_through_the_report) {
    engine::json::ReadReport report;
    EXPECT_FALSE(JsonHelper::FromJson<GiftFragment>("{not json", &report));
    EXPECT_TRUE(report.malformed);
    auto wrongKind = JsonHelper::FromJson<GiftFragment>("{\"Id\":\"x\"}", &report);
    // Well-formed text with a value of the wrong kind still yields an object, here although Id
    // holds a string, and the report carries the failure. Text that cannot be parsed yields no
    // object.
    ASSERT_TRUE(wrongKind);
    EXPECT_FALSE(report.ok());
    // Without a report the failure is logged.
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    EXPECT_FALSE(JsonHelper::FromJson<GiftFragment>("[1,"));
    EXPECT_TRUE(log.Contains("JsonHelper.FromJson<GiftFragment>"));
    engine::Debug::SetStderrSink(true);
}

struct LateInit {
    std::int32_t a = 0;
    bool ended = false;
    void EndInit() { ended = true; }
    // Only a is described, so the text cannot set ended: it turns true only when FromJson itself
    // calls EndInit.
    static void DescribeMembers(engine::json::Members<LateInit>& m) { m.Field("a", &LateInit::a); }
};

TEST(JsonHelper, delayed_initialisation_is_ended_after_reading) {
    auto v = JsonHelper::FromJson<LateInit>("{\"a\":3}");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->a, 3);
    EXPECT_TRUE(v->ended);
}

TEST(TableList, list_stays_absent_until_a_text_holds_it) {
    EXPECT_FALSE(TableList<GiftFragment>().list);
    auto empty = JsonHelper::FromJson<TableList<GiftFragment>>("{\"list\":[]}");
    ASSERT_TRUE(empty && empty->list);
    EXPECT_TRUE(empty->list->empty());
    auto without = JsonHelper::FromJson<TableList<GiftFragment>>("{\"other\":1}");
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->list);
    auto rows = JsonHelper::FromJson<TableList<GiftFragment>>("{\"list\":[{\"Id\":1},{\"Id\":2,\"Name\":\"b\"}]}");
    ASSERT_TRUE(rows && rows->list);
    ASSERT_EQ(rows->list->size(), 2u);
    EXPECT_EQ((*rows->list)[1].Name, "b");
}

// ts and data are compared only when parses is true. name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct StampCase {
    const char* name;
    std::optional<std::string> text;
    bool parses;
    std::int64_t ts;
    std::string data;
};

class DataTsParseCases : public testing::TestWithParam<StampCase> {};

TEST_P(DataTsParseCases, parse_as_documented) {
    auto p = DataTsParse::parse(GetParam().text);
    ASSERT_EQ(p.has_value(), GetParam().parses);
    if (p) {
        EXPECT_EQ(p->getTs(), GetParam().ts);
        EXPECT_EQ(p->getData(), GetParam().data);
    }
}

// The first 13 characters are the stamp and at least one more must follow: 17000000000000 splits
// into 1700000000000 and "0", while the same text one digit shorter is refused. A letter or a sign
// among the 13 refuses the whole text.
INSTANTIATE_TEST_SUITE_P(Table, DataTsParseCases,
                         testing::Values(StampCase{"stamp_and_data", "1700000000000abc", true, 1700000000000, "abc"},
                                         StampCase{"fourteen_digits", "17000000000000", true, 1700000000000, "0"},
                                         StampCase{"thirteen_characters_is_null", "1700000000000", false, 0, ""},
                                         StampCase{"null_is_null", std::nullopt, false, 0, ""},
                                         StampCase{"empty_is_null", "", false, 0, ""},
                                         StampCase{"letters_in_the_stamp_are_null", "17000000x0000{}", false, 0, ""},
                                         StampCase{"negative_stamp_is_null", "-170000000000{}", false, 0, ""},
                                         StampCase{"padded_zero_stamp", "0000000000000{\"a\":1}", true, 0, "{\"a\":1}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataTsParse, text_form_round_trips_and_short_stamps_are_padded) {
    EXPECT_EQ(DataTsParse(1700000000000, "abc").toString(), "1700000000000abc");
    // These stamps have 1, 12 and 13 digits but must all fill 13 places, or parse would cut the
    // text at the wrong spot: 999999999999 is written with one leading zero. The data has 7
    // characters, hence 13 + 7.
    for (std::int64_t ts : {std::int64_t{0}, std::int64_t{999'999'999'999}, std::int64_t{1'700'000'000'000}}) {
        const std::string text = DataTsParse(ts, "{\"k\":1}").toString();
        EXPECT_EQ(text.size(), 13u + 7u) << text;
        auto back = DataTsParse::parse(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getTs(), ts);
        EXPECT_EQ(back->getData(), "{\"k\":1}");
    }
    // A negative stamp gets no padding, and the resulting three characters are too short for parse
    // to take back.
    EXPECT_EQ(DataTsParse(-5, "x").toString(), "-5x");
}

}  // namespace
