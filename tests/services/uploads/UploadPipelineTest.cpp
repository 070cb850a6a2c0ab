// The upload pipeline against a scripted collector (no socket): the wire format, merging and due rules, the reply
// handling and the disk cache with its replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/net/HttpTransport.h"
#include "engine/prefs/Prefs.h"
#include "engine/testing/FakeHttpTransport.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/runtime/InstHost.h"
#include "services/CommonParamUtils.h"
#include "services/HttpManager.h"
#include "services/HttpTool.h"
#include "services/SpUtils.h"
#include "services/StatisticsUtils.h"
#include "services/UploadCache.h"
#include "services/UploadSdk.h"
#include "state/TimeUtils.h"
#include "services/ScriptedServer.h"

namespace {

// The server callback returns the current value of `reply` for every path, so a test changes the
// collector's answer by assigning that member. `posts` and `reachability` are references into
// `server`: clearing or setting them acts on the server itself, and they must stay declared after
// it.
class Uploads : public ::testing::Test {
protected:
    Uploads() : server([this](const std::string&) { return reply; }, "http://collector") {
        StatisticsUtils::SetSink([this](std::string_view name, const engine::json::Json&) { events.emplace_back(name); });
        sdk = UploadSdk::Instance();
        sdk->init("com.example.game", "", "1.2.0", true);
    }
    // The sink writes to `events` of this fixture, so it must not outlive it.
    ~Uploads() override { StatisticsUtils::SetSink({}); }
    void Frames(int n = 3) { server.host->StepFrames(n); }
    // In these tests state 1 is a request, 3 a show and 4 a click. Only a show carries a price,
    // 12.5, and the minor id stays empty. Messages with the same state and major id are equal in
    // every field unless the scene is given.
    UploadSdk::Message Ad(int state, std::string major, std::string scene = "home") {
        UploadSdk::Message m;
        m.state = state;
        m.adScene = scene;
        m.adSource = "max";
        m.adType = "interstitial";
        m.adId = "placement-1";
        m.adMajorId = major;
        m.adMinorId = "";
        m.priority = "1";
        m.adEcpm = state == 3 ? 12.5 : 0.0;
        return m;
    }
    // Gives the listed keys without the empty pieces, which a cleared list or a doubled slash can
    // leave behind. A list that is absent counts as no keys.
    std::vector<std::string> CacheKeys() {
        std::vector<std::string> live;
        if (auto keys = CommonParamUtils::getDiskCacheKeys()) {
            for (auto& k : *keys) {
                if (!k.empty()) live.push_back(k);
            }
        }
        return live;
    }
    std::vector<std::string> PathsPosted() const { return server.Paths(); }

    std::string reply = R"({"code":"200","message":"ok","data":null})";
    ScriptedServer server;
    std::vector<ScriptedServer::Post>& posts = server.posts;
    engine::NetworkReachability& reachability = server.reachability;
    UploadSdk* sdk = nullptr;
    std::vector<std::string> events;
};

TEST_F(Uploads, a_show_batch_of_one_record_is_data_first_and_the_record_keeps_the_wire_order) {
    sdk->addMessage(Ad(3, "unit-7"));
    Frames();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts[0].path, HttpManager::URL_AD_SHOW);
    const std::string& body = posts[0].body;
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // check.
    EXPECT_EQ(body.rfind(R"({"data":[{"imei":null,"androidId":)", 0), 0u) << body;
    // Gives the position of a member's first appearance, or npos when it is missing. A missing
    // "oaid" therefore fails the comparison below, and a missing "ad_show_num" is caught by the
    // search after it.
    const auto at = [&](const char* member) { return body.find(std::string("\"") + member + "\":"); };
    EXPECT_LT(at("oaid"), at("ad_show_num"));
    EXPECT_NE(body.find(R"("ad_show_num":1,"ad_show_time":)"), std::string::npos);
    EXPECT_NE(body.find(R"(,"ad_ecpm":12.5,"ad_scene":"home","ad_source":"max","ad_type":"interstitial",)"
                        R"("major_placement_id":"unit-7","app_placement_id":"placement-1")"),
              std::string::npos)
        << body;
    // The common fields follow the closed data array, which is why "imei" appears twice: once in
    // the record and once here.
    EXPECT_NE(body.find(R"(}],"packet":"com.example.game","user_uuid":null,"imei":null,"installDate":)"),
              std::string::npos)
        << body;
    // None of the test values contains a blank, so any blank found would come from the JSON
    // writer. The wire format is compact.
    EXPECT_EQ(body.find(' '), std::string::npos);
}

