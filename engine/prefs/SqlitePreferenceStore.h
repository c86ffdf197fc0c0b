#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/prefs/MemoryPreferenceStore.h"

struct sqlite3_stmt;

namespace engine {

// Thrown when no usable preferences file can be had at a path, not even a fresh one.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Preferences in one SQLite file (WAL), one row a key. Every mutation is its own commit before it
// returns; reads are answered from a copy in memory that only changes once the file has.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the file, and holds a lock on its folder ("instance.lock") until closed. One
    // that is corrupt or not ours is moved aside to "<name>.corrupt-<timestamp>" (logged as an error)
    // and replaced by an empty one, so a damaged file costs the saved values but never the start.
    // Throws PreferenceStoreError when the file cannot be opened or created at all (missing or
    // unwritable directory, a write-protected file, I/O errors) or another store, in this process or
    // another, holds the folder. A write waits a moment for another connection's lock before failing.
    // Of a run of failed writes only the first is logged, and then the first that succeeds again.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& path);
    ~SqlitePreferenceStore() override;

    std::optional<PreferenceValue> Get(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    bool Set(std::string_view key, PreferenceValue value) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;

    const std::filesystem::path& Path() const { return path_; }

private:
    class Connection;
    class FolderLock;
    SqlitePreferenceStore(std::filesystem::path path, std::unique_ptr<FolderLock> lock,
                          std::unique_ptr<Connection> connection, MemoryPreferenceStore cache);
    bool Run(sqlite3_stmt* statement, int bindResult, std::string_view action, std::string_view key);

    std::filesystem::path path_;
    // Declared before the connection, so the folder is released only once the file is closed.
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Connection> connection_;
    MemoryPreferenceStore cache_;
    int failedWrites_ = 0;
};

}  // namespace engine
