#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "TempFolder.h"
#include "engine/log/Debug.h"
#include "engine/prefs/SqliteStore.h"

using engine::SqliteStore;

namespace {

constexpr std::int64_t kKeys = 37;

// Self-describing values: iteration j of key j % kKeys. Lengths vary up to a few pages, so a torn write shows.
std::string Payload(std::int64_t j) {
    const std::string tag = std::to_string(j);
    return tag + ":" + std::string(static_cast<std::size_t>((j * 7919) % 6000), static_cast<char>('a' + j % 26)) +
           ":" + tag;
}

std::string Key(char kind, std::int64_t j) {
    std::string key(1, kind);
    key += std::to_string(j % kKeys);  // appended: "x" + string trips a false warning of GCC 12 at -O3
    return key;
}

// The child: writes three keys per iteration and reports the iteration on the pipe once all three are written.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, std::int64_t first, int reportFd) {
    auto store = SqliteStore::Open(file);
    if (!store) _exit(3);
    for (std::int64_t j = first;; ++j) {
        store->Set(Key('s', j), Payload(j));
        store->Set(Key('n', j), static_cast<std::int32_t>(j));
        store->Set(Key('f', j), static_cast<float>(j) * 0.5f);
        if (::write(reportFd, &j, sizeof j) != sizeof j) _exit(4);
    }
}

enum class Until { Deadline, FirstReport, Closed };

// Reads the child's reports until the deadline, the first report, or the pipe's end.
void Drain(int fd, std::chrono::steady_clock::time_point deadline, Until until, std::int64_t& last,
           std::map<std::int64_t, std::int64_t>& lastPerKey, std::int64_t& count) {
    const bool untilClosed = until == Until::Closed;
    for (;;) {
        int timeout = -1;
        if (!untilClosed) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return;
            timeout = static_cast<int>(left.count());
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeout) <= 0) {
            if (untilClosed) return;
            continue;
        }
        std::int64_t j = 0;
        const ssize_t n = ::read(fd, &j, sizeof j);
        if (n <= 0) return;
        ASSERT_EQ(n, static_cast<ssize_t>(sizeof j));  // writes of 8 bytes to a pipe are never split
        last = j;
        lastPerKey[j % kKeys] = j;
        ++count;
        if (until == Until::FirstReport) return;
    }
}

// Checks one key kind after reopening: the value is whole, belongs to the key, is not older than the last write
// the child reported, and not newer than the one write that may have been in flight.
template <class Decode>
void CheckKind(const SqliteStore& store, char kind, std::int64_t last,
               const std::map<std::int64_t, std::int64_t>& lastPerKey, Decode decode) {
    for (std::int64_t k = 0; k < kKeys; ++k) {
        const std::string key = Key(kind, k);
        const engine::PrefValue* value = store.Find(key);
        const auto reported = lastPerKey.find(k);
        if (!value) {
            EXPECT_EQ(reported, lastPerKey.end()) << key << " lost after a reported write";
            continue;
        }
        std::int64_t j = -1;
        ASSERT_TRUE(decode(*value, j)) << key << " holds a torn or foreign value";
        EXPECT_EQ(j % kKeys, k) << key;
        EXPECT_LE(j, last + 1) << key << " holds a value never written";
        if (reported != lastPerKey.end()) {
            EXPECT_GE(j, reported->second) << key << " lost its last reported write";
        }
    }
}

TEST(SqliteStoreCrash, every_reported_write_survives_sigkill_and_nothing_is_torn) {
    engine::Debug::SetStderrSink(false);
    prefs_test::TempFolder folder;
    const auto file = folder / "prefs.db";
    std::random_device entropy;
    const unsigned seed = entropy();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    std::int64_t last = -1;
    std::map<std::int64_t, std::int64_t> lastPerKey;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const std::int64_t first = last + 2;  // past the write that may have been in flight when the last child died
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(file, first, fds[1]);
        }
        ::close(fds[1]);
        std::int64_t count = 0;
        // Wait for the first report, then kill at a random moment of the next 5 to 150 ms.
        Drain(fds[0], std::chrono::steady_clock::now() + std::chrono::seconds(20), Until::FirstReport, last,
              lastPerKey, count);
        ASSERT_GT(count, 0) << "the child never reported";
        Drain(fds[0],
              std::chrono::steady_clock::now() +
                  std::chrono::microseconds(std::uniform_int_distribution<int>(5000, 150000)(random)),
              Until::Deadline, last, lastPerKey, count);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        Drain(fds[0], {}, Until::Closed, last, lastPerKey, count);
        ::close(fds[0]);

        engine::LogCapture log;
        auto store = SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
        CheckKind(*store, 's', last, lastPerKey, [](const engine::PrefValue& v, std::int64_t& j) {
            const auto* s = std::get_if<std::string>(&v);
            if (!s) return false;
            j = std::stoll(s->substr(0, s->find(':')));
            return *s == Payload(j);
        });
        CheckKind(*store, 'n', last, lastPerKey, [](const engine::PrefValue& v, std::int64_t& j) {
            const auto* i = std::get_if<std::int32_t>(&v);
            if (i) j = *i;
            return i != nullptr;
        });
        CheckKind(*store, 'f', last, lastPerKey, [](const engine::PrefValue& v, std::int64_t& j) {
            const auto* f = std::get_if<float>(&v);
            if (!f) return false;
            j = static_cast<std::int64_t>(*f * 2.0f);
            return static_cast<float>(j) * 0.5f == *f;
        });
    }
}

}  // namespace