TEST_F(Uploads, the_alive_body_is_the_common_fields_alone_once_per_hour_unless_forced) {
    sdk->uploadActiveEvent(false);
    // The second unforced call falls within the same hour and adds no post. The forced call
    // further down goes out in spite of that limit.
    sdk->uploadActiveEvent(false);
    Frames();
    ASSERT_EQ(PathsPosted(), std::vector<std::string>{HttpManager::URL_ALIVE});
    const std::string& body = posts[0].body;
    EXPECT_EQ(body.rfind(R"({"packet":"com.example.game","user_uuid":null,"imei":null,)", 0), 0u) << body;
    EXPECT_NE(body.find(R"("afid":"")"), std::string::npos);
    EXPECT_NE(body.find(R"("protocol_version":"1.2")"), std::string::npos);
    // The closing brace is part of the searched text, which pins this field as the last one in the
    // body.
    EXPECT_NE(body.find(R"("ad_strategy_id":"0"})"), std::string::npos) << body;
    sdk->uploadActiveEvent(true);
    Frames();
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(Uploads, five_equal_requests_merge_into_one_record_and_a_show_forces_pending_requests_out) {
    // Five equal requests are enough to send the record without any other trigger, and the count
    // in the body shows that they were merged, not sent one by one.
    for (int i = 0; i < 5; ++i) sdk->addMessage(Ad(1, "unit-1"));
    Frames();
    ASSERT_EQ(PathsPosted(), std::vector<std::string>{HttpManager::URL_AD_REQUEST});
    EXPECT_NE(posts[0].body.find(R"("ad_req_num":5,)"), std::string::npos) << posts[0].body;

    posts.clear();
    for (int i = 0; i < 4; ++i) sdk->addMessage(Ad(1, "unit-2"));
    // The four requests before it are one short of the five that went out above. The show pushes
    // them out, and its own post goes first.
    sdk->addMessage(Ad(3, "unit-3"));
    Frames();
    EXPECT_EQ(PathsPosted(), (std::vector<std::string>{HttpManager::URL_AD_SHOW, HttpManager::URL_AD_REQUEST}));

    // A show without a major id gives nothing; two clicks of other units do not merge.
    posts.clear();
    // Only the two clicks below produce posts. They differ in major id, so each goes out in a
    // record of its own.
    sdk->addMessage(Ad(3, ""));
    sdk->addMessage(Ad(4, "a"));
    sdk->addMessage(Ad(4, "b"));
    Frames();
    EXPECT_EQ(PathsPosted(), (std::vector<std::string>{HttpManager::URL_AD_CLICK, HttpManager::URL_AD_CLICK}));
}

TEST_F(Uploads, replies_other_than_200_and_802_cache_the_batch_and_a_refusal_is_reported) {
    struct Case {
        std::string reply;
        bool cached;
        bool reported;
    };
    // The code must be the JSON string "200" or "802" to count as delivered. The number 200, an
    // empty reply and text that is not JSON all keep the batch on disk, but only the readable
    // refusal with "500" is also reported as an event.
    const std::vector<Case> cases{{R"({"code":"200","message":"","data":{}})", false, false},
                                  {R"({"code":"802","message":"dup","data":null})", false, false},
                                  {R"({"code":"500","message":"busy","data":null})", true, true},
                                  {R"({"code":200,"message":"","data":null})", true, false},
                                  {"", true, false},
                                  {"not json", true, false}};
    for (const Case& c : cases) {
        // Emptying the key list and the events before each row lets the counts below speak for
        // that row alone.
        SpUtils::set(CommonParamUtils::SP_DISK_CACHE_KEYS, std::string_view(""));
        events.clear();
        reply = c.reply;
        // The reply text is part of the major id, so every row sends a click of a different unit.
        sdk->addMessage(Ad(4, "unit-" + c.reply));
        Frames();
        EXPECT_EQ(CacheKeys().size(), c.cached ? 1u : 0u) << c.reply;
        const bool reported = std::find(events.begin(), events.end(), "api_exception") != events.end();
        EXPECT_EQ(reported, c.reported) << c.reply;
    }
}

TEST_F(Uploads, without_a_network_batches_go_to_disk_and_a_replay_delivers_each_once_then_deletes_it) {
    reachability = engine::NetworkReachability::NotReachable;
    // Even numbers are shows and odd ones clicks, three of each, all with different units. Nothing
    // merges, so six batches reach the disk.
    for (int i = 0; i < 6; ++i) sdk->addMessage(Ad(i % 2 == 0 ? 3 : 4, "unit-" + std::to_string(i)));
    Frames();
    EXPECT_TRUE(posts.empty());
    const std::vector<std::string> cached = CacheKeys();
    ASSERT_EQ(cached.size(), 6u);
    // A key is the type word followed by 32 characters: 4 + 32 = 36 for "show" and 5 + 32 = 37 for
    // "click". The first letter is enough to tell the two apart here.
    for (const auto& key : cached) EXPECT_EQ(key.size(), (key[0] == 's' ? 4u : 5u) + 32u) << key;

    reachability = engine::NetworkReachability::LocalNetwork;
    sdk->uploadCache();
    sdk->uploadCache();  // a second trigger while the first replay is in flight posts nothing twice
    Frames();
    // The six cached entries leave as two posts, one for each type, shows first.
    EXPECT_EQ(PathsPosted(), (std::vector<std::string>{HttpManager::URL_AD_SHOW, HttpManager::URL_AD_CLICK}));
    EXPECT_TRUE(CacheKeys().empty());
    // The default "x" separates the two cases: an empty result means the key is stored with an
    // empty list, while a missing key would give "x".
    EXPECT_EQ(SpUtils::get(CommonParamUtils::SP_DISK_CACHE_KEYS, "x"), "");
    for (const auto& key : cached) EXPECT_FALSE(engine::Prefs::HasKey(key));
}

TEST_F(Uploads, the_replay_keeps_three_days_drops_older_unreadable_and_empty_entries_and_sends_alive_once) {
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    // Builds the stored text of one cached alive batch: the time it was cached, a single record
    // and its type.
    const auto entry = [](std::int64_t time, const std::string& packet) {
        return R"({"cacheTime":)" + std::to_string(time) + R"(,"uploadBeans":[{"packet":")" + packet +
               R"("}],"cacheKeys":[],"type":"active"})";
    };
    // The replay runs a few ms after `now`: the exact-edge entry is written relative to the replay's clock below.
    const std::string day = "active" + std::string(31, '0') + "a";
    const std::string fresh = "active" + std::string(31, '0') + "b";
    const std::string old = "active" + std::string(31, '0') + "c";
    const std::string broken = "show" + std::string(31, '0') + "d";
    const std::string empty = "click" + std::string(31, '0') + "e";
    SpUtils::set(day, std::string_view(entry(now - 86'400'000, "first")));
    SpUtils::set(fresh, std::string_view(entry(now, "second")));
    // The limit of 259,200,000 ms is three days of 86,400,000 ms. The extra minute puts this entry
    // clearly past it, whatever small time goes by before the replay.
    SpUtils::set(old, std::string_view(entry(now - 259'200'000 - 60'000, "old")));
    SpUtils::set(broken, std::string_view("{broken"));
    // The list also holds a doubled slash, which yields an empty piece, and the key in `empty`,
    // under which nothing was stored. The replay has to get past both and still clear the list.
    const std::string list = day + "/" + fresh + "/" + old + "//" + broken + "/" + empty;
    SpUtils::set(CommonParamUtils::SP_DISK_CACHE_KEYS, std::string_view(list));
    sdk->uploadCache();
    Frames();
    // Two of the entries are recent enough to send, yet only one alive post goes out, with the
    // record of the one listed first. The other is deleted unsent.
    ASSERT_EQ(PathsPosted(), std::vector<std::string>{HttpManager::URL_ALIVE});
    EXPECT_NE(posts[0].body.find(R"("packet":"first")"), std::string::npos);  // the first record alone
    EXPECT_TRUE(CacheKeys().empty());
    for (const std::string& key : {day, fresh, old, broken, empty}) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(Uploads, an_entry_exactly_three_days_old_is_still_sent_and_one_a_millisecond_older_is_deleted) {
    for (const std::int64_t age : {std::int64_t{259'200'000}, std::int64_t{259'200'001}}) {
        posts.clear();
        const std::int64_t now = TimeUtils::CurrentTimeMillis();
        const std::string key = "click" + std::string(32, '1');
        // The age has to be exact to the millisecond, so `now` is read right here and no frame is
        // stepped between this write and the replay.
        SpUtils::set(key, std::string_view(R"({"cacheTime":)" + std::to_string(now - age) +
                                           R"(,"uploadBeans":[{"ad_scene":"s"}],"cacheKeys":[],"type":"click"})"));
        SpUtils::set(CommonParamUtils::SP_DISK_CACHE_KEYS, std::string_view(key));
        // A refusal keeps the sent entry on disk, so the key check can tell it from the expired
        // one. After a success both would be gone.
        reply = R"({"code":"500","message":"no","data":null})";  // the sent one stays for the next replay
        UploadCacheTask::execute();
        Frames();
        EXPECT_EQ(posts.size(), age == 259'200'000 ? 1u : 0u) << age;
        EXPECT_EQ(engine::Prefs::HasKey(key), age == 259'200'000) << age;
    }
}

TEST_F(Uploads, the_ad_event_clock_posts_alive_only_after_more_than_59999_ms) {
    for (const std::int64_t since : {std::int64_t{59'999}, std::int64_t{60'000}}) {
        posts.clear();
        // A last upload at time 0 lies far back, so the hourly limit cannot be what holds the post
        // back. Only the start time set below decides.
        sdk->mLastUploadActiveEventTime = 0;
        sdk->mCheckUploadActiveStartTime = TimeUtils::CurrentTimeMillis() - since;
        // Called directly: a drained message would be handled a frame later, on a clock a frame further.
        sdk->uploadShowAd("home", "max", "interstitial", "placement-1", "", "", "1", 1.0);  // no record; clock read
        Frames();
        // The comparison is strict: 59,999 ms since the start is not enough, and 60,000 ms is the
        // first whole value that posts.
        EXPECT_EQ(PathsPosted(), since == 60'000 ? std::vector<std::string>{HttpManager::URL_ALIVE}
                                                 : std::vector<std::string>{})
            << since;
    }
}

TEST_F(Uploads, the_gated_alive_upload_needs_an_ab_text_and_the_active_flag) {
    // The conditions are added one at a time: this call has neither, the next has the strategy
    // text alone, and both stay silent. Only uploadActiveEventAfterActive, with the text already
    // set, leads to a post.
    sdk->uploadActiveEvent();
    CommonParamUtils::setStrategyAB("124-7/");
    sdk->uploadActiveEvent();
    Frames();
    EXPECT_TRUE(posts.empty());
    sdk->uploadActiveEventAfterActive();
    Frames();
    EXPECT_EQ(PathsPosted(), std::vector<std::string>{HttpManager::URL_ALIVE});
}

}  // namespace
