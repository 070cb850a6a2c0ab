#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Records.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {

using namespace jsontest;
using engine::json::FromJson;
using engine::json::ReadJson;
using engine::json::ToJson;

bool HasError(const engine::json::ReadReport& r, const std::string& path) {
    for (const auto& e : r.errors)
        if (e.path == path) return true;
    return false;
}

TEST(JsonRead, unknown_members_are_skipped_and_missing_ones_keep_their_defaults) {
    auto r = FromJson<Rec>(R"({"Name":"x","Extra":{"deep":[1,2]},"Level":4})");
    ASSERT_TRUE(r.value);
    EXPECT_TRUE(r.report.ok()) << r.report.Summary();
    EXPECT_EQ(r.value->Name, "x");
    EXPECT_EQ(r.value->Level(), 4);
    EXPECT_EQ(r.value->Id, 7);  // missing: the constructed value
    EXPECT_FLOAT_EQ(r.value->Ratio(), 0.5f);
    EXPECT_EQ(r.report.skipped, (std::vector<std::string>{"$.Extra"}));
    EXPECT_NE(std::find(r.report.missing.begin(), r.report.missing.end(), "$.Id"), r.report.missing.end());
}

TEST(JsonRead, statics_private_and_not_serialized_members_are_not_read) {
    Rec r;
    auto report = ReadJson(R"({"Total":99,"secret_":1,"cache":"c","Doubled":5})", r);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(Rec::Total, 3);
    EXPECT_EQ(r.secret(), 42);
    EXPECT_EQ(r.cache, "");
    EXPECT_EQ(report.skipped.size(), 3u);  // Doubled is a member, only read-only
}

struct Mistyped {
    const char* member;
    const char* value;
};

class JsonReadMistyped : public ::testing::TestWithParam<Mistyped> {};

// Each wrong value is reported at its path, its member keeps what it had, and the members around it are read.
TEST_P(JsonReadMistyped, wrong_value_is_reported_and_member_keeps_its_value) {
    const Mistyped& c = GetParam();
    Scalars s;
    s.Text = "keep";
    s.I8 = 5;
    s.U8 = 5;
    s.I32 = 5;
    s.U32 = 5;
    s.U64 = 5;
    s.F = 5;
    s.Ch = u'k';
    s.Flag = true;
    s.C = Color::Green;
    Scalars before = s;
    std::string text = std::string(R"({"I16":-2,")") + c.member + "\":" + c.value + R"(,"D":2.5})";
    auto report = ReadJson(text, s);
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(HasError(report, std::string("$.") + c.member)) << report.Summary();
    EXPECT_EQ(report.errors.size(), 1u) << report.Summary();
    EXPECT_EQ(s.I16, -2);
    EXPECT_EQ(s.D, 2.5);
    s.I16 = 0;
    s.D = 0;
    EXPECT_EQ(ToJson(s), ToJson(before));
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonReadMistyped,
                         ::testing::Values(Mistyped{"Text", "12"}, Mistyped{"I32", "\"12\""}, Mistyped{"I32", "1.5"},
                                           Mistyped{"I8", "128"}, Mistyped{"U8", "-1"}, Mistyped{"U32", "4294967296"},
                                           Mistyped{"U64", "-3"}, Mistyped{"I32", "null"}, Mistyped{"F", "1e39"},
                                           Mistyped{"F", "true"}, Mistyped{"Flag", "1"}, Mistyped{"Ch", "\"ab\""},
                                           Mistyped{"Ch", "\"\""}, Mistyped{"C", "\"Purple\""}, Mistyped{"C", "256"},
                                           Mistyped{"I32", "[1]"}, Mistyped{"Text", "{}"}));

TEST(JsonRead, values_at_the_edges_of_their_kinds_are_accepted) {
    auto r = FromJson<Scalars>(R"({"I8":-128,"U8":255,"I64":-9223372036854775808,"U64":18446744073709551615,
        "I32":3.0,"Ch":"é","C":"Blue","D":"-Infinity","F":"NaN","Flag":true,"Text":"a\"b"})");
    ASSERT_TRUE(r.value);
    EXPECT_TRUE(r.report.ok()) << r.report.Summary();
    EXPECT_EQ(r.value->I8, -128);
    EXPECT_EQ(r.value->U8, 255);
    EXPECT_EQ(r.value->I64, INT64_MIN);
    EXPECT_EQ(r.value->U64, UINT64_MAX);
    EXPECT_EQ(r.value->I32, 3);
    EXPECT_EQ(r.value->Ch, u'\u00e9');
    EXPECT_EQ(r.value->C, Color::Blue);
    EXPECT_TRUE(std::isinf(r.value->D) && r.value->D < 0);
    EXPECT_TRUE(std::isnan(r.value->F));
    EXPECT_EQ(r.value->Text, "a\"b");
}

