// Redeem orders: the stored list, the queue drop, the 60-second tick and the home-page status, across restarts.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ChildProcess.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Text.h"
#include "framework/random/Num.h"
#include "gameplay/GameConfigController.h"
#include "state/GameData.h"
#include "state/Global.h"
#include "state/OrderMange.h"
#include "state/ShowOrderTime.h"

namespace {

using engine::DateTime;
using engine::Prefs;

DateTime At(int year, int month, int day, int hour, int minute, int second) {
    return *DateTime::Create(year, month, day, hour, minute, second);
}

// --- one drop of a queue position ---

struct DropCase {
    std::int32_t from;
    std::int32_t low, high;  // every result lies here and both ends are seen
};

class FushWaiteNumberTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(FushWaiteNumberTest, drops_band_after_band) {
    const DropCase& c = GetParam();
    std::set<std::int32_t> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Tsrn::Num::Seed(seed);
        const std::int32_t next = Global::FushWaiteNumber(c.from);
        ASSERT_GE(next, c.low) << c.from;
        ASSERT_LE(next, c.high) << c.from;
        seen.insert(next);
    }
    EXPECT_TRUE(seen.count(c.low) && seen.count(c.high)) << c.from;
}

INSTANTIATE_TEST_SUITE_P(Bands, FushWaiteNumberTest,
                         ::testing::Values(DropCase{9500, 9490, 9492}, DropCase{9005, 8986, 8990},
                                           DropCase{9000, 8981, 8985}, DropCase{8999, 8990, 8992},
                                           DropCase{2000, 1995, 1998}, DropCase{1999, 1997, 1998},
                                           DropCase{1000, 997, 998}, DropCase{999, 998, 998}, DropCase{10, 9, 9},
                                           DropCase{9, 9, 9}, DropCase{-5, -5, -5}, DropCase{INT_MIN, INT_MIN, INT_MIN},
                                           DropCase{INT_MAX, INT_MAX - 10, INT_MAX - 8}));

// --- the store ---

class OrdersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetStderrSink(false);
        Tsrn::Num::Seed(7);
        GameData::SetgetUserType("dollar");
        GameConfigController::DefaultSeams().tips = [this](std::int32_t, const std::string& text, std::int32_t,
                                                           std::int32_t, float, const std::optional<std::string>&) {
            tips.push_back(text);
        };
    }
    void TearDown() override { Prefs::Use(nullptr); }

    static OrderBean Order(std::int32_t stall, std::int32_t state, std::int32_t wait) {
        OrderBean order;
        order.Icon = "Assets/Resources/Images/Redeem/cash_" + std::to_string(stall) + ".png";
        order.Stall = stall;
        order.State = state;
        order.Level = 7;
        order.WaiteNumber = wait;
        return order;
    }

    engine::testing::HeadlessHost host;
    std::vector<std::string> tips;
};

TEST_F(OrdersTest, the_stored_text_is_the_compact_array_with_local_times) {
    OrderMange& store = OrderMange::GetInstance();
    store.tmp();
    store.saveData();
    EXPECT_EQ(Prefs::GetString("OrderData"), "[]");
    store.AddData(Order(5, 0, 8000));
    EXPECT_EQ(Prefs::GetString("OrderData"),
              R"([{"Icon":"Assets/Resources/Images/Redeem/cash_5.png","Stall":5,"State":0,)"
              R"("SaveTime":"01/01/0001 00:00:00","Level":7,"WaiteNumber":8000}])");
    OrderBean noIcon = Order(10, 0, 9999);
    noIcon.Icon.reset();
    store.AddData(noIcon);
    store.UpdateData(1, At(2026, 12, 20, 4, 50, 33), 1, 9999);
    EXPECT_EQ(Prefs::GetString("OrderData"),
              R"([{"Icon":"Assets/Resources/Images/Redeem/cash_5.png","Stall":5,"State":0,)"
              R"("SaveTime":"01/01/0001 00:00:00","Level":7,"WaiteNumber":8000},)"
              R"({"Icon":null,"Stall":10,"State":1,"SaveTime":"12/20/2026 04:50:33","Level":7,"WaiteNumber":9999}])");
    EXPECT_FALSE(Prefs::HasKey("GameCurrencyOrderData"));

    // A reload gives the same orders back.
    const std::vector<OrderBean> before = *OrderMange::orderBeanList;
    OrderMange::orderBeanList.reset();
    store.tmp();
    EXPECT_EQ(*OrderMange::orderBeanList, before);
}

