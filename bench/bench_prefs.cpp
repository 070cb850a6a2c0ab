// Prefs over the SQLite store against the plainest alternatives, measured side by side in each iteration:
// reads against a std::unordered_map lookup that copies the value out (target: within 2x), writes against a bare
// prepared SQLite statement with the same pragmas, one committed statement per write (target: within 1.2x).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// Scratch directory for one benchmark. The process id in the name keeps runs going at the same
// time apart, and the constructor clears leftovers found under the same name. Declare it before
// anything that holds a file inside it: locals are destroyed in reverse order, so the folder then
// goes last.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("wk_bench_prefs_" + std::to_string(::getpid()) + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        // The error_code overload reports failure through ec rather than throwing a
        // filesystem_error, which would end the program if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// As many keys as the player state has, with names of its length (past the short-string buffer, so hashing and
// copying cost what they cost in the game).
std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 74; ++i) keys.push_back("GameData.property." + std::to_string(i));
    return keys;
}

// The same file settings and statement as the store, with nothing around it.
class BareSqlite {
public:
    explicit BareSqlite(const std::filesystem::path& path) {
        // The results of these calls are not checked one by one. The prepare at the end needs both
        // a usable connection and the prefs table, and it leaves upsert_ null when it fails, so
        // ok() covers the steps it depends on.
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        // In WAL mode NORMAL syncs at checkpoints rather than at each commit, so most writes are
        // cheap and an occasional one pays for a checkpoint.
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                     "i INTEGER, f REAL, s TEXT) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, i, f, s) VALUES(?1, ?2, ?3, ?4, ?5)", -1,
                           &upsert_, nullptr);
    }
    ~BareSqlite() {
        // The statement must be finalized first: sqlite3_close refuses to close a connection that
        // still has a prepared statement. Finalizing a null statement does nothing.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    bool ok() const { return upsert_ != nullptr; }

    // Rebinds all five parameters, because sqlite3_reset keeps the old bindings and a value from
    // an earlier row would otherwise be stored again. An integer row has kind 0, its value in i,
    // and null in f and s.
    void WriteInt(const std::string& key, std::int32_t value) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text. That holds here
        // because Step() runs before the caller's string can go away.
        sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert_, 2, 0);
        sqlite3_bind_int64(upsert_, 3, value);
        sqlite3_bind_null(upsert_, 4);
        sqlite3_bind_null(upsert_, 5);
        Step();
    }
    // A string row has kind 2 and uses only the s column. Lengths are passed explicitly, so the
    // text is not measured by searching for a terminator.
    void WriteString(const std::string& key, const std::string& value) {
        sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert_, 2, 2);
        sqlite3_bind_null(upsert_, 3);
        sqlite3_bind_null(upsert_, 4);
        sqlite3_bind_text64(upsert_, 5, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        Step();
    }

private:
    // With no BEGIN around it, each step is its own transaction, committed when the statement
    // completes. The reset makes the statement ready for the next bind, which fails on a statement
    // that is still mid-run.
    void Step() {
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

double Ns(Clock::duration d) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

// Takes totals summed over the whole run, in nanoseconds, with ops as the number of single reads
// or writes. For example, 14800 ns against 7400 ns over 74 reads gives 200 and 100 ns per read and
// a ratio of 2. A zero baseline reports a ratio of 0 instead of dividing by it.
void Report(benchmark::State& state, double ours, double base, double ops, double target, const char* oursName,
            const char* baseName) {
    state.counters[oursName] = ours / ops;
    state.counters[baseName] = base / ops;
    state.counters["ratio"] = base > 0 ? ours / base : 0;
    state.counters["target_ratio"] = target;
}

// Times a full pass over the keys for each side, so the cost of reading the clock is spread over
// all the lookups. DoNotOptimize keeps the compiler from dropping reads whose results go unused.
template <class Read, class Baseline>
void ReadAgainstMap(benchmark::State& state, Read read, Baseline baseline, const std::vector<std::string>& keys) {
    double ours = 0, base = 0, ops = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const auto& key : keys) benchmark::DoNotOptimize(read(key));
        const auto t1 = Clock::now();
        for (const auto& key : keys) benchmark::DoNotOptimize(baseline(key));
        const auto t2 = Clock::now();
        ours += Ns(t1 - t0);
        base += Ns(t2 - t1);
        ops += static_cast<double>(keys.size());
        // Manual time is given in seconds and covers only the Prefs pass, so the map pass does not
        // count towards the benchmark's own reported time.
        state.SetIterationTime(Ns(t1 - t0) * 1e-9);
    }
    Report(state, ours, base, ops, 2.0, "prefs_ns_per_read", "map_ns_per_read");
}

