/*
 * Puts a file in various states in front of SqliteStore::Open and checks the returned store, the
 * log and what is left on disk. A file with unusable contents must be renamed with a .bad-N suffix
 * while a fresh store takes its place; an empty file is used where it stands, and a folder in its
 * place gives null. Tests write the bytes themselves or go through SQLite's own API, then call
 * Open with a LogCapture listening where messages matter. Before a test returns to the main file
 * it closes the store, by reset or by leaving a scope.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"

using engine::SqliteStore;

namespace {

// A missing file and an empty one both give an empty string, so comparing with non-empty bytes
// also proves that the file exists. Binary mode keeps the bytes unchanged.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Truncates what was there. The temporary stream is destroyed at the end of the statement, so the
// bytes are written out before the next line runs.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Appends to the name itself: prefs.db with "-wal" gives prefs.db-wal, where operator/ would give
// a path inside prefs.db.
std::filesystem::path Suffixed(const std::filesystem::path& path, const std::string& suffix) {
    auto out = path;
    out += suffix;
    return out;
}

class SqliteStoreFiles : public testing::Test {
protected:
    void SetUp() override { engine::Debug::SetStderrSink(false); }
    prefs_test::TempFolder folder_;
    // Initialised from folder_, so it must stay declared after it.
    std::filesystem::path file_ = folder_ / "prefs.db";
};

TEST_F(SqliteStoreFiles, a_file_that_is_not_a_database_is_moved_aside_and_a_fresh_store_starts) {
    // Does not begin with the header string that marks an SQLite file, so the content is rejected
    // rather than the path.
    const std::string garbage(5000, 'G');
    WriteFile(file_, garbage);
    // SQLite looks for its write-ahead log under this name. The log has to move along with its
    // database, or the fresh file would start with a foreign log beside it.
    WriteFile(Suffixed(file_, "-wal"), "stale log");
    // Created just before Open, so the planting steps above add nothing to its counts.
    engine::LogCapture log;

    auto store = SqliteStore::Open(file_);

    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("is not a database"));
    EXPECT_TRUE(log.Contains("prefs.db.bad-1"));
    EXPECT_EQ(ReadFile(Suffixed(file_, ".bad-1")), garbage);
    EXPECT_EQ(ReadFile(Suffixed(file_, ".bad-1-wal")), "stale log");
    EXPECT_EQ(store->Find("anything"), nullptr);
    store->Set("Coin", 12);
    // Closes the store before the same file is opened again; the value 12 must then come from
    // disk.
    store.reset();
    store = SqliteStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*store->Find("Coin")), 12);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);  // the fresh file opens without complaint
}

// Only the first page sound: the file opens, then reading its rows fails midway. Every statement must be finalised
// so the bad file's handle really closes (a kept handle leaks and holds the moved-aside file open).
TEST_F(SqliteStoreFiles, a_file_damaged_after_its_first_page_is_moved_aside_and_left_closed) {
    {
        auto store = SqliteStore::Open(file_);
        ASSERT_NE(store, nullptr);
        // 200 values of 200 bytes make at least 40000 bytes, well past the 8192 asserted below, so
        // plenty of rows lie beyond the first page. The letter cycles through the alphabet: i = 27
        // gives 'b'.
        for (int i = 0; i < 200; ++i) store->Set("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    std::string bytes = ReadFile(file_);
    ASSERT_GT(bytes.size(), 8192u);
    // A fixed seed gives the same damage on each run.
    std::mt19937 random(7);
    // Bytes 0 to 4095 stay as they were, which keeps the file recognisable as a database.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(random());
    WriteFile(file_, bytes);
    engine::LogCapture log;

    auto store = SqliteStore::Open(file_);

    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(std::filesystem::exists(Suffixed(file_, ".bad-1")));
    // Nothing is salvaged from the damaged file: the new store starts empty.
    EXPECT_EQ(store->Find("key1"), nullptr);
    std::size_t openAside = 0;
    // On Linux each entry here is a link from an open descriptor to its file, and it shows the new
    // name after a rename, hence the search for the .bad-1 name. The prefix test also catches
    // companions such as .bad-1-wal. A descriptor can vanish during the walk, so read_symlink
    // reports through ec instead of throwing.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const auto target = std::filesystem::read_symlink(fd.path(), ec);
        if (!ec && target.filename().string().starts_with("prefs.db.bad-1")) ++openAside;
    }
    EXPECT_EQ(openAside, 0u);
}

TEST_F(SqliteStoreFiles, a_second_bad_file_does_not_overwrite_the_first) {
    WriteFile(file_, "first bad file, long enough to have a header of sorts.........................");
    // The returned store is a temporary that closes at the end of this statement, before the file
    // is overwritten below.
    ASSERT_NE(SqliteStore::Open(file_), nullptr);
    WriteFile(file_, "second bad file, also long enough to have a header of sorts...................");
    // .bad-1 is taken by now, so the number has to go up to 2.
    ASSERT_NE(SqliteStore::Open(file_), nullptr);
    EXPECT_EQ(ReadFile(Suffixed(file_, ".bad-1")).substr(0, 5), "first");
    EXPECT_EQ(ReadFile(Suffixed(file_, ".bad-2")).substr(0, 6), "second");
}

// The file is a valid database whose prefs table has a single column, name, so the rejection comes
// from the table's layout and not from the file format.
TEST_F(SqliteStoreFiles, a_database_of_another_shape_is_kept_aside_too) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    engine::LogCapture log;
    auto store = SqliteStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(std::filesystem::exists(Suffixed(file_, ".bad-1")));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

// SQLite treats a zero-length file as a new database, so there is nothing to keep aside and no
// error to log.
TEST_F(SqliteStoreFiles, an_empty_file_is_a_fresh_store_and_is_not_moved) {
    WriteFile(file_, "");
    engine::LogCapture log;
    ASSERT_NE(SqliteStore::Open(file_), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    EXPECT_FALSE(std::filesystem::exists(Suffixed(file_, ".bad-1")));
}

// The obstacle is the path and not bad contents, so Open must give up with null and leave the
// folder under its own name.
TEST_F(SqliteStoreFiles, a_path_that_cannot_hold_a_file_gives_no_store_and_moves_nothing) {
    std::filesystem::create_directories(file_);  // a folder where the file should be
    engine::LogCapture log;
    EXPECT_EQ(SqliteStore::Open(file_), nullptr);
    EXPECT_TRUE(log.Contains("cannot open the store file"));
    EXPECT_TRUE(std::filesystem::is_directory(file_));
    EXPECT_FALSE(std::filesystem::exists(Suffixed(file_, ".bad-1")));
}

TEST_F(SqliteStoreFiles, missing_folders_are_created) {
    const auto nested = folder_ / "a" / "b" / "prefs.db";
    auto store = SqliteStore::Open(nested);
    ASSERT_NE(store, nullptr);
    store->Set("k", std::string("v"));
    EXPECT_TRUE(std::filesystem::exists(nested));
}

// Another program (or an older build) may read the file: the values sit in plain columns.
TEST_F(SqliteStoreFiles, values_are_stored_in_readable_columns) {
    {
        auto store = SqliteStore::Open(file_);
        ASSERT_NE(store, nullptr);
        store->Set("Coin", 250);
        store->Set("HpTime", 1800.5f);
        store->Set("getUserType", std::string("dollar"));
    }
    // The block above has closed the store, so this separate connection reads what was left in the
    // file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, i, f, s FROM prefs ORDER BY key", -1, &s, nullptr),
              SQLITE_OK);
    // Each row becomes text of the form "key kind field=value;". The value columns f and s are
    // added only if they hold a value of their type, so a stray value in an unused one would show
    // up in the result.
    std::string rows;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // Appended piecewise: "literal" + string trips a false warning of GCC 12 at -O3.
        rows.append(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))).append(" ");
        rows.append(std::to_string(sqlite3_column_int(s, 1)));
        if (sqlite3_column_type(s, 3) == SQLITE_FLOAT) {
            rows.append(" f=").append(std::to_string(sqlite3_column_double(s, 3)));
        }
        if (sqlite3_column_type(s, 4) == SQLITE_TEXT) {
            rows.append(" s=").append(reinterpret_cast<const char*>(sqlite3_column_text(s, 4)));
        }
        // An int row is known by its kind 0, not by the column's type.
        if (sqlite3_column_int(s, 1) == 0) rows.append(" i=").append(std::to_string(sqlite3_column_int(s, 2)));
        rows.append(";");
    }
    // sqlite3_close refuses to close a connection that still has unfinalised statements.
    sqlite3_finalize(s);
    sqlite3_close(db);
    // The default text order compares bytes, so the capitals C and H come before the lower-case g.
    // 1800.5 is exact in binary, and to_string prints six decimals.
    EXPECT_EQ(rows, "Coin 0 i=250;HpTime 1 f=1800.500000;getUserType 2 s=dollar;");
}

}  // namespace
