// The first forced strategy request of a fresh install, against the local server, in clear and wrapped: the raw
// target, the query in order, the headers in order on the block sent, and the reply taking effect.
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "services/CommonParamUtils.h"
#include "services/StrategyManager.h"

namespace {

// Order counts here: the pairs are joined and compared as one text against the raw target, and
// compared again as a vector after parsing, so a moved pair fails the test even when the set of
// names is the same.
const std::vector<std::pair<std::string, std::string>> kExpectedQuery = {
    {"bid", "com.example.game"}, {"a", "0"}, {"stgid", "124,132,125"},
    {"stgkey", "A1C9E0D7F35B2846C0E9A7D15F3B8264"}, {"vsc", "7"}, {"country", "US"}, {"channel", "Organic"},
    {"b", "1"}, {"insd", "1"}, {"c", "2"}, {"uid", "android-1"}, {"d", "0"}, {"e", "1"},
};

// Nothing is percent-encoded: the first pair gives "bid=com.example.game" and the next appends
// "&a=0". The commas of "stgid" are therefore expected to travel as they are.
std::string Joined(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text;
    for (const auto& [name, value] : pairs) text += (text.empty() ? "" : "&") + name + "=" + value;
    return text;
}

class FirstStrategyRequest : public ::testing::TestWithParam<bool> {};

TEST_P(FirstStrategyRequest, CarriesTheQueryAndHeadersInOrderAndTakesEffect) {
    const bool wrap = GetParam();
    SdkWorld world({.wrap = wrap, .host = {}, .attribution = std::nullopt, .attributionDelayMs = 0});
    // The item has to be in place before the frame below sends the request. Its plan_id of 41
    // comes back in the "124-41/" check at the end.
    world.peer.SetItem(124, {{"group_id", 3}, {"plan_id", 41}, {"configs", {{{"user_type_switch", "1"}}}}});
    world.host.StepFrame();  // the SDK host starts: set-up and the first forced request
    world.Settle();
    const auto requests = world.peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    const peer::PeerRequest& request = requests[0];
    const std::string target = world.peer.url() + "/getConfigUrl";
    const std::string query = Joined(kExpectedQuery);
    if (wrap) {
        // With a start position of 0, rfind can match only at index 0, so this is a prefix test.
        ASSERT_EQ(request.rawTarget.rfind("/prx/?a=", 0), 0u) << request.rawTarget;
        // Query decoders commonly read a raw plus sign as a space, which would damage Base64 text.
        EXPECT_EQ(request.rawTarget.find('+'), std::string::npos);
        EXPECT_EQ(request.plainTarget, "destination=" + target + "&" + query);
    } else {
        EXPECT_EQ(request.rawTarget, "/getConfigUrl?" + query);
    }
    EXPECT_EQ(peer::ParseQuery(request.destination.substr(request.destination.find('?') + 1)), kExpectedQuery);

    // The header block as it went on the wire, in order.
    std::shared_ptr<engine::HttpOperation> op = HttpUtil::Instance()->mRequest;
    ASSERT_NE(op, nullptr);
    const std::string& sent = op->result.sentHeaders;
    std::vector<std::string> names;
    // The walk starts at the line break that ends the request line, so that line is not taken for
    // a header. An empty line ends the block; if no further break is found, the rest is one last
    // line and the loop stops.
    for (std::size_t at = sent.find("\r\n"); at != std::string::npos && at + 2 < sent.size();) {
        const std::size_t end = sent.find("\r\n", at + 2);
        const std::string line = sent.substr(at + 2, end - at - 2);
        if (line.empty()) break;
        names.push_back(line.substr(0, line.find(':')));
        at = end;
    }
    std::vector<std::string> expected = {"Host", "p", "accept", "Charset", "User-Agent"};
    // "p" is the second entry and is expected only on wrapped requests.
    if (!wrap) expected.erase(expected.begin() + 1);
    EXPECT_EQ(names, expected) << sent;
    EXPECT_NE(sent.find("\r\naccept: */*\r\nCharset: UTF-8\r\nUser-Agent: Dalvik/2.1.0"), std::string::npos) << sent;
    if (wrap) {
        EXPECT_NE(sent.find("\r\np: " + world.peer.key() + "\r\n"), std::string::npos);
    }

    StrategyManager* strategies = StrategyManager::Instance();
    EXPECT_TRUE(strategies->isStrategyGetOnce);
    EXPECT_EQ(CommonParamUtils::getStrategyAB(), "124-41/");
    EXPECT_NE(strategies->get(124).find("\"zc\":\"US\""), std::string::npos);
}

// The generator names the runs, giving test names that end in "/clear" and "/wrapped".
INSTANTIATE_TEST_SUITE_P(Wrapping, FirstStrategyRequest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "wrapped" : "clear"; });

}  // namespace
