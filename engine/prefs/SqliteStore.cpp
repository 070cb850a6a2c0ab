#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {
namespace {

constexpr int kKindInt = 0, kKindFloat = 1, kKindString = 2;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, i INTEGER, f REAL, s TEXT) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, kind, i, f, s) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, i, s FROM prefs";

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Finalize(); }
    void Finalize() {
        sqlite3_finalize(handle);
        handle = nullptr;
    }
};

// The connection handle; closed last, after every statement (close refuses while one is alive and keeps the file).
struct Database {
    sqlite3* handle = nullptr;
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(handle); }
};

// Errors, once the file is open, that say it is not a store we can read (not a database, damaged, or tables of
// another shape); anything else (locked, read-only, I/O, no room) leaves the file alone.
bool MeansBadFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than as empty text.
const char* TextOf(std::string_view text) { return text.data() ? text.data() : ""; }

std::string Quoted(const std::filesystem::path& path) {
    std::string out(1, '"');  // appended piecewise: "literal" + string trips a false warning of GCC 12 at -O3
    out += path.string();
    out += '"';
    return out;
}

}  // namespace

// Members are destroyed in reverse order: every statement (the load's select included) is finalised before the
// database closes, on every path out of an open.
struct SqliteStore::Connection {
    Database database;
    Statement upsert, remove, removeAll, selectAll;

    sqlite3* db() const { return database.handle; }
    std::string Message() const { return db() ? sqlite3_errmsg(db()) : "out of memory"; }
};

namespace {

struct Opened {
    std::unique_ptr<SqliteStore::Connection> connection;
    PrefCache cache;
    bool badFile = false;
    std::string message;
};

Opened Fail(Opened opened, int code, bool fileIsOpen = true) {
    opened.badFile = fileIsOpen && MeansBadFile(code);
    opened.message = opened.connection->Message();
    opened.connection.reset();
    return opened;
}

Opened TryOpen(const std::filesystem::path& path) {
    Opened opened;
    opened.connection = std::make_unique<SqliteStore::Connection>();
    auto& c = *opened.connection;
    int rc = sqlite3_open_v2(path.c_str(), &c.database.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(std::move(opened), rc, false);
    sqlite3_extended_result_codes(c.db(), 1);
    sqlite3_busy_timeout(c.db(), 2000);
    // journal_mode is the first statement that reads the file, so a file that is not a database shows here.
    rc = sqlite3_exec(c.db(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(c.db(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(c.db(), kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(std::move(opened), rc);

    Statement& select = c.selectAll;
    for (auto [sql, statement] : {std::pair{kUpsert, &c.upsert.handle}, std::pair{kDelete, &c.remove.handle},
                                  std::pair{kDeleteAll, &c.removeAll.handle}, std::pair{kSelectAll, &select.handle}}) {
        rc = sqlite3_prepare_v2(c.db(), sql, -1, statement, nullptr);
        if (rc != SQLITE_OK) return Fail(std::move(opened), rc);
    }
    while ((rc = sqlite3_step(select.handle)) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(select.handle, 0));
        const std::string_view keyText(key ? key : "",
                                       static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 0)));
        switch (sqlite3_column_int(select.handle, 1)) {
            case kKindInt:
                opened.cache.Set(keyText, static_cast<std::int32_t>(sqlite3_column_int64(select.handle, 2)));
                break;
            case kKindFloat:
                opened.cache.Set(keyText, std::bit_cast<float>(
                                              static_cast<std::uint32_t>(sqlite3_column_int64(select.handle, 2))));
                break;
            case kKindString: {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(select.handle, 3));
                opened.cache.Set(keyText, PrefValue(std::in_place_type<std::string>, text ? text : "",
                                                    static_cast<std::size_t>(sqlite3_column_bytes(select.handle, 3))));
                break;
            }
            default:
                break;  // a kind this build does not know stays in the file untouched
        }
    }
    if (rc != SQLITE_DONE) return Fail(std::move(opened), rc);
    select.Finalize();  // needed only for the load
    return opened;
}

// "<file>.bad-N" with the first N that names no file yet, so an earlier bad file is never overwritten.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = path;
        candidate += ".bad-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec) && !ec) return candidate;
        if (n > 10000) return {};
    }
}

bool MoveAside(const std::filesystem::path& path, std::filesystem::path& moved) {
    moved = AsideName(path);
    std::error_code ec;
    if (moved.empty()) return false;
    std::filesystem::rename(path, moved, ec);
    if (ec) return false;
    // A leftover log of the bad file must not be replayed into the fresh one; it travels with its file.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = path, to = moved;
        from += suffix;
        to += suffix;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    return true;
}

// A non-empty file without the database header. Checked before SQLite opens it, because SQLite would reset the
// file's write-ahead log on the way, and the bad file is kept exactly as it was.
bool LacksDatabaseHeader(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec) return false;
    static constexpr char kHeader[16] = "SQLite format 3";  // with its terminating zero
    char header[16] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(header, sizeof header);
    return in.gcount() != sizeof header || std::memcmp(header, kHeader, sizeof header) != 0;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    Opened opened;
    if (LacksDatabaseHeader(path)) {
        opened.badFile = true;
        opened.message = "no database header";
    } else {
        opened = TryOpen(path);
    }
    if (!opened.connection && opened.badFile) {
        std::filesystem::path moved;
        if (!MoveAside(path, moved)) {
            Debug::LogError("Prefs: the store file " + Quoted(path) + " cannot be read (" + opened.message +
                            ") and could not be moved aside; the store is kept in memory only");
            return nullptr;
        }
        Debug::LogError("Prefs: the store file " + Quoted(path) + " is not a database (" + opened.message +
                        "); moved it to " + Quoted(moved) + " and started a fresh store");
        opened = TryOpen(path);
    }
    if (!opened.connection) {
        Debug::LogError("Prefs: cannot open the store file " + Quoted(path) + ": " + opened.message);
        return nullptr;
    }
    return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(opened.connection), std::move(opened.cache)));
}

