// The libcurl transport against a local cpp-httplib server: exact headers, bodies, limits, failures, two requests in
// flight. Nothing here leaves 127.0.0.1.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/CurlHttpTransport.h"
#include "engine/testing/FakeHttpTransport.h"

namespace {

using engine::CurlHttpTransport;
using engine::HttpFailure;
using engine::HttpMethod;
using engine::HttpOperation;
using engine::HttpRequest;

// Runs an HTTP server on its own thread for the life of one test. The constructor returns once the
// server is running, so a test can send at once. Tests declare it before the transport, so the
// transport is destroyed first.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes the request target as it arrived, query included and undecoded, so a test can
            // see whether the client rewrote the URL.
            res.set_content(req.target, "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.status = 302;
            res.set_header("Location", "/echo");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 5 << 20 is 5,242,880 bytes, a size the transport is expected to refuse as too large.
            res.set_content(std::string(5u << 20, 'x'), "text/plain");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Must stay well above the 150 ms time-out used against this route, or the reply would
            // arrive in time.
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            res.set_content("late", "text/plain");
        });
        // Binding happens before the thread starts, so port_ is already set when the server begins
        // to listen and when url() is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // Stopping makes the listen call return; without it the join would wait forever, and a
        // thread destroyed unjoined terminates the process.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Polls until every request completed (wall-clock bounded).
void PollUntilDone(CurlHttpTransport& transport) {
    // On expiry the loop just returns, leaving requests unfinished; the caller's checks on the
    // results then show it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (transport.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        transport.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The default time-out of 60 s is longer than the 10 s polling bound, so a test that wants a
// time-out has to pass a shorter one.
HttpRequest Get(std::string url, std::chrono::milliseconds timeout = std::chrono::milliseconds(60000)) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeout = timeout;
    request.connectTimeout = std::chrono::milliseconds(500);
    return request;
}

engine::testing::FakeHttpTransport::Reply Answer(int status, std::string body, int afterPolls) {
    engine::testing::FakeHttpTransport::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.afterPolls = afterPolls;
    return reply;
}

// The returned operation is the same object that was handed to Start, so the caller reads the
// outcome from it after polling.
std::shared_ptr<HttpOperation> Send(CurlHttpTransport& transport, HttpRequest request) {
    auto op = std::make_shared<HttpOperation>();
    transport.Start(std::move(request), op);
    return op;
}