void BM_PrefsReadInt(benchmark::State& state) {
    BenchFolder folder("read_int");
    engine::Prefs::Use(engine::SqliteStore::Open(folder / "prefs.db"));
    const auto keys = Keys();
    std::unordered_map<std::string, std::int32_t> map;
    // Both sides are filled with the same pairs before timing starts, so the loop measures lookups
    // of stored keys rather than fallbacks to the default.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        engine::Prefs::SetInt(keys[i], static_cast<std::int32_t>(i));
        map[keys[i]] = static_cast<std::int32_t>(i);
    }
    ReadAgainstMap(
        state, [](const std::string& key) { return engine::Prefs::GetInt(key, 0); },
        [&map](const std::string& key) {
            const auto it = map.find(key);
            return it == map.end() ? std::int32_t{0} : it->second;
        },
        keys);
    // Detaches the store while the folder still exists; the folder is removed when the function
    // returns.
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_PrefsReadInt)->UseManualTime();

void BM_PrefsReadString(benchmark::State& state) {
    BenchFolder folder("read_string");
    engine::Prefs::Use(engine::SqliteStore::Open(folder / "prefs.db"));
    const auto keys = Keys();
    std::unordered_map<std::string, std::string> map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Builds a bracketed list such as "[5,1,2,3,4,5,6,7,8,9,10,11,12]". At 30 or 31 characters
        // it exceeds the usual short-string buffers, so copying it out involves an allocation on
        // the map side.
        std::string value(1, '[');
        value += std::to_string(i) + ",1,2,3,4,5,6,7,8,9,10,11,12]";
        engine::Prefs::SetString(keys[i], value);
        map[keys[i]] = value;
    }
    ReadAgainstMap(
        state, [](const std::string& key) { return engine::Prefs::GetString(key, ""); },
        [&map](const std::string& key) {
            const auto it = map.find(key);
            // The conditional yields a std::string by value, so a hit copies the stored text, just
            // as the int variant copies its number.
            return it == map.end() ? std::string() : it->second;
        },
        keys);
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_PrefsReadString)->UseManualTime();

// Runs one write per side in each iteration, both with the same key and counter. The key cycles
// through the list, so n = 75 writes key 1 again and, after the first 74 iterations, writes
// replace existing rows.
template <class Write, class Baseline>
void WriteAgainstBare(benchmark::State& state, Write write, Baseline baseline) {
    const auto keys = Keys();
    double ours = 0, base = 0, ops = 0;
    std::int32_t n = 0;
    for (auto _ : state) {
        const std::string& key = keys[static_cast<std::size_t>(n) % keys.size()];
        // Alternating which goes first keeps either from always meeting the other's checkpoint.
        const auto t0 = Clock::now();
        if (n % 2 == 0) baseline(key, n);
        const auto t1 = Clock::now();
        write(key, n);
        const auto t2 = Clock::now();
        if (n % 2 == 1) baseline(key, n);
        const auto t3 = Clock::now();
        ours += Ns(t2 - t1);
        // Only one of these two intervals holds the baseline write; the other is an empty gap
        // between clock reads. On even n the write falls in t0 to t1, on odd n in t2 to t3.
        base += Ns(t1 - t0) + Ns(t3 - t2);
        ops += 1;
        ++n;
        state.SetIterationTime(Ns(t2 - t1) * 1e-9);
    }
    Report(state, ours, base, ops, 1.2, "prefs_ns_per_write", "bare_sqlite_ns_per_write");
}

void BM_PrefsWriteInt(benchmark::State& state) {
    BenchFolder folder("write_int");
    engine::Prefs::Use(engine::SqliteStore::Open(folder / "prefs.db"));
    BareSqlite bare(folder / "bare.db");
    if (!bare.ok()) {
        // Returning before the timing loop is allowed once the benchmark is marked as skipped with
        // an error.
        state.SkipWithError("bare SQLite did not open");
        return;
    }
    WriteAgainstBare(
        state, [](const std::string& key, std::int32_t n) { engine::Prefs::SetInt(key, n); },
        [&bare](const std::string& key, std::int32_t n) { bare.WriteInt(key, n); });
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_PrefsWriteInt)->UseManualTime();

void BM_PrefsWriteString(benchmark::State& state) {
    BenchFolder folder("write_string");
    engine::Prefs::Use(engine::SqliteStore::Open(folder / "prefs.db"));
    BareSqlite bare(folder / "bare.db");
    if (!bare.ok()) {
        state.SkipWithError("bare SQLite did not open");
        return;
    }
    std::string value(60, 'v');
    WriteAgainstBare(
        state,
        [&value](const std::string& key, std::int32_t n) {
            // Changes one character per write so that the stored text keeps varying at a constant
            // length of 60. For n = 61 it sets position 1 to 'j', since 61 % 26 is 9. Only this
            // side edits the shared string; the baseline writes it as it finds it.
            value[n % value.size()] = static_cast<char>('a' + n % 26);
            engine::Prefs::SetString(key, value);
        },
        [&bare, &value](const std::string& key, std::int32_t) { bare.WriteString(key, value); });
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_PrefsWriteString)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
