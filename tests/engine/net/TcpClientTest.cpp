/*
 * Checks TcpClient against a scripted server on loopback and, in the last test, against an
 * installed fake transport. Each test connects, reads or closes, then checks the status together
 * with the bytes, since a read that ends in a close or a time-out still returns what arrived
 * before. The installed transport is shared by all clients, so the last test puts it back at its
 * end.
 */
#include "engine/net/TcpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/net/PosixTcpTransport.h"
#include "engine/testing/FakeTcpTransport.h"
#include "peer/LocalTcpServer.h"

namespace {

using namespace std::chrono_literals;
using engine::TcpClient;
using engine::TcpSettings;
using engine::TcpStatus;
using peer::LocalTcpServer;

// Connect time-out first, then read time-out, short enough to keep the tests with a silent peer
// quick.
TcpSettings Short() { return TcpSettings{500ms, 300ms}; }

TEST(TcpClient, reads_every_chunk_until_the_peer_closes) {
    // The peer sends each chunk with its delay; the final false makes it close afterwards, where
    // true would keep the connection open and silent.
    LocalTcpServer server("127.0.0.1", 0, {{{"first ", 0ms}, {"second ", 30ms}, {"third", 30ms}}, false});
    ASSERT_TRUE(server.ok());
    TcpClient client(TcpSettings{1000ms, 2000ms});
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port())) << client.error();
    const engine::TcpReadResult read = client.ReadUpTo(1024);
    EXPECT_EQ(read.status, TcpStatus::Closed);
    EXPECT_EQ(read.bytes, "first second third");
}

TEST(TcpClient, stops_at_the_byte_limit) {
    // 3000 bytes are on offer and the peer stays open, so the read ends with Ok because 1024 bytes
    // were reached, not through a close or a time-out.
    LocalTcpServer server("127.0.0.1", 0, {{{std::string(3000, 'x'), 0ms}}, true});
    ASSERT_TRUE(server.ok());
    TcpClient client(Short());
    ASSERT_TRUE(client.Connect("localhost", server.port())) << client.error();
    const engine::TcpReadResult read = client.ReadUpTo(1024);
    EXPECT_EQ(read.status, TcpStatus::Ok);
    EXPECT_EQ(read.bytes.size(), 1024u);
}

TEST(TcpClient, a_silent_peer_times_out_with_what_came_before) {
    LocalTcpServer server("127.0.0.1", 0, {{{"partial", 0ms}}, true});
    ASSERT_TRUE(server.ok());
    TcpClient client(Short());
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port())) << client.error();
    const auto start = std::chrono::steady_clock::now();
    const engine::TcpReadResult read = client.ReadUpTo(1024);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(read.status, TcpStatus::TimedOut);
    EXPECT_EQ(read.bytes, "partial");
    // The time-out bounds the whole read, not each receive.
    EXPECT_LT(waited, 3s);
    // A time-out does not end the connection: the next read times out again instead of reporting
    // Failed.
    EXPECT_EQ(client.Read(16).status, TcpStatus::TimedOut);
}

TEST(TcpClient, refused_unknown_and_invalid_targets_fail_with_a_reason) {
    struct Case {
        const char* host;
        int port;
    };
    const int closedPort = peer::UnusedLoopbackPort();
    // In turn: a port with no listener, a name under .invalid, which is reserved never to resolve,
    // an empty host, and ports below and above the valid range of 1 to 65535.
    for (const Case& c : {Case{"127.0.0.1", closedPort}, Case{"no-such-host.invalid", 13}, Case{"", 13},
                          Case{"127.0.0.1", 0}, Case{"127.0.0.1", 70000}}) {
        TcpClient client(Short());
        EXPECT_FALSE(client.Connect(c.host, c.port)) << c.host << ":" << c.port;
        EXPECT_FALSE(client.error().empty()) << c.host << ":" << c.port;
        EXPECT_FALSE(client.Connected());
        EXPECT_EQ(client.Read(8).status, TcpStatus::Failed);
    }
}

TEST(TcpClient, close_ends_the_connection_and_reads_fail_after_it) {
    LocalTcpServer server("127.0.0.1", 0, {{{"hello", 0ms}}, true});
    ASSERT_TRUE(server.ok());
    TcpClient client(Short());
    ASSERT_TRUE(client.Connect("127.0.0.1", server.port()));
    client.Close();
    // Closing twice is allowed; the second call changes nothing.
    client.Close();
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(client.ReadUpTo(8).status, TcpStatus::Failed);
}

// The fake is what the installed transport gives every client, with the client's time-outs.
TEST(TcpClient, uses_the_installed_transport_with_its_time_outs) {
    auto fake = std::make_shared<engine::testing::FakeTcpTransport>();
    engine::testing::FakeTcpTransport::Peer peer;
    // The empty chunk must not be taken for the end of the stream: the read goes on to "cd" and
    // returns "abcd".
    peer.chunks = {"ab", "", "cd"};
    peer.end = engine::testing::FakeTcpTransport::Peer::End::Silent;
    fake->Route("time.example", 13, peer);
    engine::SetTcpTransport(fake);

    TcpClient client(TcpSettings{700ms, 400ms});
    ASSERT_TRUE(client.Connect("time.example", 13));
    const engine::TcpReadResult read = client.ReadUpTo(1024);
    EXPECT_EQ(read.status, TcpStatus::TimedOut);
    EXPECT_EQ(read.bytes, "abcd");
    client.Close();
    // No route exists for this host, so the connection fails, yet it is still recorded as the
    // second attempt.
    EXPECT_FALSE(client.Connect("other.example", 13));

    const auto attempts = fake->Attempts();
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].connectTimeout, 700ms);
    EXPECT_TRUE(attempts[0].connected);
    EXPECT_TRUE(attempts[0].closed);
    ASSERT_FALSE(attempts[0].readTimeouts.empty());
    // At most, not exactly, 400 ms: the limit covers the whole read, so a single receive may be
    // given only what is left of it.
    EXPECT_LE(attempts[0].readTimeouts.front(), 400ms);
    EXPECT_FALSE(attempts[1].connected);
    engine::SetTcpTransport(nullptr);
}

}  // namespace