TEST(CurlHttpTransport, SendsExactlyTheGivenHeadersInOrder) {
    LocalServer server;
    CurlHttpTransport transport;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = server.url("/echo");
    request.headers = {{"p", "key"}, {"accept", "*/*"}, {"Charset", "UTF-8"}, {"Content-Type", "application/json"}};
    // These 8 bytes hold plus, slash and equals signs, which form encoding would change; the
    // length is checked again below as Content-Length.
    request.body = "c=a+b/c=";
    auto op = Send(transport, request);
    PollUntilDone(transport);
    ASSERT_TRUE(op->isDone());
    ASSERT_TRUE(op->result.replied()) << op->result.error;
    EXPECT_EQ(op->result.status, 200);
    EXPECT_EQ(op->result.body, "c=a+b/c=");
    const std::string& sent = op->result.sentHeaders;
    // The line breaks on both sides make each search match a whole header line, not part of a
    // longer name or value.
    const auto p = sent.find("\r\np: key\r\n");
    const auto accept = sent.find("\r\naccept: */*\r\n");
    const auto charset = sent.find("\r\nCharset: UTF-8\r\n");
    const auto type = sent.find("\r\nContent-Type: application/json\r\n");
    ASSERT_NE(p, std::string::npos) << sent;
    EXPECT_LT(p, accept);
    EXPECT_LT(accept, charset);
    EXPECT_LT(charset, type);
    // libcurl can add Expect, Accept and a form Content-Type of its own to a POST. The search is
    // case-sensitive, so "Accept:" finds only an added header and not the lower-case "accept:"
    // given above.
    EXPECT_EQ(sent.find("Expect:"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("Accept:"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("x-www-form-urlencoded"), std::string::npos) << sent;
    EXPECT_NE(sent.find("Content-Length: 8"), std::string::npos) << sent;
}

TEST(CurlHttpTransport, KeepsTheRawTargetAndDoesNotFollowRedirects) {
    LocalServer server;
    CurlHttpTransport transport;
    // The escaped plus, the bare slash, the equals sign and the comma must all come back
    // unchanged; decoding or re-encoding would alter the echoed text.
    auto echo = Send(transport, Get(server.url("/echo?a=x%2By/z=&b=1,2")));
    auto moved = Send(transport, Get(server.url("/moved")));
    auto missing = Send(transport, Get(server.url("/missing")));
    PollUntilDone(transport);
    EXPECT_EQ(echo->result.body, "/echo?a=x%2By/z=&b=1,2");
    ASSERT_TRUE(moved->result.replied());
    // An error or redirect status still counts as a reply; replied() is about whether the exchange
    // worked, not about the status code.
    EXPECT_EQ(moved->result.status, 302);
    ASSERT_TRUE(missing->result.replied());
    EXPECT_EQ(missing->result.status, 404);
    EXPECT_EQ(missing->result.body, "nope");
}

TEST(CurlHttpTransport, FailuresCarryTheirKind) {
    LocalServer server;
    CurlHttpTransport transport;
    HttpRequest big = Get(server.url("/big"));
    HttpRequest slow = Get(server.url("/slow"), std::chrono::milliseconds(150));
    // Port 1 on loopback: nothing listens there.
    auto refused = Send(transport, Get("http://127.0.0.1:1/x"));
    auto tooLarge = Send(transport, big);
    // The 150 ms limit runs out while the handler is still in its 600 ms sleep.
    auto timedOut = Send(transport, slow);
    PollUntilDone(transport);
    EXPECT_EQ(refused->result.failure, HttpFailure::Refused);
    // Status 0 means that no HTTP response was received.
    EXPECT_EQ(refused->result.status, 0);
    EXPECT_FALSE(refused->result.error.empty());
    EXPECT_EQ(tooLarge->result.failure, HttpFailure::TooLarge);
    // An oversized reply leaves no partial body behind.
    EXPECT_TRUE(tooLarge->result.body.empty());
    EXPECT_EQ(timedOut->result.failure, HttpFailure::TimedOut);
}

TEST(CurlHttpTransport, TwoRequestsInFlightEachGetTheirOwnReply) {
    LocalServer server;
    CurlHttpTransport transport;
    auto first = Send(transport, Get(server.url("/echo?n=1")));
    auto second = Send(transport, Get(server.url("/echo?n=2")));
    // Both requests count as in flight from Start on, before the first Poll.
    EXPECT_EQ(transport.InFlight(), 2u);
    PollUntilDone(transport);
    EXPECT_EQ(first->result.body, "/echo?n=1");
    EXPECT_EQ(second->result.body, "/echo?n=2");
}

TEST(FakeHttpTransport, RepliesAfterTheGivenPollsAndRecords) {
    engine::testing::FakeHttpTransport fake;
    fake.Route("http://s/a", Answer(200, "short", 1));
    fake.Route("http://s/a/b", Answer(500, "long", 2));
    auto a = std::make_shared<HttpOperation>();
    auto b = std::make_shared<HttpOperation>();
    auto none = std::make_shared<HttpOperation>();
    fake.Start(Get("http://s/a?x"), a);
    fake.Start(Get("http://s/a/b"), b);
    fake.Start(Get("http://t/"), none);
    EXPECT_FALSE(a->isDone());
    fake.Poll();
    EXPECT_TRUE(a->isDone());
    EXPECT_FALSE(b->isDone());
    EXPECT_EQ(a->result.body, "short");
    // A URL without a route ends as refused, and has done so by the first poll.
    EXPECT_EQ(none->result.failure, HttpFailure::Refused);
    fake.Poll();
    EXPECT_EQ(b->result.status, 500);
    // The unrouted request is recorded too, and requests() keeps the order of the Start calls.
    ASSERT_EQ(fake.requests().size(), 3u);
    EXPECT_EQ(fake.requests()[1].url, "http://s/a/b");
}

}  // namespace