TEST_F(OrdersTest, each_user_type_has_its_key_and_a_switch_writes_none_under_the_other) {
    GameData::SetgetUserType("robux");
    OrderMange& store = OrderMange::GetInstance();
    store.AddData(Order(100, 0, 8000));  // loads the absent list first
    EXPECT_TRUE(Prefs::HasKey("GameCurrencyOrderData"));
    EXPECT_FALSE(Prefs::HasKey("OrderData"));

    GameData::SetgetUserType("dollar");  // the debug view's switch, no reload in between
    store.UpdateData(0, 2, 7000);
    EXPECT_FALSE(Prefs::HasKey("OrderData"));
    store.tmp();
    EXPECT_TRUE(OrderMange::orderBeanList->empty());
    store.AddData(Order(1, 0, 8000));
    EXPECT_NE(Prefs::GetString("GameCurrencyOrderData").find("\"WaiteNumber\":7000"), std::string::npos);

    GameData::SetgetUserType("organic");
    store.tmp();
    EXPECT_EQ(OrderMange::orderBeanList->size(), 1u) << "organic leaves the list as it was";
}

TEST_F(OrdersTest, an_index_outside_the_list_is_refused) {
    OrderMange& store = OrderMange::GetInstance();
    store.AddData(Order(5, 0, 8000));
    const std::string text = Prefs::GetString("OrderData");
    engine::LogCapture log;
    store.UpdateData(1, 2, 1);
    store.UpdateData(-1, DateTime::Now(), 2, 1);
    EXPECT_EQ(Prefs::GetString("OrderData"), text);
    EXPECT_EQ(log.CountContaining("no order at index"), 2u);
}

struct StoredOrdersCase {
    const char* name;
    const char* text;
    std::size_t orders;   // read back
    bool keptAside;       // copied to "OrderData.bad"
};

class StoredOrdersTest : public OrdersTest, public ::testing::WithParamInterface<StoredOrdersCase> {};

