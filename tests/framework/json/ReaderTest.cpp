/*
 * Runs JSON text through the framework reader and checks both the value and the messages raised on
 * the way. Many tests use JsObjTool, which reads straight into a typed value; others build a
 * JsonObject tree first and then convert it, look into it or write it back. A Messages object
 * listens on four static events of the reader, so it must exist before the read under test. Bad
 * input is expected to give a default, a partial value or none, together with a message, and two
 * tables run many short texts through shared checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Array.h"
#include "engine/log/Debug.h"
#include "framework/json/JsObjTool.h"
#include "tests/framework/json/JsonFixtures.h"

using namespace fwjson_test;
using Tsrn::JsObjTool;
using Tsrn::JsonObject;

namespace {

// Collects every reader message while it lives.
class Messages {
public:
    Messages() {
        JsonObject::OnJsonKeyUnkown += handler_;
        JsonObject::OnJsonKeyLost += handler_;
        JsonObject::OnJsonValueError += handler_;
        JsonObject::OnError += handler_;
    }
    // The events are static and outlive this object, while handler_ holds its this pointer: a
    // handler left attached would write into a destroyed vector at the next message.
    ~Messages() {
        JsonObject::OnJsonKeyUnkown -= handler_;
        JsonObject::OnJsonKeyLost -= handler_;
        JsonObject::OnJsonValueError -= handler_;
        JsonObject::OnError -= handler_;
    }
    std::vector<std::string> got;

private:
    // The lambda captures this, so the handler in a copied Messages would still collect into the
    // original. Make one where it is needed and do not copy or move it.
    Tsrn::JsonMessageEvent::Handler handler_ = [this](const std::string& m) { got.push_back(m); };
};

// Except for list, the starting values differ from zero and empty, so a test can tell a member
// that was left alone from one that was read or reset.
struct Holder {
    std::int32_t n = 5;
    std::string s = "made";
    Count e = Count::One;
    std::vector<std::int32_t> list;
    std::optional<std::int32_t> maybe = 4;

    static void DescribeMembers(engine::json::Members<Holder>& m) {
        m.Field("n", &Holder::n)
            .Field("s", &Holder::s)
            .Field("e", &Holder::e)
            .Field("list", &Holder::list)
            .Field("maybe", &Holder::maybe);
    }
};

TEST(FrameworkReader, gift_lists_read_back_from_the_writer_except_whitespace_in_texts) {
    std::vector<GiftFragment> gifts{Gift(1, "A", 2, 3, 4), Gift(5, "Gift Card", 6, 7, 8)};
    auto back = JsObjTool::GetObj<std::vector<GiftFragment>>(JsObjTool::ToJs(gifts));
    ASSERT_TRUE(back);
    // The reader drops whitespace inside quoted text too, so Gift Card comes back as GiftCard. The
    // expected value is changed only after the original has been written.
    gifts[1].Name = "GiftCard";
    EXPECT_EQ(*back, gifts);
    // The mended writer escapes, and the reader reads the escapes back.
    std::vector<GiftFragment> odd{Gift(1, "a\"b,c}:d\\", 2, 3, 4), Gift(2, "x", 5, 6, 7)};
    EXPECT_EQ(JsObjTool::GetObj<std::vector<GiftFragment>>(JsObjTool::ToJs(odd)), odd);
}

// Deep nesting is split once per level from one index of the whole text: every level still gets its own members,
// quoted brackets stay text, and the compact text comes back whole.
TEST(FrameworkReader, deep_nesting_reads_every_level) {
    std::string text;
    // Each round opens an object whose member s holds the unbalanced brackets {[ as text, which
    // would upset a nesting count that ignored quotes. With the innermost record this makes 501
    // levels, below the limit of 512 that the too_deep case runs into.
    for (int i = 0; i < 500; ++i) text += R"({"s":"{[",)" "\"next\":";
    text += R"({"n":7})";
    for (int i = 0; i < 500; ++i) text += "}";
    Messages messages;
    JsonObject tree(" " + text + " ");
    const JsonObject* node = &tree;
    for (int i = 0; i < 500 && node != nullptr; ++i) {
        ASSERT_EQ(node->jsonType, JsonObject::Obj) << "level " << i;
        ASSERT_EQ(node->dic->size(), 2u) << "level " << i;
        const auto* next = node->dic->get("next");
        node = next != nullptr ? next->get() : nullptr;
    }
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->dic->get("n"), nullptr);
    EXPECT_EQ((*node->dic->get("n"))->Js(), "7");
    EXPECT_EQ(tree.Js(), text);
    EXPECT_TRUE(messages.got.empty());
}

TEST(FrameworkReader, missing_members_keep_their_made_values_with_one_lost_message_each) {
    Messages msgs;
    auto h = JsObjTool::GetObj<Holder>("{}");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->n, 5);
    EXPECT_EQ(h->s, "made");
    EXPECT_EQ(msgs.got, (std::vector<std::string>{" Lost Json Key : (n) \n", " Lost Json Key : (s) \n",
                                                  " Lost Json Key : (e) \n", " Lost Json Key : (list) \n",
                                                  " Lost Json Key : (maybe) \n"}));
}

TEST(FrameworkReader, unknown_members_are_reported_and_dropped) {
    Messages msgs;
    auto h = JsObjTool::GetObj<Holder>("{\"x\":1,\"n\":2,\"s\":\"t\",\"e\":\"Two\",\"list\":[1],\"maybe\":null}");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->n, 2);
    EXPECT_EQ(h->e, Count::Two);
    EXPECT_EQ(h->list, std::vector<std::int32_t>{1});
    // An explicit null clears the made value 4.
    EXPECT_FALSE(h->maybe);
    EXPECT_EQ(msgs.got, std::vector<std::string>{" Unkown Json Key : (x) \n"});
}

TEST(FrameworkReader, converting_a_read_tree_uses_the_other_message_spelling) {
    Messages msgs;
    JsonObject tree("{\"x\":1,\"n\":2}");
    ASSERT_EQ(tree.jsonType, JsonObject::Obj);
    auto h = tree.GetObj<Holder>();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->n, 2);
    // The size is checked first because the next two lines index the vector. The unknown name is
    // reported before the lost ones.
    ASSERT_GE(msgs.got.size(), 2u);
    EXPECT_EQ(msgs.got[0], " Unkown Json Key : x \n");
    EXPECT_EQ(msgs.got[1], " Lost Json Key : s \n");
}

TEST(FrameworkReader, rank_two_text_reads_as_array_or_as_list_of_lists) {
    auto grid = JsObjTool::GetObj<engine::Array<std::int32_t, 2>>("[[1,2],[3,4]]");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetLength(0), 2u);
    EXPECT_EQ(grid->GetLength(1), 2u);
    EXPECT_EQ(std::vector<std::int32_t>(grid->begin(), grid->end()), (std::vector<std::int32_t>{1, 2, 3, 4}));
    auto lists = JsObjTool::GetObj<std::vector<std::vector<std::int32_t>>>("[[1,2],[3,4]]");
    EXPECT_EQ(lists, (std::vector<std::vector<std::int32_t>>{{1, 2}, {3, 4}}));
    // An untyped tree converted later takes the rank again.
    JsonObject tree("[[1,2],[3,4]]");
    // Read without a type, the outer brackets are a one-dimensional array of two nodes. The second
    // dimension appears only when a rank-two type is asked for.
    EXPECT_EQ(tree.array->Rank(), 1);
    auto later = tree.GetObj<engine::Array<std::int32_t, 2>>();
    ASSERT_TRUE(later);
    EXPECT_EQ(*later, *grid);
}

TEST(FrameworkReader, trailing_comma_makes_a_third_element_from_empty_text) {
    Messages msgs;
    // The last comma opens an element whose text is empty. That fails to read as a number, so the
    // default 0 takes its place and the list has three entries.
    auto list = JsObjTool::GetObj<std::vector<std::int32_t>>("[1,2,]");
    EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(msgs.got, std::vector<std::string>{" Json Value Error : Read Value Fail \n objType ; (Int32)\n jsValue : ()\n\n"});
}

struct ValueCase {
    const char* name;
    std::string text;
    std::string want;   // the value read, written back compactly
    std::string message;  // the one message expected, or empty
};

class ValueReads : public testing::TestWithParam<ValueCase> {};

// The word absent stands for a read that returned no value. A value that fails to convert can
// still return its default, which then shows as 0 or "Zero".
template <class T>
std::string ReadBack(const std::string& text) {
    auto v = JsObjTool::GetObj<T>(text);
    return v ? JsObjTool::ToJs(*v, false) : "absent";
}

TEST_P(ValueReads, read_as_documented) {
    const ValueCase& c = GetParam();
    Messages msgs;
    std::string got;
    const std::string n = c.name;
    // The start of the case name picks the type to read, and a name with none of these prefixes is
    // read as Int32. A new row for one of the other types therefore needs the matching prefix.
    if (n.rfind("text", 0) == 0)
        got = ReadBack<std::string>(c.text);
    else if (n.rfind("char", 0) == 0)
        got = ReadBack<char16_t>(c.text);
    else if (n.rfind("enum", 0) == 0)
        got = ReadBack<Count>(c.text);
    else if (n.rfind("bool", 0) == 0)
        got = ReadBack<bool>(c.text);
    else if (n.rfind("float", 0) == 0)
        got = ReadBack<float>(c.text);
    else if (n.rfind("short", 0) == 0)
        got = ReadBack<std::int16_t>(c.text);
    else
        got = ReadBack<std::int32_t>(c.text);
    EXPECT_EQ(got, c.want);
    // front() is not reached on an empty vector, because gtest evaluates the streamed part only
    // after the check has failed.
    if (c.message.empty())
        EXPECT_TRUE(msgs.got.empty()) << msgs.got.front();
    else
        EXPECT_EQ(msgs.got, std::vector<std::string>{c.message});
}

// The escapes d83d and de00 join into one code point of four bytes, while a lone d83d keeps its
// own three-byte form ED A0 BD. A refused char stays at the zero character, and its expected text
// is given the length 3 because a plain literal would end at that zero byte. 70000 is above 32767,
// the largest Int16, so the default 0 remains.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueReads,
    testing::Values(
        ValueCase{"text_loses_its_whitespace", "\"a b\"", "\"ab\"", ""},
        ValueCase{"text_null_is_null", "null", "absent", ""},
        ValueCase{"text_single_quoted", "'abc'", "\"abc\"", ""},
        ValueCase{"text_escaped_pair_is_one_character", "\"\\ud83d\\ude00\"", "\"\xF0\x9F\x98\x80\"", ""},
        ValueCase{"text_escaped_lone_surrogate_keeps_its_unit", "\"\\ud83dx\"", "\"\xED\xA0\xBDx\"", ""},
        ValueCase{"char_of_one_character", "'x'", "'x'", ""},
        ValueCase{"char_of_two_bytes", "'\xC3\xA9'", "'\xC3\xA9'", ""},
        ValueCase{"char_of_a_lone_surrogate_reads_back", "'\xED\xA0\x80'", "'\xED\xA0\x80'", ""},
        ValueCase{"char_of_two_characters_keeps_the_default", "'xy'", std::string("'\0'", 3),
                  " Json Value Error : Type Should Be Char \n objType ; (Char)\n jsValue : (xy)\n\n"},
        ValueCase{"enum_by_name", "\"Two\"", "\"Two\"", ""},
        ValueCase{"enum_by_number", "1", "\"One\"", ""},
        ValueCase{"enum_negative_counts_as_zero", "-1", "\"Zero\"",
                  " Json Value Error : Unkown Enum \n objType ; (Count)\n jsValue : (-1)\n\n"},
        ValueCase{"enum_unknown_name_keeps_the_default", "\"Nine\"", "\"Zero\"",
                  " Json Value Error : Unkown Enum \n objType ; (Count)\n jsValue : (Nine)\n\n"},
        ValueCase{"bool_any_case", "True", "true", ""},
        ValueCase{"float_en_us", "1.5", "1.5", ""},
        ValueCase{"short_out_of_range_fails", "70000", "0",
                  " Json Value Error : Read Value Fail \n objType ; (Int16)\n jsValue : (70000)\n\n"},
        ValueCase{"int_from_text_fails", "abc", "0",
                  " Json Value Error : Read Value Fail \n objType ; (Int32)\n jsValue : (abc)\n\n"},
        ValueCase{"int_of_record_text_is_reported", "{\"a\":1}", "0", " Unkown Json Key : (a) \n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameworkReader, non_collection_array_target_is_an_error_and_null) {
    Messages msgs;
    EXPECT_FALSE(JsObjTool::GetObj<Holder>("[1,2]"));
    // Once by the typed read and once by Obj, which converts a node whose object is null again.
    EXPECT_EQ(msgs.got, std::vector<std::string>(2, "\n UnKown IEnumerable : Holder\n"));
}

TEST(FrameworkReader, untyped_tree_keeps_texts_and_writes_them_back) {
    JsonObject tree("{\"a\" : [1, \"x\"], \"b\":{\"c\":null}}");
    ASSERT_NE(tree.Item("a"), nullptr);
    // An array node takes its index as a list of numbers, here a single one. The node found holds
    // x without quotes, and Js puts them back for x but leaves the number 1 bare.
    const std::int32_t second[] = {1};
    ASSERT_NE(tree.Item("a")->Item(second), nullptr);
    EXPECT_EQ(tree.Item("a")->Item(second)->jsBuilder, "x");
    EXPECT_EQ(tree.Item("missing"), nullptr);
    EXPECT_EQ(tree.Js(), "{\"a\":[1,\"x\"],\"b\":{\"c\":null}}");
}

// The member split is quote-aware, so these no longer cut values apart.
TEST(FrameworkReader, commas_colons_and_brackets_inside_quoted_values_stay_in_the_value) {
    JsonObject tree("{\"a\":\"x,y\",\"b\":\"p:{q\",\"c\":2}");
    ASSERT_EQ(tree.dic->size(), 3u);
    EXPECT_EQ(tree.Item("a")->jsBuilder, "x,y");
    EXPECT_EQ(tree.Item("b")->jsBuilder, "p:{q");
    EXPECT_EQ(tree.Item("c")->jsBuilder, "2");
}

struct BadCase {
    const char* name;
    std::string text;
    std::string message;
};

class BadShapes : public testing::TestWithParam<BadCase> {};

// Each text is read three ways and at least one of the reads must raise the expected message. The
// others may add their own, as array text does for Holder, so the message is searched for and the
// list is not compared as a whole.
TEST_P(BadShapes, are_reported_never_a_crash) {
    Messages msgs;
    auto grid = JsObjTool::GetObj<engine::Array<std::int32_t, 2>>(GetParam().text);
    JsonObject untyped(GetParam().text);
    auto holder = JsObjTool::GetObj<Holder>(GetParam().text);
    bool found = false;
    for (const auto& m : msgs.got) found = found || m == GetParam().message;
    EXPECT_TRUE(found) << GetParam().message;
}

// In the ragged case ten rows end in one of ten elements: a 10 by 10 shape would need 100 places
// for only 19 numbers. The last case opens 600 brackets against a limit of 512.
INSTANTIATE_TEST_SUITE_P(
    Table, BadShapes,
    testing::Values(BadCase{"repeated_name", "{\"n\":1,\"n\":2}", "\n Repeated Json Key : (n)\n"},
                    BadCase{"key_too_short", "{:1}", "\n Bad Json Key : ()\n"},
                    BadCase{"jagged_rows", "[[1,2,3],[4]]", "\n Json Array Out Of Shape : Int32[,]\n"},
                    BadCase{"ragged_shape_claiming_more_than_the_text", "[[1],[1],[1],[1],[1],[1],[1],[1],[1],[1,1,1,1,1,1,1,1,1,1]]",
                            "\n Json Array Out Of Shape : Int32[,]\n"},
                    BadCase{"too_deep", std::string(600, '[') + std::string(600, ']'), "\n Json Too Deep : (512)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameworkReader, jagged_rows_keep_the_elements_inside_the_shape) {
    auto grid = JsObjTool::GetObj<engine::Array<std::int32_t, 2>>("[[1,2,3],[4]]");
    ASSERT_TRUE(grid);
    // The shape is 2 by 1, so the 2 and 3 of the first row have no place and only 1 and 4 remain.
    ASSERT_EQ(grid->GetLength(1), 1u);
    EXPECT_EQ((*grid)(0, 0), 1);
    EXPECT_EQ((*grid)(1, 0), 4);
}

TEST(FrameworkReader, first_of_a_repeated_name_is_kept) {
    auto h = JsObjTool::GetObj<Holder>("{\"n\":1,\"n\":2}");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->n, 1);
}

TEST(FrameworkReader, maps_and_date_times_read_back_from_the_writer) {
    engine::OrderedMap<std::string, std::int32_t> map;
    map.try_emplace("b", 2);
    map.try_emplace("a", 1);
    EXPECT_EQ(JsObjTool::GetObj<decltype(map)>(JsObjTool::ToJs(map)), map);
    // The number does not end in zeros, so a writer that rounded the time would change DateData.
    engine::DateTime d(638'000'000'012'345'678, engine::DateTimeKind::Local);
    auto back = JsObjTool::GetObj<engine::DateTime>(JsObjTool::ToJs(d));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DateData(), d.DateData());
}

TEST(FrameworkReader, messages_go_to_the_log_in_a_development_build_when_nobody_listens) {
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    // No Messages object lives in this test, so no handler from this file takes the message and it
    // is looked for in the log.
    JsObjTool::GetObj<Holder>("{\"zz\":1}");
    EXPECT_TRUE(log.Contains("Unkown Json Key : (zz)"));
    engine::Debug::SetStderrSink(true);
}

TEST(FrameworkReader, saved_text_reads_back_from_the_file) {
    const std::string path = testing::TempDir() + "fwjson_save.json";
    std::vector<GiftFragment> gifts{Gift(3, "C", 1, 1, 1)};
    ASSERT_TRUE(JsObjTool::SaveJs(gifts, path));
    EXPECT_EQ(JsObjTool::ReadObj<std::vector<GiftFragment>>(path), gifts);
    // Js writes the untyped tree compactly, so it is compared with the text that ToJs gives when
    // its second argument is false.
    EXPECT_EQ(JsonObject::ReadObj(path).Js(), JsObjTool::ToJs(gifts, false));
    EXPECT_FALSE(JsObjTool::SaveJs(gifts, testing::TempDir() + "no/such/dir/x.json"));
}

}  // namespace