TEST(JsonRead, a_mistyped_list_element_keeps_its_place) {
    Rec r;
    auto report = ReadJson(R"({"Values":[1,"two",3]})", r);
    EXPECT_TRUE(HasError(report, "$.Values[1]"));
    EXPECT_EQ(r.Values, (std::vector<std::int32_t>{1, 0, 3}));
    r.Values = {9};
    report = ReadJson(R"({"Values":{"a":1}})", r);
    EXPECT_TRUE(HasError(report, "$.Values"));
    EXPECT_EQ(r.Values, (std::vector<std::int32_t>{9}));
}

TEST(JsonNull, absent_texts_and_lists_differ_from_empty_ones) {
    auto absent = FromJson<Holder>(R"({"list":null})");
    auto empty = FromJson<Holder>(R"({"list":[]})");
    auto missing = FromJson<Holder>(R"({})");
    EXPECT_FALSE(absent.value->list.has_value());
    ASSERT_TRUE(empty.value->list.has_value());
    EXPECT_TRUE(empty.value->list->empty());
    EXPECT_FALSE(missing.value->list.has_value());
    EXPECT_EQ(ToJson(*empty.value).substr(0, 10), R"({"list":[])");
    EXPECT_EQ(ToJson(*absent.value).substr(0, 12), R"({"list":null)");

    auto nullName = FromJson<Rec>(R"({"Name":null})");
    auto emptyName = FromJson<Rec>(R"({"Name":""})");
    EXPECT_FALSE(nullName.value->Name.has_value());
    EXPECT_EQ(emptyName.value->Name, std::string());
    Rec named;
    named.Name = "n";
    EXPECT_TRUE(ReadJson(R"({"Name":null})", named).ok());
    EXPECT_FALSE(named.Name.has_value());

    // A mistyped value leaves an absent optional absent.
    auto wrong = FromJson<Holder>(R"({"list":"x"})");
    EXPECT_FALSE(wrong.value->list.has_value());
    EXPECT_FALSE(wrong.report.ok());
}

TEST(JsonWrite, float_is_written_through_its_own_shortest_text) {
    struct Case {
        float f;
        const char* text;
    };
    for (const Case& c : {Case{0.1f, "0.1"}, Case{1.0f / 3.0f, "0.33333334"}, Case{16777217.0f, "16777216"},
                          Case{-0.0f, "-0"}, Case{1e-7f, "1e-07"}, Case{3.4028235e38f, "3.4028235e+38"}}) {
        EXPECT_EQ(engine::json::FloatText(c.f), c.text);
    }
    EXPECT_EQ(ToJson(0.1), "0.1");
    EXPECT_EQ(ToJson(std::nanf("")), "\"NaN\"");
    // Every written float reads back to the same bits (the last one is lost by narrowing the parsed double).
    for (float f : {0.1f, 1.0f / 3.0f, 1e-45f, 123456.79f, -2.5e-20f, 7.0e30f, -7.038531e-26f}) {
        auto back = FromJson<float>(ToJson(f));
        ASSERT_TRUE(back.value);
        EXPECT_EQ(std::memcmp(&*back.value, &f, sizeof f), 0) << ToJson(f);
    }
}

TEST(JsonEnum, written_as_numbers_read_from_numbers_or_names) {
    Scalars s;
    s.C = Color::Blue;
    EXPECT_NE(ToJson(s).find(R"("C":7)"), std::string::npos);
    EXPECT_EQ(FromJson<Color>("2").value, Color::Green);
    EXPECT_EQ(FromJson<Color>("\"Blue\"").value, Color::Blue);
    EXPECT_EQ(FromJson<Color>("3").value, static_cast<Color>(3));  // an unnamed number is kept, as the runtime does
}

TEST(JsonCollections, stacks_queues_maps_and_arrays_round_trip_in_order) {
    Holder h;
    h.Pending.push(1);
    h.Pending.push(2);  // top
    h.Waiting.push("first");
    h.Waiting.push("second");
    h.Counts.insert("z", 1);
    h.Counts.insert("a", 2);
    h.ByColor.insert(Color::Blue, "b");
    h.ByColor.insert(static_cast<Color>(9), "nine");
    h.Grid = engine::Array<std::int32_t, 2>(2, 3);
    for (int i = 0; i < 6; ++i) h.Grid(i / 3, i % 3) = i + 1;
    h.Root = std::make_shared<Node>();
    h.Root->Label = "root";
    h.Root->Children.push_back(std::make_shared<Node>(Node{"leaf", {}}));
    h.Root->Children.push_back(nullptr);
    std::string text = ToJson(h);
    EXPECT_EQ(text,
              R"({"list":null,"Pending":[2,1],"Waiting":["first","second"],"Counts":{"z":1,"a":2},)"
              R"("ByColor":{"Blue":"b","9":"nine"},"Grid":[[1,2,3],[4,5,6]],)"
              R"("Root":{"Label":"root","Children":[{"Label":"leaf","Children":[]},null]}})");
    auto back = FromJson<Holder>(text);
    ASSERT_TRUE(back.value);
    EXPECT_TRUE(back.report.ok()) << back.report.Summary();
    EXPECT_EQ(ToJson(*back.value), text);
    EXPECT_EQ(back.value->Pending.top(), 2);
}

