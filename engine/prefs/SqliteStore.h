#pragma once
// The device's store: one SQLite file (WAL, synchronous=NORMAL) with every key cached in memory. Each write is its own
// committed transaction, so a value survives a crash of the process from the moment Set returns. Main thread only.
#include <filesystem>
#include <memory>

#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PrefCache.h"

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the store file (and its folder). A file that is not a store database is moved aside to
    // "<file>.bad-N" (N the first number free, the file kept as it was) with an error line, and a fresh store starts.
    // Null, with an error line, when no store can be opened there at all; the caller then keeps an in-memory store.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const PrefValue* Find(std::string_view key) const override { return cache_.Find(key); }
    // A write that the file refuses (disk full, I/O error) is logged; the value still reads back in this process.
    void Set(std::string_view key, PrefValue value) override;
    void Delete(std::string_view key) override;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const override {
        return cache_.KeysWithPrefix(prefix);
    }
    void DeleteAll() override;
    // Moves the write-ahead log into the main file; the values were durable before.
    void Save() override;

    const std::filesystem::path& path() const { return path_; }

    struct Connection;  // the SQLite handles; defined in the source file

private:
    SqliteStore(std::filesystem::path path, std::unique_ptr<Connection> db, PrefCache cache);

    std::filesystem::path path_;
    std::unique_ptr<Connection> db_;
    PrefCache cache_;
};

}  // namespace engine