SqliteStore::SqliteStore(std::filesystem::path path, std::unique_ptr<Connection> db, PrefCache cache)
    : path_(std::move(path)), db_(std::move(db)), cache_(std::move(cache)) {}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Set(std::string_view key, PrefValue value) {
    sqlite3_stmt* s = db_->upsert.handle;
    sqlite3_bind_text64(s, 1, TextOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(s, 3, *i);
        sqlite3_bind_null(s, 4);
        sqlite3_bind_null(s, 5);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // The bits are the value (REAL would lose -0 and NaN); the REAL column is for people reading the file.
        sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));
        sqlite3_bind_double(s, 4, *f);
        sqlite3_bind_null(s, 5);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_null(s, 3);
        sqlite3_bind_null(s, 4);
        sqlite3_bind_text64(s, 5, TextOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
        Debug::LogError("Prefs: could not write the key \"" + std::string(key) + "\": " + db_->Message());
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    cache_.Set(key, std::move(value));
}

void SqliteStore::Delete(std::string_view key) {
    if (!cache_.Find(key)) return;
    sqlite3_stmt* s = db_->remove.handle;
    sqlite3_bind_text64(s, 1, TextOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(s) != SQLITE_DONE) {
        Debug::LogError("Prefs: could not delete the key \"" + std::string(key) + "\": " + db_->Message());
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    cache_.Delete(key);
}

void SqliteStore::DeleteAll() {
    sqlite3_stmt* s = db_->removeAll.handle;
    if (sqlite3_step(s) != SQLITE_DONE) {
        Debug::LogError("Prefs: could not delete all keys: " + db_->Message());
    }
    sqlite3_reset(s);
    cache_.Clear();
}

void SqliteStore::Save() {
    sqlite3_wal_checkpoint_v2(db_->db(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace engine
