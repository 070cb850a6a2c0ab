// Online tables against a scripted server (no socket): the query body, the stored answer, a channel change, a
// refusal, the reported ids and the typed key-user rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpTransport.h"
#include "engine/testing/FakeHttpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "services/BuyUserManager.h"
#include "services/HttpTool.h"
#include "services/KeyUserManager.h"
#include "services/OnlineTable.h"
#include "services/SpUtils.h"
#include "services/StatisticsUtils.h"
#include "services/ScriptedServer.h"
#include "services/UploadSdk.h"

namespace {

// The server callback reads `reply` on each request, so a test may change the answer after
// construction. `host` and `posts` are references into `server` and must stay declared after it.
class OnlineTables : public ::testing::Test {
protected:
    OnlineTables()
        : server([this](const std::string& path) {
              // Collector uploads get a fixed success, so a test that changes `reply` changes the
              // table query alone.
              return path.find("/collector/") == 0 ? std::string(R"({"code":"200","message":""})") : reply;
          }) {
        StatisticsUtils::SetSink([this](std::string_view name, const engine::json::Json& properties) {
            if (name == "api_exception") codes.push_back(properties.value("code", std::string("?")));
        });
        // The manager is a singleton and another test sets its channel to "Facebook", so each test
        // starts by putting the channel back.
        BuyUserManager::getInstance().channel = "Organic";
        UploadSdk::Instance()->init("com.example.game", "", "1.2.0", false);
        OnlineTable::Install();
    }
    // The sink captures this fixture, so it has to be replaced before the fixture is gone.
    ~OnlineTables() override { StatisticsUtils::SetSink({}); }
    std::vector<std::string> Paths() const { return server.Paths(); }

    std::string reply = R"({"code":"200","message":"ok","data":{"key_user":{"list":[{"user_channel":"Organic",)"
                        R"("key_ipu":3}]},"plan_id":"p7","data_id":{"key_user":12}}})";
    ScriptedServer server;
    std::unique_ptr<engine::testing::HeadlessHost>& host = server.host;
    std::vector<ScriptedServer::Post>& posts = server.posts;
    std::vector<std::string> codes;
};

TEST_F(OnlineTables, a_first_start_asks_once_stores_the_answer_and_types_the_rows) {
    OnlineTable* table = OnlineTable::Instance();
    table->Init();
    // Init only starts the query. The flag turns true once the stepped frames have brought the
    // answer in.
    EXPECT_FALSE(table->isInit);
    host->StepFrames(3);
    ASSERT_EQ(Paths(), std::vector<std::string>{"/behavior/game/queryGameConfig"});
    EXPECT_EQ(posts[0].body.find(R"({"aid":)"), 0u) << posts[0].body;
    EXPECT_NE(posts[0].body.find(R"(,"pkg":"com.example.game","cv":"7","ch":"Organic","tn":[)"), std::string::npos)
        << posts[0].body;
    EXPECT_TRUE(table->isInit);
    // The whole reply text is stored as received, not just its data member, together with the
    // channel it was asked for and the plan id taken from it.
    EXPECT_EQ(SpUtils::get(OnlineTable::KEY_ONLINE_TABLE, ""), reply);
    EXPECT_EQ(SpUtils::get(OnlineTable::KEY_ONLINE_TABLE_CHANNEL, ""), "Organic");
    EXPECT_EQ(SpUtils::get(OnlineTable::KEY_TABLE_PLAN_ID, ""), "p7");
    const auto rows = table->GetTable<KeyUserResponse>();
    ASSERT_TRUE(rows && rows->key_user);
    ASSERT_EQ(rows->key_user->DataCount(), 1);
    EXPECT_EQ(rows->key_user->key_ipu(0), 3);

    // The same channel again: nothing.
    BuyUserManager::getInstance().onChannelChange();
    host->StepFrames(3);
    // The count is still the one post from the first start: a change notice with an unchanged
    // channel sends no query.
    EXPECT_EQ(posts.size(), 1u);
}

TEST_F(OnlineTables, a_channel_change_asks_again_and_forces_an_alive_upload_after_the_answer) {
    OnlineTable* table = OnlineTable::Instance();
    table->Init();
    host->StepFrames(3);
    BuyUserManager::getInstance().channel = "Facebook";
    BuyUserManager::getInstance().onChannelChange();
    // The notice clears the flag at once, before any frame runs, and the new answer sets it again.
    EXPECT_FALSE(table->isInit);
    host->StepFrames(3);
    EXPECT_TRUE(table->isInit);
    // The order matters here: the alive upload comes last, after the second query.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/behavior/game/queryGameConfig", "/behavior/game/queryGameConfig",
                                                 "/collector/game/dayAlive/v2"}));
    EXPECT_NE(posts[1].body.find(R"("ch":"Facebook")"), std::string::npos);
}

TEST_F(OnlineTables, a_refusal_is_reported_and_keeps_the_stored_answer) {
    // A stored channel other than the current "Organic" makes a wrong write visible: had the
    // refusal saved its channel, the last channel check would read "Organic".
    SpUtils::set(OnlineTable::KEY_ONLINE_TABLE_CHANNEL, std::string_view("Old"));
    reply = R"({"code":"500","message":"busy","data":null})";
    OnlineTable* table = OnlineTable::Instance();
    table->Init();
    host->StepFrames(3);
    EXPECT_EQ(codes, std::vector<std::string>{"500"});
    // The flag says that the query has ended, not that a table exists: after a refusal it is true
    // while GetTable gives nothing.
    EXPECT_TRUE(table->isInit);
    EXPECT_EQ(SpUtils::get(OnlineTable::KEY_ONLINE_TABLE, ""), "");
    EXPECT_EQ(SpUtils::get(OnlineTable::KEY_ONLINE_TABLE_CHANNEL, ""), "Old");
    EXPECT_FALSE(table->GetTable<KeyUserResponse>());
}

TEST(OnlineTableReport, data_ids_are_written_name_underscore_json_value_semicolon) {
    struct Case {
        const char* reply;
        const char* table;
    };
    // Each value is written as JSON, so the number 12 stays bare and the string a1 keeps its
    // quotes. Every pair ends with a semicolon, the last one too.
    for (const Case& c : {Case{R"({"data":{"data_id":{"key_user":12}}})", "key_user_12;"},
                          Case{R"({"data":{"data_id":{"key_user":"a1","b":2}}})", R"(key_user_"a1";b_2;)"}}) {
        const auto map = OnlineTable::ReportedProperties(c.reply);
        ASSERT_TRUE(map.find("table") != map.end()) << c.reply;
        EXPECT_EQ(std::get<std::string>(map.find("table")->second), c.table);
    }
    // Text that cannot be parsed gives an empty map and does not throw.
    EXPECT_TRUE(OnlineTable::ReportedProperties("not json").empty());
}

}  // namespace
