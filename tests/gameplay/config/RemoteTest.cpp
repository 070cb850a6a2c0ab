// The tables in use and the remote values: shared shipped rows, remote tables replacing non-empty ones only, the app
// strategy values, and re-application through the listener registration.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tables/CashTargetList.h"
#include "tables/CurveControlList.h"
#include "tables/TemplateList.h"
#include "tests/gameplay/config/ConfigFixture.h"

namespace config_test {
namespace {

// Pointer equality shows that controller and reader share one row list, so a change made to the
// rows through either is seen by both.
TEST_F(ConfigTest, without_records_the_shipped_rows_and_code_defaults_are_in_use) {
    auto ctl = Make();
    EXPECT_EQ(ctl->template_.list.get(), TemplateList::inst().list.get()) << "the reader's rows, not a copy";
    EXPECT_EQ(ctl->cash_target.list.get(), CashTargetList::inst().list.get());
    EXPECT_GT(ctl->template_.DataCount(), 0);
    EXPECT_FALSE(ctl->redeem_success);
    EXPECT_EQ(ctl->chest_gold, (std::vector<std::int32_t>{500, 50, 1000, 30, 2000, 20}));
    EXPECT_EQ(ctl->chest_cash, (std::vector<float>{0.01f, 0.03f, 0.5f}));
    EXPECT_EQ(ctl->chest_robux, (std::vector<float>{0.01f, 0.03f, 50.0f}));
    EXPECT_EQ(ctl->level_chest, (std::vector<std::int32_t>{2, 2, 3, 4, 5}));
    EXPECT_EQ(ctl->output_multiple, 1);
    EXPECT_EQ(ctl->barrier_speed_multiple, 1);
    EXPECT_EQ(ctl->getFunId(), 124);
    EXPECT_EQ(ctl->splitSymbol, ",");
}

// The record is asked for once per controller, while Make runs, so asked follows the order of
// creation: {124, 1} from the defaults, then {130, 4} from the two replaced seams.
TEST_F(ConfigTest, the_app_record_is_asked_for_the_app_function_and_user_type_and_copied) {
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    GameConfigController::Seams seams;
    seams.appStrategy = [&asked](std::int32_t funId, std::int32_t userType) {
        asked.emplace_back(funId, userType);
        return std::optional<GameConfigController::AppValues>(GameConfigController::AppValues{
            .redeem_success = true, .chest_gold = {1, 2}, .chest_cash = {0.5f}, .chest_robux = {7.0f},
            .level_chest = {3}, .output_multiple = 4, .barrier_speed_multiple = 5});
    };
    auto ctl = Make(seams);
    seams.appFunId = [] { return 130; };
    seams.userType = [] { return 4; };
    auto other = Make(seams);
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{124, 1}, {130, 4}}));
    EXPECT_TRUE(ctl->redeem_success);
    EXPECT_EQ(ctl->chest_gold, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ctl->chest_cash, (std::vector<float>{0.5f}));
    EXPECT_EQ(ctl->chest_robux, (std::vector<float>{7.0f}));
    EXPECT_EQ(ctl->level_chest, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(ctl->output_multiple, 4);
    EXPECT_EQ(ctl->barrier_speed_multiple, 5);
    EXPECT_EQ(other->getFunId(), 130);
}

// Taking a table in points the controller's list at the remote rows. The reader's list is left
// alone, so code that reads the shipped rows sees no change.
TEST_F(ConfigTest, a_remote_table_replaces_the_one_in_use_only_when_it_has_rows_and_readers_keep_theirs) {
    std::optional<GameConfigController::RemoteTables> remote;
    GameConfigController* registered = nullptr;
    GameConfigController::Seams seams;
    // The lambda reads remote when it is called, so assigning to it changes what the next onUpdate
    // gets.
    seams.remoteTables = [&remote] { return remote; };
    // This is a plain pointer to the controller that ctl owns, valid only while ctl lives.
    seams.registerListener = [&registered](GameConfigController& c) { registered = &c; };
    auto ctl = Make(seams);
    ASSERT_EQ(registered, ctl.get()) << "registered as a listener when created";

    const auto shippedCash = CashTargetList::inst().list;
    const auto shippedCurve = CurveControlList::inst().list;
    // The count is kept as a number because shippedCash is the same vector as the list checked
    // later and would change along with it.
    const std::size_t shippedCashRows = shippedCash->size();
    GameConfigController::RemoteTables tables;
    tables.cash_target = Rows<CashTarget>({CashTarget{1, 42, "Cash", 1}});
    tables.curve_control = std::make_shared<TableRows<CurveControl>>();  // present but empty: not taken
    tables.template_ = Rows<Template>({Tpl(77, 3)});
    remote = tables;
    EXPECT_EQ(ctl->cash_target.list, shippedCash) << "nothing changes before the strategy layer calls back";

    registered->onUpdate();
    EXPECT_EQ(ctl->cash_target.list, tables.cash_target);
    EXPECT_EQ(ctl->template_.list, tables.template_);
    EXPECT_EQ(ctl->curve_control.list, shippedCurve);
    // The new table has a single row, so the draw for hardness 3 can only give 77, which shows
    // that look-ups use the new rows.
    EXPECT_EQ(ctl->GetTemplateByHardness(3)->Template_ID, 77);
    EXPECT_EQ(CashTargetList::inst().list, shippedCash);
    EXPECT_EQ(CashTargetList::inst().list->size(), shippedCashRows);

    // An absent record and an empty table are treated alike: both leave the list in use as it is,
    // and neither brings the shipped rows back.
    remote.reset();
    registered->onUpdate();
    EXPECT_EQ(ctl->cash_target.list, tables.cash_target) << "a later answer without the record keeps what arrived";
}

}  // namespace
}  // namespace config_test
