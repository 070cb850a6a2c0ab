/*
 * Exercises file streams, dates cut to a chosen precision, config dictionaries and a per-type
 * value store. FstreamTest gives each stream test a path that starts out absent; the tests write
 * through one Fstream and read back through it or through another opened later. A refused call
 * shows in its return value, in the unchanged file or in a LogCapture. The remaining tests work on
 * objects in memory and mute the stderr sink where a refusal is expected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/json/ConfigDic.h"
#include "framework/json/Fstream.h"
#include "framework/json/JsObjTool.h"
#include "framework/json/LvFloats.h"
#include "framework/json/STC.h"
#include "framework/json/TimeStepSave.h"

using Tsrn::FileAccess;
using Tsrn::FileMode;
using Tsrn::Fstream;
using Tsrn::TimeStepSave;

namespace {

class FstreamTest : public testing::Test {
protected:
    // The path carries the test's name, so two tests of this fixture do not share a file. It is
    // removed first because CreateNew and the missing-file check need it absent.
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        path = testing::TempDir() + "fwjson_" + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove(path);
    }
    void TearDown() override {
        std::filesystem::remove(path);
        engine::Debug::SetStderrSink(true);
    }
    std::string path;
};

TEST_F(FstreamTest, numbers_are_little_endian_at_their_offsets) {
    Fstream f(path, FileMode::Create);
    ASSERT_TRUE(f.IsOpen());
    f.WriteInt(1, 0);
    EXPECT_EQ(f.ReadByte(0), 1);
    EXPECT_EQ(f.ReadByte(1), 0);
    EXPECT_EQ(f.ReadShort(0), 1);
    f.WriteShort(0x12345, 4);
    EXPECT_EQ(f.ReadShort(4), 0x2345);
    f.WriteFloat(-1.5f, 8);
    EXPECT_EQ(f.ReadFloat(8), -1.5f);
    f.WriteInt(-2, 12);
    EXPECT_EQ(f.ReadInt(12), -2);
    f.WriteChar(u'\u0141', 16);  // only the low byte is kept
    EXPECT_EQ(f.ReadChar(16), u'\x41');
    EXPECT_EQ(f.ReadInt(100), 0);  // past the end reads zeros
}

TEST_F(FstreamTest, strings_read_to_the_first_zero_byte) {
    {
        Fstream f(path, FileMode::Create);
        f.WriteString("abcdef", 0);
    }
    Fstream f(path, FileMode::Open);
    // Open does not shorten the file, so these two bytes land on the a and b already there. After
    // the zero is written at 4 the file holds abcd, zero, f. A read without a length stops at that
    // zero; one with a length takes that many bytes, zeros included, and fills up with zeros past
    // the end, so (4, 4) gives zero, f, zero, zero.
    f.WriteString("ab", 0);
    EXPECT_EQ(f.ReadString(), "abcdef");  // the rest of the older, longer text follows
    f.WriteByte(0, 4);
    EXPECT_EQ(f.ReadString(), "abcd");
    EXPECT_EQ(f.ReadString(2), "cd");
    EXPECT_EQ(f.ReadString(4, 4), std::string("\0f\0\0", 4));
    f.WriteString("xyz", 0, 2);
    EXPECT_EQ(f.ReadString(0, 3), "xyc");
}

TEST_F(FstreamTest, new_file_reads_back_its_text) {
    Fstream f(path, FileMode::CreateNew);
    f.WriteString("ab", 0);
    EXPECT_EQ(f.ReadString(), "ab");
}

TEST_F(FstreamTest, bad_opens_and_lengths_are_refused_not_crashes) {
    engine::LogCapture log;
    Fstream missing(path, FileMode::Open);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.ReadInt(0), 0);
    // Creating the file here is what makes CreateNew fail on the next line. Neither the count of 3
    // for a two-character text nor the offset -4 may add a byte afterwards, so the length stays 0.
    Fstream made(path, FileMode::Create);
    Fstream again(path, FileMode::CreateNew);
    EXPECT_FALSE(again.IsOpen());
    made.WriteString("ab", 0, 3);  // longer than the text: nothing written
    made.WriteInt(1, -4);
    EXPECT_EQ(made.Length(), 0);
    EXPECT_TRUE(log.Contains("Fstream.WriteString"));
}

// A full disk shows only when buffered bytes are flushed: the write and the saved text must report it.
TEST_F(FstreamTest, a_write_the_disk_refuses_is_reported_not_taken_as_done) {
    // The device accepts the open and refuses the bytes, so IsOpen is true while the write fails.
    // The last two checks show the same calls returning true on an ordinary file.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    engine::LogCapture log;
    Fstream full("/dev/full", FileMode::Open, FileAccess::Write);
    ASSERT_TRUE(full.IsOpen());
    EXPECT_FALSE(full.WriteString("abc", 0));
    EXPECT_TRUE(log.Contains("Fstream.WriteString"));
    EXPECT_FALSE(Tsrn::JsObjTool::SaveJs(std::vector<std::int32_t>{1, 2}, "/dev/full"));
    Fstream ok(path, FileMode::Create);
    EXPECT_TRUE(ok.WriteString("abc", 0));
    EXPECT_TRUE(Tsrn::JsObjTool::SaveJs(std::vector<std::int32_t>{1, 2}, path));
}

TEST_F(FstreamTest, reopening_closes_the_old_file_and_append_writes_only_past_the_end) {
    Fstream f(path, FileMode::Create);
    f.WriteString("12", 0);
    ASSERT_TRUE(f.SetFstream(path, FileMode::Append, FileAccess::Write));
    f.WriteString("x", 0);  // before the old end: refused
    f.WriteString("34", 2);
    f.End();
    Fstream r(path, FileMode::Open, FileAccess::Read);
    EXPECT_EQ(r.ReadString(), "1234");
}

TEST(TimeStepSave, cuts_fields_after_the_chosen_element) {
    auto dt = *engine::DateTime::Create(2024, 5, 6, 7, 8, 9, 10);
    TimeStepSave hour(dt, TimeStepSave::Element::Hour);
    EXPECT_EQ(hour.ToString(), "Year(2024)Month(5)Day(6)Hour(7)Minute(0)Second(0)Millisecond(0)");
    EXPECT_EQ(TimeStepSave(dt).Millisecond, 10);
    EXPECT_EQ(TimeStepSave(dt, static_cast<TimeStepSave::Element>(-1)).Month, 0);
    EXPECT_TRUE(TimeStepSave::Equals(hour, TimeStepSave(dt), TimeStepSave::Element::Hour));
    EXPECT_FALSE(TimeStepSave::Equals(hour, TimeStepSave(dt), TimeStepSave::Element::Minute));
    EXPECT_FALSE(hour == TimeStepSave(dt));
    EXPECT_EQ(hour.ToDateTime(), engine::DateTime::Create(2024, 5, 6, 7));
    engine::Debug::SetStderrSink(false);
    // Cutting after the year leaves month 0 and day 0, which is no calendar date, so no value
    // comes back.
    EXPECT_FALSE(TimeStepSave(dt, TimeStepSave::Element::Year).ToDateTime());
    engine::Debug::SetStderrSink(true);
}

TEST(TimeStepSave, order_is_field_wise_dominance) {
    TimeStepSave a(*engine::DateTime::Create(2024, 1, 31));
    TimeStepSave b(*engine::DateTime::Create(2023, 12, 1));
    // 2024 is above 2023 but month 1 is below month 12, so neither value dominates and both
    // comparisons are false. This is not chronological order: a sort using it would treat the two
    // as equivalent. Equal fields do not prevent dominance, as the shared year and day of c below
    // show.
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(a < b);
    TimeStepSave c(*engine::DateTime::Create(2024, 2, 1));
    EXPECT_TRUE(c > TimeStepSave(*engine::DateTime::Create(2024, 1, 1)));
    EXPECT_TRUE(TimeStepSave(*engine::DateTime::Create(2024, 1, 1)) < c);
    EXPECT_FALSE(c > c);
}

using Tsrn::Tessaran::Config::ConfigDic;
using Tsrn::Tessaran::Config::Element;
using Tsrn::Tessaran::Config::ElementType;
using Tsrn::Tessaran::Config::ElementValue;

TEST(ConfigDic, after_load_skips_empty_keys_and_keeps_the_first_of_a_key) {
    ConfigDic d;
    d.content = {Element{ElementType::Int, "a", {1, 0, ""}}, Element{ElementType::Int, "", {2, 0, ""}},
                 Element{ElementType::Int, "a", {3, 0, ""}}};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Keys(), std::vector<std::string>{"a"});
    EXPECT_EQ(d.Item("a")->intValue, 1);
    // Dictionary edits are not stored: the authored list stays as it was.
    EXPECT_TRUE(d.Add("b", {5, 0, ""}));
    EXPECT_EQ(d.content.size(), 3u);
    d.OnBeforeSerialize();
    // The dictionary is rebuilt from content alone, so b, which Add put only into the dictionary,
    // is gone.
    d.OnAfterDeserialize();
    EXPECT_FALSE(d.ContainsKey("b"));
}

TEST(ConfigDic, dictionary_operations_report_missing_and_present_keys) {
    engine::Debug::SetStderrSink(false);
    ConfigDic d;
    EXPECT_TRUE(d.Add("k", {1, 2.0f, "s"}));
    EXPECT_FALSE(d.Add("k", {9, 0, ""}));
    EXPECT_FALSE(d.Item("none"));
    ElementValue v;
    EXPECT_TRUE(d.TryGetValue("k", v));
    EXPECT_EQ(v.stringValue, "s");
    // A pair matches on its value as well as its key, so k with intValue 9 is not found although k
    // is present.
    EXPECT_FALSE(d.Contains({"k", {9, 0, ""}}));
    std::vector<ConfigDic::Pair> out(1);
    EXPECT_TRUE(d.CopyTo(out, 0));
    // One pair needs one free slot, and starting at index 1 of a one-element vector leaves none.
    EXPECT_FALSE(d.CopyTo(out, 1));
    EXPECT_TRUE(d.Remove(ConfigDic::Pair{"k", {1, 2.0f, "s"}}));
    EXPECT_EQ(d.Count(), 0);
    engine::Debug::SetStderrSink(true);
}

TEST(ConfigAssets, level_value_list_indexes_its_content) {
    auto lv = engine::ConfigAsset::CreateInstance<Tsrn::Tessaran::Config::LvFloats>();
    lv->content.resize(2);
    lv->content[1].val = 2.5f;
    ASSERT_NE(lv->Item(1), nullptr);
    EXPECT_EQ(lv->Item(1)->val, 2.5f);
    engine::Debug::SetStderrSink(false);
    EXPECT_EQ(lv->Item(2), nullptr);
    engine::Debug::SetStderrSink(true);
}

struct SlotA {
    int v = 0;
};

TEST(STC, keeps_the_last_value_per_type_and_a_default_when_never_set) {
    using Tsrn::Tessaran::ITF::STC;
    engine::Debug::SetStderrSink(false);
    engine::LogCapture log;
    // This check must come before the first SetStc, because the value is held for the type and not
    // for an object. SlotA is declared in this file's unnamed namespace, so code in another file
    // cannot set it first.
    EXPECT_EQ(STC<SlotA>::stc().v, 0);
    EXPECT_TRUE(log.Contains("STC<SlotA>.stc"));
    STC<SlotA>::SetStc({1});
    STC<SlotA>::SetStc({2});
    EXPECT_EQ(STC<SlotA>::stc().v, 2);
    // Each type argument has a store of its own: setting SlotA leaves the one for int empty.
    EXPECT_EQ(STC<int>::dicStc.size(), 0u);
    engine::Debug::SetStderrSink(true);
}

}  // namespace
