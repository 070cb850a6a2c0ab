// User classification for every attribution case: the stand-in answers from its own thread, the answer is applied on
// the main thread, the channel, the forced refresh, the class with the server switch off and on, and the change event.
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "services/BuyUserManager.h"
#include "services/SpUtils.h"
#include "services/StatisticsRecorder.h"
#include "services/UserType.h"

namespace {

using Text = std::optional<std::string>;

// The stored channel, the answer and the country are inputs; channel, forcedRefresh and sType are
// the expected results with either position of the switch.
struct ClassRow {
    const char* name;
    Text storedChannel;
    // When false, the options keep an absent attribution and the reported value is not used.
    bool answers;
    engine::sdk::Attribution reported;
    const char* country;  // the SIM's
    const char* channel;
    bool forcedRefresh;
    std::int64_t sType;
};

// Two pairs of rows show fine distinctions. An absent network counts as "Organic" with class 1,
// while an empty one gives an empty channel, a refresh and class 2. "cn_any_case" repeats the
// report of "robux_campaign", yet its lower-case country brings class 1 in place of 4, with the
// same channel and refresh.
const ClassRow kRows[] = {
    {"organic", {}, true, {"Organic", {}, {}, {}}, "US", "Organic", false, 1},
    {"absent_network", {}, true, {{}, {}, {}, {}}, "US", "Organic", false, 1},
    {"applovin_word", {}, true, {"Organic", "summer_applovin", {}, {}}, "US", "applovin_int", true, 2},
    {"apl_word", {}, true, {"Organic", "APL_x", {}, {}}, "US", "applovin_int", true, 2},
    {"unity_word", {}, true, {"Organic", "unity_q", {}, {}}, "US", "unity_int", true, 2},
    {"mtg_word", {}, true, {"Organic", "mtg_q", {}, {}}, "US", "mintgral_int", true, 2},
    {"ironsource_word", {}, true, {"Organic", "ironsource_q", {}, {}}, "US", "ironsource_int", true, 2},
    {"robux_campaign", {}, true, {"Organic", "robux_list_a", {}, {}}, "US", "ironsource_int", true, 4},
    {"google_fallback", {}, true, {"Organic", "spring", {}, {}}, "US", "googleadwords_int", true, 2},
    {"creative_only", {}, true, {"Organic", {}, {}, "banner7"}, "US", "googleadwords_int", true, 2},
    {"robux_channel", {}, true, {"robux_net", {}, {}, {}}, "US", "robux_net", true, 4},
    {"cn_any_case", {}, true, {"Organic", "robux_list_a", {}, {}}, "cn", "ironsource_int", true, 1},
    {"stored_channel_kept", "unity_int", true, {"applovin_int", {}, {}, {}}, "US", "unity_int", false, 2},
    {"empty_network", {}, true, {"", "", "", ""}, "US", "", true, 2},
    {"no_answer_ever", {}, false, {}, "US", "Organic", false, 1},
};

class UserClassification : public ::testing::TestWithParam<std::tuple<ClassRow, bool>> {};

TEST_P(UserClassification, FollowsTheAttributionAndTheSwitch) {
    const auto& [row, switchOn] = GetParam();
    // The answer comes half a second after the start, once the class exists.
    SdkWorldOptions options{.wrap = true, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 500};
    if (row.answers) options.attribution = row.reported;
    SdkWorld world(options);
    // Country, stored channel and server item are all set before the first frame, which starts the
    // SDK.
    world.host.bridge().simCountry = row.country;
    if (row.storedChannel) SpUtils::set("channel", *row.storedChannel);
    world.peer.SetItem(124, {{"plan_id", 1}, {"configs", {{{"user_type_switch", switchOn ? "1" : "0"}}}}});
    world.host.StepFrame();
    int changes = 0;
    UserType::onUserTypeChange += Tsrn::Action<>([&changes] { ++changes; });
    UserType& type = UserType::Instance();
    // This steps past the 500 ms answer delay.
    world.host.StepSeconds(0.6);
    for (int i = 0; i < 3; ++i) {
        if (row.answers) {
            // The answer arrives on another thread, so real time has to pass here. Each round
            // waits for at most 2000 sleeps of 1 ms, so a lost answer ends in failed expectations
            // and not in a hang.
            for (int spin = 0; spin < 2000 && world.attribution->answersGiven() == 0; ++spin) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        world.Settle();
    }
    BuyUserManager& buy = BuyUserManager::getInstance();
    EXPECT_EQ(buy.channel, row.channel);
    EXPECT_EQ(buy.isInit, row.answers || row.storedChannel.has_value());
    // One request belongs to the start, and a forced refresh adds the second.
    EXPECT_EQ(world.peer.requestCount(), row.forcedRefresh ? 2u : 1u);
    EXPECT_EQ(type.sType, row.sType);
    // With the switch off, every row expects 1. With it on, 4 stays 4 and everything else becomes
    // 2, so even the "organic" row, whose sType is 1, reports 2 and "dollar".
    const std::int64_t expected = !switchOn ? 1 : (row.sType == 4 ? 4 : 2);
    EXPECT_EQ(type.getUserType(), expected);
    EXPECT_EQ(type.getUserTypeStr(), expected == 4 ? "robux" : expected == 2 ? "dollar" : "organic");
    // The class changed once from its start (organic) when the answer moved it; a stored channel was classified
    // when the instance was made.
    EXPECT_EQ(changes, row.sType != 1 && !row.storedChannel ? 1 : 0);
    int activeResults = 0;
    for (const auto& event : StatisticsRecorder::Events()) activeResults += event.name == "active_result" ? 1 : 0;
    EXPECT_EQ(activeResults, buy.isInit ? 1 : 0);
}

// The 15 rows times two switch positions make 30 tests.
INSTANTIATE_TEST_SUITE_P(Attribution, UserClassification,
                         ::testing::Combine(::testing::ValuesIn(kRows), ::testing::Bool()),
                         [](const auto& info) {
                             // The row name becomes part of the test name, so it must be unique
                             // and hold only letters, digits and underscores, as in
                             // "organic_switch_on".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_switch_on" : "_switch_off");
                         });

}  // namespace
