// How a reader loads, caches and fails, and how its rows are shared with holders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

#include "engine/log/Debug.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/json/JsonReader.h"
#include "tables/CashTargetList.h"
#include "tables/LevelRecords.h"
#include "tables/ReminderSetList.h"
#include "tables/ShootingDesignList.h"
#include "tables/key_userList.h"
#include "tests/tables/TablesFixture.h"

namespace {

constexpr const char* kShooting = "Table/table/ShootingDesign";

const char* const kGoodShooting =
    R"({"list":[{"Anger_increase":20,"Anger_decrease":15,"Anger_consume":20,"Angergroove_show":100,)"
    R"("Anger_remind":30,"shoot_accelerate":"0","Barrier_HP":"2,3"}]})";

void Serve(const char* path, const std::string& text) {
    engine::Resources::Register<engine::TextAsset>(path, std::make_shared<engine::TextAsset>("table", text));
}

struct TextCase {
    const char* name;
    const char* text;
    bool loads;      // false: nothing is cached, one error line, a reader without rows
    int rows;        // rows of a loaded reader; -1 for an absent list
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ReaderText : public TablesTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ReaderText, loads_or_fails_as_the_table_text_allows) {
    const TextCase& c = GetParam();
    Serve(kShooting, c.text);
    engine::LogCapture log;

    ShootingDesignList& first = ShootingDesignList::inst();

    if (c.loads) {
        EXPECT_FALSE(first.failed());
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
        EXPECT_EQ(first.list == nullptr, c.rows < 0);
        EXPECT_EQ(first.DataCount(), std::max(c.rows, 0));
        // Cached: a changed resource is not read again.
        Serve(kShooting, kGoodShooting);
        EXPECT_EQ(&ShootingDesignList::inst(), &first);
        EXPECT_EQ(ShootingDesignList::inst().DataCount(), std::max(c.rows, 0));
    } else {
        EXPECT_TRUE(first.failed());
        EXPECT_FALSE(first.error().empty());
        EXPECT_EQ(first.list, nullptr);
        EXPECT_EQ(first.DataCount(), 0);
        ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
        EXPECT_NE(log.Lines()[0].text.find("ShootingDesign"), std::string::npos) << log.Lines()[0].text;
        // Not cached: once the text is mended the next read loads it.
        Serve(kShooting, kGoodShooting);
        ShootingDesignList& again = ShootingDesignList::inst();
        EXPECT_FALSE(again.failed());
        EXPECT_EQ(again.DataCount(), 1);
        EXPECT_EQ(again.Anger_increase(0), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderText,
    ::testing::Values(
        TextCase{"empty_list", R"({"list":[]})", true, 0},
        TextCase{"no_list_member", R"({})", true, -1},
        TextCase{"null_list", R"({"list":null})", true, -1},
        TextCase{"empty_text", "", true, -1},
        TextCase{"missing_members", R"({"list":[{"Anger_increase":20}]})", true, 1},
        TextCase{"unknown_member", R"({"list":[{"Anger_increase":20,"Extra":"x"}]})", true, 1},
        TextCase{"whole_float_for_int", R"({"list":[{"Anger_increase":20.0}]})", true, 1},
        TextCase{"truncated", R"({"list":[{"Anger_increase":20,"Anger_decr)", false, 0},
        TextCase{"text_for_int", R"({"list":[{"Anger_increase":"20"}]})", false, 0},
        TextCase{"number_for_text", R"({"list":[{"Barrier_HP":23}]})", false, 0},
        TextCase{"fraction_for_int", R"({"list":[{"Anger_increase":2.5}]})", false, 0},
        TextCase{"int_out_of_range", R"({"list":[{"Anger_increase":3000000000}]})", false, 0},
        TextCase{"list_not_array", R"({"list":5})", false, 0},
        TextCase{"row_not_object", R"({"list":[5]})", false, 0},
        TextCase{"null_row", R"({"list":[null]})", false, 0},
        TextCase{"top_level_array", R"([{"Anger_increase":20}])", false, 0},
        TextCase{"not_json", "Anger_increase=20", false, 0}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

using ReaderTest = TablesTest;

TEST_F(ReaderTest, missing_members_read_as_zero_and_absent_text) {
    Serve(kShooting, R"({"list":[{"Anger_increase":20,"Barrier_HP":""}]})");
    const ShootingDesignList& t = ShootingDesignList::inst();
    ASSERT_EQ(t.DataCount(), 1);
    EXPECT_EQ(t.Anger_increase(0), 20);
    EXPECT_EQ(t.Anger_decrease(0), 0);
    EXPECT_FALSE(t.shoot_accelerate(0).has_value());
    ASSERT_TRUE(t.Barrier_HP(0).has_value());  // present and empty differ
    EXPECT_EQ(*t.Barrier_HP(0), "");
}

// Tips are numbered by position: a text whose rows still carry an "id" member reads, and the member is skipped.
TEST_F(ReaderTest, tip_rows_with_an_id_member_skip_it) {
    const auto load = ReminderSetList::FromText(R"({"list":[{"id":7,"Tip_timing":2,"Tip_English":"a"},{"id":3}]})");
    ASSERT_TRUE(load.ok());
    ASSERT_EQ(load.reader->DataCount(), 2);
    EXPECT_EQ(load.reader->RowAt(0)->Tip_timing, 2);
    EXPECT_EQ(load.reader->RowAt(0)->Tip_English, "a");
    EXPECT_EQ(std::count_if(load.skipped.begin(), load.skipped.end(),
                            [](const std::string& path) { return path.ends_with("id"); }),
              2);  // skipped in both rows
}

// The level records declared without a table read from stored or remote texts like any row.
TEST(LevelRecords, each_record_reads_its_members) {
    const auto god = engine::json::FromJson<GodModeBean>(R"({"up":1,"down":2,"downInGod":3,"show":4,"warn":5})");
    ASSERT_TRUE(god.value);
    EXPECT_EQ(god.value->downInGod, 3);
    EXPECT_EQ(god.value->warn, 5);
    const auto infinite = engine::json::FromJson<InfiniteLevelBean>(R"({"id":9,"tower":[1,2],"mode":[3]})");
    ASSERT_TRUE(infinite.value);
    EXPECT_EQ(infinite.value->tower, (std::vector<std::int32_t>{1, 2}));
    const auto manual = engine::json::FromJson<ManuLevelBean>(R"({"id":1,"style":2,"modelId":[4,5],"tower":6,"mode":7})");
    ASSERT_TRUE(manual.value);
    EXPECT_EQ(manual.value->modelId, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(manual.value->mode, 7);
    const auto mode = engine::json::FromJson<LevelModeBean>(
        R"({"id":1,"vehicle":[1],"speed":[2,3],"orientation":[-1],"regulation":[0],"mode":4})");
    ASSERT_TRUE(mode.value);
    EXPECT_EQ(mode.value->speed, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(mode.value->orientation, (std::vector<std::int32_t>{-1}));
    const auto autoMode = engine::json::FromJson<AutoModeBean>(R"({"fail":1,"down":2,"up":3,"mode":4})");
    ASSERT_TRUE(autoMode.value);
    EXPECT_EQ(autoMode.value->fail, 1);
    const auto goal = engine::json::FromJson<GoalBean>(R"({"id":2,"rate":0.5,"goalLow":1.25,"goalHigh":3,"radix":10})");
    ASSERT_TRUE(goal.value);
    EXPECT_FLOAT_EQ(goal.value->goalLow, 1.25f);
    EXPECT_FLOAT_EQ(goal.value->radix, 10.0f);
}

TEST_F(ReaderTest, missing_resource_is_cached_without_rows_and_without_a_log_line) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("wk_tables_empty_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty / "Table" / "table");
    engine::Resources::SetRoot(empty.string());
    engine::LogCapture log;

    ShootingDesignList& t = ShootingDesignList::inst();
    EXPECT_FALSE(t.failed());
    EXPECT_EQ(t.list, nullptr);
    EXPECT_EQ(t.DataCount(), 0);
    EXPECT_TRUE(t.Rows().empty());
    EXPECT_TRUE(log.Lines().empty());

    // The file appearing later changes nothing: the resource is not looked at again.
    std::ofstream(empty / "Table" / "table" / "ShootingDesign.json") << kGoodShooting;
    EXPECT_EQ(&ShootingDesignList::inst(), &t);
    EXPECT_EQ(ShootingDesignList::inst().DataCount(), 0);
    std::filesystem::remove_all(empty);
}

TEST_F(ReaderTest, a_row_outside_the_table_reads_as_zero_with_an_error_line) {
    Serve(kShooting, kGoodShooting);
    const ShootingDesignList& t = ShootingDesignList::inst();
    engine::LogCapture log;
    EXPECT_EQ(t.Anger_remind(1), 0);
    EXPECT_FALSE(t.Barrier_HP(-1).has_value());
    EXPECT_EQ(t.RowAt(7), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    EXPECT_EQ(t.Anger_remind(0), 30);
    EXPECT_EQ(*t.Barrier_HP(0), "2,3");
}

TEST_F(ReaderTest, holders_share_the_list_and_rows_until_they_take_another_table) {
    Serve("Table/table/CashTarget",
          R"({"list":[{"id":3,"withdrawUSD":300,"resType":"Cash","totalAmount":300},)"
          R"({"id":1,"withdrawUSD":100,"resType":"Cash","totalAmount":100},)"
          R"({"id":2,"withdrawUSD":200,"resType":"Cash","totalAmount":200}]})");
    CashTargetList& reader = CashTargetList::inst();
    std::shared_ptr<TableRows<CashTarget>> holder = reader.list;  // what a configuration holder keeps

    std::sort(holder->begin(), holder->end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    EXPECT_EQ(reader.id(0), 1);
    EXPECT_EQ(reader.id(2), 3);
    (*holder)[0]->withdrawUSD = 150;  // an in-place fix shows through the reader too
    EXPECT_EQ(reader.withdrawUSD(0), 150);
    EXPECT_EQ(reader.RowAt(1).get(), (*holder)[1].get());

    // A remote table replaces the holder's list only.
    auto remote = std::make_shared<TableRows<CashTarget>>();
    remote->push_back(std::make_shared<CashTarget>());
    holder = remote;
    EXPECT_EQ(CashTargetList::inst().DataCount(), 3);
    EXPECT_EQ(CashTargetList::inst().id(0), 1);
}

TEST_F(ReaderTest, key_user_reader_reads_its_default_resource) {
    Serve("Default/key_user",
          R"({"list":[{"user_channel":"Organic","key_life_time":4320.5,"key_ipu":10,"key_ltv":0.25,)"
          R"("key_cpm_avg":5,"key_active_time":30.0,"key_cpm":"3,2,10,5","key_custom_event1":"a&0&0&2"}]})");
    const key_userList& t = key_userList::inst();
    ASSERT_FALSE(t.failed()) << t.error();
    ASSERT_EQ(t.DataCount(), 1);
    EXPECT_EQ(*t.user_channel(0), "Organic");
    EXPECT_EQ(t.key_life_time(0), 4320.5);
    EXPECT_EQ(t.key_ipu(0), 10);
    EXPECT_EQ(t.key_ltv(0), 0.25);
    EXPECT_EQ(t.key_cpm_avg(0), 5.0);
    EXPECT_EQ(*t.key_cpm(0), "3,2,10,5");
    EXPECT_EQ(*t.key_custom_event1(0), "a&0&0&2");
    EXPECT_FALSE(t.key_custom_event5(0).has_value());
}

}  // namespace