TEST_P(StoredOrdersTest, bad_stored_orders_lose_nothing) {
    const StoredOrdersCase& c = GetParam();
    Prefs::SetString("OrderData", c.text);
    OrderMange::GetInstance().tmp();
    ASSERT_TRUE(OrderMange::orderBeanList.has_value());
    EXPECT_EQ(OrderMange::orderBeanList->size(), c.orders);
    EXPECT_EQ(Prefs::GetString("OrderData"), c.text) << "reading rewrites nothing";
    EXPECT_EQ(Prefs::HasKey("OrderData.bad"), c.keptAside);
    if (c.keptAside) {
        EXPECT_EQ(Prefs::GetString("OrderData.bad"), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredOrdersTest,
    ::testing::Values(StoredOrdersCase{"garbage", "garbage", 0, true}, StoredOrdersCase{"object", "{}", 0, true},
                      StoredOrdersCase{"non_object", R"([3,{"Stall":5,"State":2,"WaiteNumber":9}])", 1, true},
                      StoredOrdersCase{"tomorrow", R"([{"Stall":5,"State":1,"SaveTime":"tomorrow"}])", 1, false},
                      StoredOrdersCase{"state_7", R"([{"Stall":5,"State":7}])", 1, false},
                      StoredOrdersCase{"negative_wait", R"([{"State":2,"WaiteNumber":-5}])", 1, false},
                      StoredOrdersCase{"int_max_wait", R"([{"State":2,"WaiteNumber":2147483647}])", 1, false},
                      StoredOrdersCase{"empty", "", 0, false}, StoredOrdersCase{"empty_array", "[]", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the tick ---

class QueueTickTest : public OrdersTest {
protected:
    void SetUp() override {
        OrdersTest::SetUp();
        host.SetFrameSeconds(0.25);
        engine::GameObject* object = engine::GameObject::Create("Global");
        global = object->AddComponent<Global>();
        Global::exchangeFlushOrderText = [this] { ++rowRefreshes; };
    }
    void TearDown() override {
        Global::exchangeFlushOrderText = nullptr;
        OrdersTest::TearDown();
    }
    Global* global = nullptr;
    int rowRefreshes = 0;
};

TEST_F(QueueTickTest, queued_orders_drop_every_60_seconds_with_a_tip_each) {
    OrderMange& store = OrderMange::GetInstance();
    store.AddData(Order(5, 2, 9500));
    store.AddData(Order(10, 1, 9500));
    store.AddData(Order(20, 2, 10));
    host.StepFrames(239);  // 59.75 s
    EXPECT_EQ((*OrderMange::orderBeanList)[0].WaiteNumber, 9500);
    EXPECT_EQ(rowRefreshes, 0);
    host.StepFrame();  // 60 s
    EXPECT_EQ(Global::Instance(), global);
    const auto& orders = *OrderMange::orderBeanList;
    EXPECT_GE(orders[0].WaiteNumber, 9490);
    EXPECT_LE(orders[0].WaiteNumber, 9492);
    EXPECT_EQ(orders[1].WaiteNumber, 9500) << "state 1 waits";
    EXPECT_EQ(orders[2].WaiteNumber, 9);
    EXPECT_EQ(GameData::JumpNumber(), 1) << "the last drop";
    EXPECT_EQ(tips.size(), 2u);
    EXPECT_EQ(rowRefreshes, 1);
    EXPECT_EQ(global->WaitTime, 0.0f);
    EXPECT_NE(Prefs::GetString("OrderData").find("\"WaiteNumber\":9}]"), std::string::npos);
}

TEST_F(QueueTickTest, a_lock_holds_the_tick_until_the_first_frame_after_it) {
    OrderMange::GetInstance().AddData(Order(5, 2, 5000));
    global->Lock = true;
    host.StepFrames(400);
    EXPECT_EQ((*OrderMange::orderBeanList)[0].WaiteNumber, 5000);
    EXPECT_GE(global->WaitTime, 100.0f);
    global->Lock = false;
    host.StepFrame();
    EXPECT_LT((*OrderMange::orderBeanList)[0].WaiteNumber, 5000);
    EXPECT_EQ(global->WaitTime, 0.0f);
}

TEST_F(QueueTickTest, without_queued_orders_the_rows_still_refresh_and_without_orders_only_the_count_restarts) {
    host.StepFrames(240);
    EXPECT_EQ(rowRefreshes, 0);
    EXPECT_EQ(global->WaitTime, 0.0f);
    OrderMange::GetInstance().AddData(Order(5, 0, 9000));
    host.StepFrames(240);
    EXPECT_EQ(rowRefreshes, 1);
    EXPECT_TRUE(tips.empty());
}

TEST_F(QueueTickTest, organic_players_have_no_orders_to_tick) {
    GameData::SetgetUserType("organic");
    OrderMange::GetInstance().tmp();
    host.StepFrames(241);
    EXPECT_FALSE(OrderMange::orderBeanList.has_value());
    EXPECT_EQ(rowRefreshes, 0);
    EXPECT_LT(global->WaitTime, 1.0f);
}

// --- the home-page status ---

class OrderStatusTest : public OrdersTest {
protected:
    // "Canvas/Homepage/ButtonBlank" with the status and its two texts, as the scene builds it.
    ShowOrderTime* BuildStatus() {
        auto* canvas = engine::GameObject::Create("Canvas");
        auto* home = engine::GameObject::Create("Homepage");
        home->transform()->SetParent(canvas->transform());
        auto* blank = engine::GameObject::Create("ButtonBlank");
        blank->transform()->SetParent(home->transform());
        auto* label = engine::GameObject::Create("Text");
        label->transform()->SetParent(blank->transform());
        auto* value = engine::GameObject::Create("countDwon");
        value->transform()->SetParent(blank->transform());
        labelText = label->AddComponent<engine::Text>();
        valueText = value->AddComponent<engine::Text>();
        auto* status = blank->AddComponent<ShowOrderTime>();
        status->Text = labelText;
        status->countDwon = valueText;
        return status;
    }
    engine::Text* labelText = nullptr;
    engine::Text* valueText = nullptr;
};

TEST_F(OrderStatusTest, shows_the_first_order_by_its_state) {
    OrderMange& store = OrderMange::GetInstance();
    store.AddData(Order(5, 0, 8000));
    ShowOrderTime* status = BuildStatus();
    host.StepFrame();
    EXPECT_EQ(ShowOrderTime::Getinstance(), status);
    EXPECT_FALSE(labelText->gameObject()->activeSelf());
    EXPECT_FALSE(valueText->gameObject()->activeSelf());

    store.UpdateData(0, DateTime::Now(), 1, 8000);
    status->ShowOrder();
    EXPECT_TRUE(valueText->gameObject()->activeSelf());
    EXPECT_EQ(valueText->text, "6d 23h 59m");

    store.UpdateData(0, DateTime::Now().AddSeconds(-604799), 1, 8000);
    status->UpdateRateUsButtonText();
    EXPECT_EQ(valueText->text, "0d 0h 0m");

    store.UpdateData(0, 2, 8123);
    status->UpdateRateUsButtonText();
    EXPECT_EQ(labelText->text, "Redeem request");
    EXPECT_EQ(valueText->text, "8123 ahead of you");
}

TEST_F(OrderStatusTest, a_reload_shows_the_stored_status) {
    OrderMange::GetInstance().AddData(Order(5, 2, 4321));
    OrderMange::orderBeanList.reset();
    BuildStatus();  // loads the list when created
    host.StepFrame();
    EXPECT_TRUE(valueText->gameObject()->activeSelf());
    EXPECT_EQ(valueText->text, "4321 ahead of you");
}

// --- across a restart ---

constexpr const char* kStoreVariable = "WK_ORDERS_RESTART_STORE";
constexpr const char* kWaitVariable = "WK_ORDERS_RESTART_WAIT";

std::filesystem::path FreshDir(const char* name) {
    const auto dir = std::filesystem::path(WK_BINARY_DIR) / "tmp" / (std::string(name) + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(OrdersRestart, a_second_life_has_the_same_orders_and_ticks_on) {
    engine::Debug::SetStderrSink(false);
    const auto store = FreshDir("orders-restart-") / "prefs.db";
    Prefs::Use(engine::SqliteStore::Open(store));
    std::string expectedText;
    std::int32_t wait = 0;
    {
        engine::testing::HeadlessHost host({.frameSeconds = 0.25, .seed = 1, .freshStore = false});
        GameData::SetgetUserType("dollar");
        OrderMange& orders = OrderMange::GetInstance();
        OrderBean first;
        first.Stall = 5;
        first.WaiteNumber = 9500;
        orders.AddData(first);
        OrderBean second = first;
        second.Stall = 10;
        orders.AddData(second);
        orders.UpdateData(0, At(2026, 12, 20, 4, 50, 33), 2, 9500);
        engine::GameObject::Create("Global")->AddComponent<Global>();
        host.StepFrames(240);
        wait = (*OrderMange::orderBeanList)[0].WaiteNumber;
        EXPECT_LT(wait, 9500);
        expectedText = Prefs::GetString("OrderData");
    }
    Prefs::Use(nullptr);
    EXPECT_EQ(test_common::RunThisBinaryOn("OrdersRestart.SecondLife",
                                           {{kStoreVariable, store.string()}, {kWaitVariable, std::to_string(wait)}}),
              0);
    Prefs::Use(engine::SqliteStore::Open(store));
    EXPECT_EQ(Prefs::GetInt("orders.secondLife"), 1) << "the second life did not run its checks";
    Prefs::Use(nullptr);
    std::filesystem::remove_all(store.parent_path());
}

TEST(OrdersRestart, SecondLife) {
    const char* path = std::getenv(kStoreVariable);
    if (path == nullptr) GTEST_SKIP() << "run by a_second_life_has_the_same_orders_and_ticks_on";
    Prefs::Use(engine::SqliteStore::Open(path));
    {
        engine::testing::HeadlessHost host({.frameSeconds = 0.25, .seed = 1, .freshStore = false});
        OrderMange::GetInstance().tmp();
        const auto& orders = *OrderMange::orderBeanList;
        EXPECT_EQ(orders.size(), 2u);
        EXPECT_EQ(orders[0].State, 2);
        EXPECT_EQ(orders[0].SaveTime, At(2026, 12, 20, 4, 50, 33));
        EXPECT_EQ(orders[0].WaiteNumber, std::atoi(std::getenv(kWaitVariable)));
        EXPECT_EQ(orders[1].Stall, 10);
        EXPECT_EQ(orders[1].State, 0);
        EXPECT_EQ(orders[1].WaiteNumber, 9500);
        engine::GameObject::Create("Global")->AddComponent<Global>();
        host.StepFrames(240);
        EXPECT_LT((*OrderMange::orderBeanList)[0].WaiteNumber, std::atoi(std::getenv(kWaitVariable)));
        EXPECT_EQ(OrderMange::orderBeanList->size(), 2u);
        Prefs::SetInt("orders.secondLife", ::testing::Test::HasFailure() ? 0 : 1);
    }
    Prefs::Use(nullptr);
    if (::testing::Test::HasFailure()) std::exit(1);
}

constexpr const char* kKillVariable = "WK_ORDERS_KILL_STORE";

TEST(OrdersRestart, an_order_survives_a_kill_right_after_it_was_added) {
    engine::Debug::SetStderrSink(false);
    const auto store = FreshDir("orders-kill-") / "prefs.db";
    EXPECT_EQ(test_common::RunThisBinaryOn("OrdersRestart.KilledLife", {{kKillVariable, store.string()}}), -1)
        << "the child ends by SIGKILL";
    Prefs::Use(engine::SqliteStore::Open(store));
    GameData::SetgetUserType("dollar");
    OrderMange::GetInstance().tmp();
    ASSERT_EQ(OrderMange::orderBeanList->size(), 1u);
    EXPECT_EQ((*OrderMange::orderBeanList)[0].Stall, 42);
    Prefs::Use(nullptr);
    std::filesystem::remove_all(store.parent_path());
}

TEST(OrdersRestart, KilledLife) {
    const char* path = std::getenv(kKillVariable);
    if (path == nullptr) GTEST_SKIP() << "run by an_order_survives_a_kill_right_after_it_was_added";
    Prefs::Use(engine::SqliteStore::Open(path));
    GameData::SetgetUserType("dollar");
    OrderBean order;
    order.Stall = 42;
    OrderMange::GetInstance().AddData(order);
    raise(SIGKILL);
}

}  // namespace
