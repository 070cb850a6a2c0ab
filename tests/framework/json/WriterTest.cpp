/*
 * Compares what JsObjTool writes and lays out with exact expected texts. ToJs turns records,
 * arrays, maps and single values into JSON, ClearJsFormat strips whitespace and comments, and
 * SetJsFormat spreads a text over tab-indented lines. Indented expectations are mostly built by
 * Lines from pairs of depth and text. Two tests send written lists back through
 * engine::json::FromJson to show that the records survive the trip. The final tests step
 * Tsrn::Array through its cursor. SaveEnumAsSting and OnError are static, so the tests that change
 * them restore them before they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/json/Array.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Debug.h"
#include "framework/json/JsObjTool.h"
#include "tests/framework/json/JsonFixtures.h"

using namespace fwjson_test;
using Tsrn::JsObjTool;

namespace {

// Seventeen lines: a bracket, eight-line blocks joined by a comma, and a bracket. A comma between
// members ends its line, while the comma between two records stands on a line of its own. The
// second name is stored as GiftCard although the record holds "Gift Card", because the indented
// form drops whitespace inside texts.
const std::string kTwoGiftLines = Lines({{0, "["},
                                         {1, "{"},
                                         {2, "\"Id\":1,"},
                                         {2, "\"Name\":\"A\","},
                                         {2, "\"NeedCount\":2,"},
                                         {2, "\"WeightsOfPuzzleBubble\":3,"},
                                         {2, "\"WeightsOfLuckySpin\":4"},
                                         {1, "}"},
                                         {1, ","},
                                         {1, "{"},
                                         {2, "\"Id\":5,"},
                                         {2, "\"Name\":\"GiftCard\","},
                                         {2, "\"NeedCount\":6,"},
                                         {2, "\"WeightsOfPuzzleBubble\":7,"},
                                         {2, "\"WeightsOfLuckySpin\":8"},
                                         {1, "}"},
                                         {0, "]"}});

TEST(JsObjToolToJs, empty_list_is_two_lines) {
    std::vector<GiftFragment> none;
    // In the indented form the closing bracket ends with a newline too; the compact form has no
    // newline at all.
    EXPECT_EQ(JsObjTool::ToJs(none), "[\n]\n");
    EXPECT_EQ(JsObjTool::ToJs(none, false), "[]");
}

TEST(JsObjToolToJs, two_gift_records_give_the_stored_seventeen_lines) {
    std::vector<GiftFragment> gifts{Gift(1, "A", 2, 3, 4), Gift(5, "Gift Card", 6, 7, 8)};
    EXPECT_EQ(JsObjTool::ToJs(gifts), kTwoGiftLines);
    // The compact form keeps the space in "Gift Card", so the loss of whitespace belongs to the
    // indented form.
    EXPECT_EQ(JsObjTool::ToJs(gifts, false),
              "[{\"Id\":1,\"Name\":\"A\",\"NeedCount\":2,\"WeightsOfPuzzleBubble\":3,\"WeightsOfLuckySpin\":4},"
              "{\"Id\":5,\"Name\":\"Gift Card\",\"NeedCount\":6,\"WeightsOfPuzzleBubble\":7,\"WeightsOfLuckySpin\":8}]");
}

TEST(JsObjToolToJs, one_record_gives_the_first_eight_lines_and_the_last) {
    std::vector<GiftFragment> gifts{Gift(1, "A", 2, 3, 4)};
    const std::string all = kTwoGiftLines;
    std::string expected;
    std::size_t at = 0;
    for (int line = 1; line <= 17; ++line) {
        std::size_t end = all.find('\n', at) + 1;
        if (line <= 8 || line == 17) expected += all.substr(at, end - at);
        at = end;
    }
    EXPECT_EQ(JsObjTool::ToJs(gifts), expected);
}

TEST(JsObjToolToJs, null_text_member_is_written_null_and_tabs_in_texts_are_dropped) {
    std::vector<GiftFragment> gifts{Gift(1, std::nullopt, 2, 3, 4)};
    // A missing text is written as the bare word null, without quotes. The two tabs in front are
    // the depth of a member inside a record inside a list.
    EXPECT_NE(JsObjTool::ToJs(gifts).find("\n\t\t\"Name\":null,\n"), std::string::npos);
    std::vector<GiftFragment> spaced{Gift(1, "a\tb c", 2, 3, 4)};
    // The space goes as well as the tab: "a\tb c" is stored as "abc".
    EXPECT_NE(JsObjTool::ToJs(spaced).find("\"Name\":\"abc\","), std::string::npos);
}

TEST(JsObjToolToJs, rank_two_arrays_write_rows) {
    engine::Array<std::int32_t, 2> a(2, 3);
    // Items() is the flat storage in row-major order, so flat index 3, the value 4, is the first
    // element of the second row.
    for (int i = 0; i < 6; ++i) a.Items()[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(JsObjTool::ToJs(a, false), "[[1,2,3],[4,5,6]]");
    EXPECT_EQ(JsObjTool::ToJs(a), Lines({{0, "["}, {1, "["}, {2, "1,"}, {2, "2,"}, {2, "3"}, {1, "]"}, {1, ","},
                                         {1, "["}, {2, "4,"}, {2, "5,"}, {2, "6"}, {1, "]"}, {0, "]"}}));
    // One row with no columns still writes its own pair of brackets, which keeps it distinct from
    // an array with no rows.
    EXPECT_EQ(JsObjTool::ToJs(engine::Array<std::int32_t, 2>(1, 0), false), "[[]]");
}

TEST(JsObjToolToJs, simple_members_enum_bool_char_and_no_statics_or_hidden) {
    Mixed m;
    m.b = true;
    m.c = u'x';
    m.e = Count::Two;
    m.s = "t";
    // Comparing the whole text also proves that nothing beyond these four members is written. The
    // char stands in single quotes, the text and the enum name in double quotes.
    EXPECT_EQ(JsObjTool::ToJs(m, false), "{\"b\":true,\"c\":'x',\"e\":\"Two\",\"s\":\"t\"}");
    EXPECT_EQ(JsObjTool::ToJs(m), Lines({{0, "{"}, {1, "\"b\":true,"}, {1, "\"c\":'x',"}, {1, "\"e\":\"Two\","},
                                         {1, "\"s\":\"t\""}, {0, "}"}}));
    // With the flag off the enum is written as its number, here 2 for Count::Two. The flag is
    // static, so it has to be set back for later tests; EXPECT_EQ does not leave the function, so
    // that line is reached even when the comparison fails.
    Tsrn::JsonObject::SaveEnumAsSting = false;
    EXPECT_EQ(JsObjTool::ToJs(m, false), "{\"b\":true,\"c\":'x',\"e\":2,\"s\":\"t\"}");
    Tsrn::JsonObject::SaveEnumAsSting = true;
}

TEST(JsObjToolToJs, maps_are_key_value_pairs_and_date_times_their_word) {
    engine::OrderedMap<std::string, std::int32_t> map;
    map.try_emplace("a", 1);
    map.try_emplace("b", 2);
    // A map becomes a list of objects with the members key and value, not one object that uses the
    // keys as member names.
    EXPECT_EQ(JsObjTool::ToJs(map, false), "[{\"key\":\"a\",\"value\":1},{\"key\":\"b\",\"value\":2}]");
    engine::DateTime d(638'000'000'000'000'000, engine::DateTimeKind::Utc);
    // The expected number comes from DateData() itself, so this checks the member name and the
    // decimal form, not how the word is made up.
    EXPECT_EQ(JsObjTool::ToJs(d, false), "{\"dateData\":" + std::to_string(d.DateData()) + "}");
    EXPECT_EQ(JsObjTool::ToJs(std::optional<std::int32_t>(), false), "null");
    // A single value gets no trailing newline even in the indented form, unlike lists and objects.
    EXPECT_EQ(JsObjTool::ToJs(std::int32_t{-5}), "-5");
}

// --- layout ---------------------------------------------------------------------------------------------------

struct LayoutCase {
    // Becomes the last part of the test's name, so it may hold just letters, digits and
    // underscores and must be unique within its table.
    const char* name;
    std::string input;
    std::string expected;
};

// The class adds nothing to its base. It exists so that this table is tied to the ClearJsFormat
// test; the layout table has its own class although both share LayoutCase.
class ClearJsFormatCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(ClearJsFormatCases, gives_the_stored_text) { EXPECT_EQ(JsObjTool::ClearJsFormat(GetParam().input), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Table, ClearJsFormatCases,
    testing::Values(
        LayoutCase{"line_comment_then_slashes_at_line_start_are_kept", "a//c\n//d\nb", "a//db"},
        LayoutCase{"crlf_line_comments_both_go", "a//c\r\n//d\r\nb", "ab"},
        LayoutCase{"block_comment_goes", "a/*c*/b", "ab"},
        LayoutCase{"slash_star_slash_is_a_whole_comment", "a/*/b", "ab"},
        LayoutCase{"character_after_a_block_skips_the_comment_test", "/*x*//*y*/", "/*y*/"},
        LayoutCase{"unclosed_block_drops_the_rest", "a/*b c", "a"},
        LayoutCase{"line_comment_at_the_end", "a // rest", "a"},
        LayoutCase{"all_layout_bytes_go", std::string("a \t\n\r\a\f\v\bb"), "ab"},
        LayoutCase{"whitespace_inside_quotes_goes", "\"a b\"", "\"ab\""},
        LayoutCase{"single_character_keeps_only_non_space", " ", ""},
        LayoutCase{"comment_marks_inside_quotes_are_text", "{\"u\":\"http://x/*y\"} // c", "{\"u\":\"http://x/*y\"}"},
        LayoutCase{"escaped_quote_does_not_end_quoted_text", "[\"a\\\"//b\",1]", "[\"a\\\"//b\",1]"}),
    [](const auto& info) { return std::string(info.param.name); });

class SetJsFormatCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(SetJsFormatCases, gives_the_stored_layout) { EXPECT_EQ(JsObjTool::SetJsFormat(GetParam().input), GetParam().expected); }

// An opening bracket takes a line of its own at the depth of its surroundings, even after a key,
// and its content goes one tab deeper. So "a":[1,2] inside an object gives "a": and [ at depth 1,
// then 1, and 2 at depth 2, then ] at depth 1. A comma after a closing bracket gets its own line,
// while one after a plain value stays on the line of that value. Text without brackets, such as 5
// or null, comes back without a newline. Depth stops at zero, so the closers in ]]1 are not
// indented.
INSTANTIATE_TEST_SUITE_P(
    Table, SetJsFormatCases,
    testing::Values(
        LayoutCase{"nested_object_and_list", "{\"a\":[1,2],\"b\":{\"c\":\"x\"}}",
                   Lines({{0, "{"}, {1, "\"a\":"}, {1, "["}, {2, "1,"}, {2, "2"}, {1, "]"}, {1, ","}, {1, "\"b\":"},
                          {1, "{"}, {2, "\"c\":\"x\""}, {1, "}"}, {0, "}"}})},
        LayoutCase{"no_line_break_inside_quotes", "{\"s\":\"a,{b}\"}", Lines({{0, "{"}, {1, "\"s\":\"a,{b}\""}, {0, "}"}})},
        LayoutCase{"number_unchanged", "5", "5"},
        LayoutCase{"null_unchanged", "null", "null"},
        LayoutCase{"flat_list", "[1,2]", Lines({{0, "["}, {1, "1,"}, {1, "2"}, {0, "]"}})},
        LayoutCase{"empty_object", "{}", Lines({{0, "{"}, {0, "}"}})},
        LayoutCase{"empty_and_full_inner_lists", "[[],[1]]",
                   Lines({{0, "["}, {1, "["}, {1, "]"}, {1, ","}, {1, "["}, {2, "1"}, {1, "]"}, {0, "]"}})},
        LayoutCase{"layout_is_cleared_first", " [ 1 ,\n 2 ] // c", Lines({{0, "["}, {1, "1,"}, {1, "2"}, {0, "]"}})},
        // Brackets inside quoted text no longer move the indentation.
        LayoutCase{"unbalanced_bracket_in_text_keeps_depth", "{\"s\":\"{\",\"t\":1}",
                   Lines({{0, "{"}, {1, "\"s\":\"{\","}, {1, "\"t\":1"}, {0, "}"}})},
        LayoutCase{"closing_bracket_in_text_keeps_depth", "[\"a}\",\"b]\"]",
                   Lines({{0, "["}, {1, "\"a}\","}, {1, "\"b]\""}, {0, "]"}})},
        LayoutCase{"stray_closers_never_indent_below_zero", "]]1", "]\n]\n1"},
        LayoutCase{"escaped_quote_stays_inside_text", "[\"a\\\",b\",1]",
                   Lines({{0, "["}, {1, "\"a\\\",b\","}, {1, "1"}, {0, "]"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Deeper than the readers' limit the layout would grow with the square of the depth: reported, and left compact.
TEST(SetJsFormatDepth, text_nested_beyond_the_limit_comes_back_compact_with_a_report) {
    std::vector<std::string> got;
    // Kept in a named variable because the same handler has to be given to -= afterwards. It
    // writes to got by reference, so it must be removed before got goes out of scope.
    const Tsrn::JsonMessageEvent::Handler handler = [&got](const std::string& m) { got.push_back(m); };
    Tsrn::JsonObject::OnError += handler;
    const std::string atLimit = std::string(512, '[') + std::string(512, ']');
    // 512 levels are still laid out. The bracket lines at depths 0 to 511 need 512 * 511 = 261632
    // tabs for openers and closers together; 100000 levels would need about ten thousand million.
    EXPECT_GT(JsObjTool::SetJsFormat(atLimit).size(), atLimit.size());
    EXPECT_TRUE(got.empty());
    // The space in the middle shows that whitespace is cleared even when the line layout is
    // skipped.
    const std::string deep = std::string(100000, '[') + " " + std::string(100000, ']');
    EXPECT_EQ(JsObjTool::SetJsFormat(deep), std::string(100000, '[') + std::string(100000, ']'));
    // Removed before the ASSERT below, which leaves the function when it fails and would otherwise
    // leave a handler that refers to a dead vector.
    Tsrn::JsonObject::OnError -= handler;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(got[0].find("Too Deep"), std::string::npos);
}

// --- mended texts read back through the general reader -----------------------------------------------------------

TEST(JsObjToolToJs, stored_gift_lists_read_back_through_the_general_reader) {
    // The third record carries no name, so the trip also covers null being read back as a missing
    // text and not as the word "null".
    std::vector<GiftFragment> gifts{Gift(1, "A", 2, 3, 4), Gift(5, "Gift Card", 6, 7, 8), Gift(10, std::nullopt, 0, 1, 1)};
    auto back = engine::json::FromJson<std::vector<GiftFragment>>(JsObjTool::ToJs(gifts));
    // ASSERT and not EXPECT, because back.value is dereferenced further down.
    ASSERT_TRUE(back.value) << back.report.parseError;
    EXPECT_TRUE(back.report.ok()) << back.report.Summary();
    gifts[1].Name = "GiftCard";  // the stored form drops whitespace inside texts
    EXPECT_EQ(*back.value, gifts);

    std::vector<GiftFragment> none;
    auto empty = engine::json::FromJson<std::vector<GiftFragment>>(JsObjTool::ToJs(none));
    // An empty list has to come back as a value that is empty, which differs from no value at all.
    ASSERT_TRUE(empty.value);
    EXPECT_TRUE(empty.value->empty());
}

TEST(JsObjToolToJs, texts_with_quotes_backslashes_comments_and_brackets_read_back_unchanged) {
    // Each text holds something that could be taken for structure: quotes, a backslash right
    // before the closing quote, comment marks, brackets, or a control character. None holds
    // whitespace, since the indented form would drop it and the comparison with the original
    // records would fail.
    const std::vector<std::string> names{"say\"hi\"", "C:\\dir\\", "http://x.y/z", "a/*b*/c", "}]{[", "x//y\"z",
                                         "\\", "ctl\x01"};
    std::vector<GiftFragment> gifts;
    for (std::size_t i = 0; i < names.size(); ++i)
        gifts.push_back(Gift(static_cast<std::int32_t>(i), names[i], 1, 2, 3));
    gifts.push_back(Gift(99, "last", 4, 5, 6));  // nothing after a troublesome text is lost
    const std::string stored = JsObjTool::ToJs(gifts);
    auto back = engine::json::FromJson<std::vector<GiftFragment>>(stored);
    ASSERT_TRUE(back.value) << back.report.parseError << "\n" << stored;
    EXPECT_EQ(*back.value, gifts);
    // Brackets inside the texts start no line: only the list's own closing bracket stands at the line start.
    EXPECT_EQ(stored.find("\n]"), stored.size() - 3);
}

// --- Array<T> ----------------------------------------------------------------------------------------------------

TEST(FrameworkArray, enumerates_row_major_then_ends_and_reset_restarts) {
    // Two rows of three columns. The second pass runs the same checks after Reset, so a cursor
    // that did not return to the start would leave seen empty.
    Tsrn::Array<int> a({2, 3});
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::vector<std::int32_t>> seen;
        while (a.MoveNext()) seen.push_back(a.idxs);
        EXPECT_EQ(seen, (std::vector<std::vector<std::int32_t>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
        // Once the end is reached, a further MoveNext keeps answering false until Reset is called.
        EXPECT_FALSE(a.MoveNext());
        a.Reset();
    }
    // A dimension of zero leaves no element, whatever the other dimension is.
    Tsrn::Array<int> empty({2, 0});
    EXPECT_FALSE(empty.MoveNext());
    Tsrn::Array<int> none({});
    EXPECT_FALSE(none.MoveNext());
    // Rows are 0 and 1, so row 2 is one past the end. Item gives a pointer, and null is its answer
    // for an index outside the array.
    const std::int32_t outside[] = {2, 0};
    EXPECT_EQ(a.Item(outside), nullptr);
}

// The cursor before the first element and past the last names no element: a logged default, never a bad read.
TEST(FrameworkArray, current_outside_the_elements_is_a_logged_default) {
    engine::Debug::SetStderrSink(false);
    // Collects the log lines written from here on, so the message can be checked although the
    // stderr output is off.
    engine::LogCapture log;
    // A pointer element type makes the default easy to tell apart: null stands for no element,
    // while the one real element points to 7.
    Tsrn::Array<std::shared_ptr<int>> a({1});
    EXPECT_EQ(a.Current(), nullptr);
    a.array[0] = std::make_shared<int>(7);
    ASSERT_TRUE(a.MoveNext());
    EXPECT_EQ(*a.Current(), 7);
    // This moves the cursor past the single element, so the next Current has to give the default
    // again and not the 7 seen before.
    EXPECT_FALSE(a.MoveNext());
    EXPECT_EQ(a.Current(), nullptr);
    EXPECT_TRUE(log.Contains("Array.Current"));
    engine::Debug::SetStderrSink(true);
}

}  // namespace