TEST(JsonCollections, arrays_must_be_rectangular_of_their_rank) {
    Holder h;
    h.Grid = engine::Array<std::int32_t, 2>(1, 1);
    auto report = ReadJson(R"({"Grid":[[1,2],[3]]})", h);
    EXPECT_TRUE(HasError(report, "$.Grid"));
    EXPECT_EQ(h.Grid.GetLength(0), 1u);
    report = ReadJson(R"({"Grid":[[]]})", h);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(h.Grid.GetLength(0), 1u);
    EXPECT_EQ(h.Grid.GetLength(1), 0u);
    EXPECT_EQ(ToJson(h.Grid), "[[]]");
}

TEST(JsonMalformed, malformed_text_is_an_error_value_and_touches_nothing) {
    using namespace std::string_literals;
    // Text after a NUL byte is part of the text too, so these are not JSON either.
    for (const std::string& text : {""s, "{"s, "[1,2"s, R"({"a":})"s, "nul"s, R"({"Id":1}x)"s, "{'Id':1}"s, "\xff"s,
                                    "123\0"s, "[1]\0garbage"s, "{\"Id\":1}\0{"s, "\0"s, "\"a\0b\""s}) {
        Rec r;
        r.Id = 3;
        auto report = ReadJson(text, r);
        EXPECT_TRUE(report.malformed) << text;
        EXPECT_FALSE(report.parseError.empty());
        EXPECT_EQ(r.Id, 3);
        EXPECT_FALSE(FromJson<Rec>(text).value.has_value());
        EXPECT_FALSE(engine::json::Parse(text).ok);
    }
}

TEST(JsonMalformed, deep_nesting_is_refused_not_overflowed) {
    std::string deep(100000, '[');
    auto parsed = engine::json::Parse(deep + std::string(100000, ']'));
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.error.find("deeper"), std::string::npos);
    EXPECT_TRUE(engine::json::Parse(std::string(100, '[') + std::string(100, ']')).ok);
}

TEST(JsonWrite, texts_are_escaped_and_invalid_utf8_is_replaced) {
    EXPECT_EQ(ToJson(std::string("a\"\\\n")), R"("a\"\\\n")");
    EXPECT_EQ(ToJson(std::string("\xff")), "\"\xef\xbf\xbd\"");
    EXPECT_EQ(ToJson(char16_t{0xD800}), R"("\ud800")");
}

}  // namespace

namespace {

struct Money {
    engine::Decimal Amount;
    engine::DateTime When;
    static void DescribeMembers(engine::json::Members<Money>& m) {
        m.Field("Amount", &Money::Amount).Field("When", &Money::When);
    }
};

TEST(JsonDecimalDateTime, decimal_keeps_its_scale_and_datetime_its_ticks_and_kind) {
    Money m;
    m.Amount = *engine::Decimal::Parse("12.50");
    m.When = engine::DateTime::Create(2024, 5, 6, 7, 8, 9, 0, engine::DateTimeKind::Utc)->AddTicks(5'000'001);
    std::string text = ToJson(m);
    EXPECT_EQ(text, R"({"Amount":12.50,"When":"2024-05-06T07:08:09.5000001Z"})");
    auto back = FromJson<Money>(text);
    ASSERT_TRUE(back.value);
    EXPECT_TRUE(back.report.ok()) << back.report.Summary();
    EXPECT_EQ(back.value->Amount, m.Amount);
    EXPECT_EQ(back.value->When.Ticks(), m.When.Ticks());
    EXPECT_EQ(back.value->When.Kind(), engine::DateTimeKind::Utc);

    auto exact = FromJson<Money>(R"({"Amount":"0.1000000000000000000000000001","When":"2024-02-29T00:00:00"})");
    EXPECT_EQ(exact.value->Amount.ToString(), "0.1000000000000000000000000001");
    EXPECT_EQ(exact.value->When.Kind(), engine::DateTimeKind::Unspecified);

    for (const char* bad : {R"({"When":"2023-02-29T00:00:00"})", R"({"When":"2024-05-06 07:08:09"})",
                            R"({"Amount":1e40})", R"({"Amount":"1,2.3x"})"}) {
        Money keep = m;
        auto report = ReadJson(bad, keep);
        EXPECT_EQ(report.errors.size(), 1u) << bad;
        EXPECT_EQ(ToJson(keep), text) << bad;
    }
}

}  // namespace
