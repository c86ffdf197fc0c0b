#include "engine/prefs/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The type column's codes live in files: never renumber them.
enum class StoredType : int { Int = 1, Float = 2, Long = 3, String = 4 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Long enough to ride out another connection's commit or checkpoint, short enough not to freeze a frame
// for long when the file stays locked.
constexpr int kBusyTimeoutMilliseconds = 500;

// Why opening failed, and whether the file's content is to blame (and so may be replaced).
struct OpenFailure {
    std::string reason;
    bool fileIsBad;
};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
    int result = std::visit(
        [statement](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, int>) {
                return sqlite3_bind_int(statement, 3, typed);
            } else if constexpr (std::is_same_v<T, float>) {
                return sqlite3_bind_double(statement, 3, typed);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return sqlite3_bind_int64(statement, 3, typed);
            } else {
                return BindText(statement, 3, typed);
            }
        },
        value);
    // In the order of PreferenceValue's alternatives.
    static constexpr StoredType kTypes[] = {StoredType::Int, StoredType::Float, StoredType::Long,
                                            StoredType::String};
    static_assert(std::size(kTypes) == std::variant_size_v<PreferenceValue>);
    return result != SQLITE_OK ? result
                               : sqlite3_bind_int(statement, 2, static_cast<int>(kTypes[value.index()]));
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw PreferenceStoreError("Could not move unusable preferences file " + from.string() + " to " +
                                   to.string() + ": " + error.message());
    }
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    return path += suffix;
}

// Moves the file and its journal companions aside together: a stale WAL left next to a fresh file
// would be replayed into it.
fs::path MoveAside(const fs::path& path) {
    const std::string stamp = ".corrupt-" + Timestamp();
    fs::path aside = WithSuffix(path, stamp);
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n) {
        aside = WithSuffix(path, stamp + "-" + std::to_string(n));
    }
    Rename(path, aside);
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(WithSuffix(path, companion), error)) {
            Rename(WithSuffix(path, companion), WithSuffix(aside, companion));
        }
    }
    return aside;
}

}  // namespace

// An advisory lock on the folder of the file, held while the store is open: two games writing one file
// would each overwrite the other from its own copy in memory.
class SqlitePreferenceStore::FolderLock {
public:
    // Throws OpenFailure when the folder has no usable lock file or another store holds it.
    explicit FolderLock(const fs::path& folder) {
        const fs::path lockFile = folder / "instance.lock";
        // Read-only suffices for flock, and leaves a lock file of another owner usable.
        fd_ = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            throw OpenFailure{
                "could not open the lock file " + lockFile.string() + ": " + std::strerror(errno), false};
        }
        if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(fd_);
            throw OpenFailure{
                error == EWOULDBLOCK
                    ? "the data folder " + folder.string() +
                          " is in use by another running game; close that one first"
                    : "could not lock the data folder " + folder.string() + ": " + std::strerror(error),
                false};
        }
    }
    ~FolderLock() { close(fd_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

class SqlitePreferenceStore::Connection {
public:
    explicit Connection(const fs::path& path) {
        sqlite3* db = nullptr;
        int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(db);
        if (result != SQLITE_OK) {
            Fail(result, false);
        }
        // A write-protected file opens for reading only, and then no save would ever be kept.
        if (sqlite3_db_readonly(db, "main") == 1) {
            throw OpenFailure{"the file is read-only (write-protected), so nothing could be saved", false};
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
        // Checked before anything is written, so that a file found unusable is moved aside as it was.
        CheckIntegrity();
        CheckColumns();
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec(kCreateTable);
        // Our statements failing to compile means a table of the same name that is not ours.
        upsert_ = Prepare(kUpsert, true);
        delete_ = Prepare("DELETE FROM prefs WHERE key = ?1", true);
        deleteAll_ = Prepare("DELETE FROM prefs", true);
    }

    void Load(MemoryPreferenceStore& into) {
        auto rows = Prepare("SELECT key, type, value FROM prefs", true);
        sqlite3_stmt* row = rows.get();
        int result;
        while ((result = sqlite3_step(row)) == SQLITE_ROW) {
            std::string_view key = ColumnText(row, 0);
            switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
                case StoredType::Int:
                    into.Set(key, sqlite3_column_int(row, 2));
                    break;
                case StoredType::Float:
                    into.Set(key, static_cast<float>(sqlite3_column_double(row, 2)));
                    break;
                case StoredType::Long:
                    into.Set(key, static_cast<std::int64_t>(sqlite3_column_int64(row, 2)));
                    break;
                case StoredType::String:
                    into.Set(key, std::string(ColumnText(row, 2)));
                    break;
                default:
                    Log::Warning("Preferences: ignoring key '" + std::string(key) + "' of unknown type " +
                                 std::to_string(sqlite3_column_int(row, 1)));
            }
        }
        if (result != SQLITE_DONE) {
            Fail(result, false);
        }
    }

    sqlite3* Database() const { return db_.get(); }
    sqlite3_stmt* Upsert() const { return upsert_.get(); }
    sqlite3_stmt* Delete() const { return delete_.get(); }
    sqlite3_stmt* DeleteAll() const { return deleteAll_.get(); }

private:
    [[noreturn]] void Fail(int result, bool schemaMismatch) {
        int primary = result & 0xff;
        bool fileIsBad = schemaMismatch || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
        throw OpenFailure{db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(result), fileIsBad};
    }

    void Exec(const char* sql) {
        int result = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            Fail(result, false);
        }
    }

    StatementPtr Prepare(const char* sql, bool schemaDependent) {
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        StatementPtr owned(statement);
        if (result != SQLITE_OK) {
            Fail(result, schemaDependent && (result & 0xff) == SQLITE_ERROR);
        }
        return owned;
    }

    void CheckIntegrity() {
        auto check = Prepare("PRAGMA integrity_check(1)", false);
        int result = sqlite3_step(check.get());
        if (result != SQLITE_ROW) {
            Fail(result, false);
        }
        if (std::string_view verdict = ColumnText(check.get(), 0); verdict != "ok") {
            std::string reason = "integrity check failed: " + std::string(verdict);
            std::replace(reason.begin(), reason.end(), '\n', ' ');
            throw OpenFailure{std::move(reason), true};
        }
    }

    void CheckColumns() {
        auto columns = Prepare("SELECT name FROM pragma_table_info('prefs')", false);
        std::vector<std::string> names;
        int result;
        while ((result = sqlite3_step(columns.get())) == SQLITE_ROW) {
            names.emplace_back(ColumnText(columns.get(), 0));
        }
        if (result != SQLITE_DONE) {
            Fail(result, false);
        }
        if (!names.empty() && names != std::vector<std::string>{"key", "type", "value"}) {
            throw OpenFailure{"its prefs table has columns other than key, type, value", true};
        }
    }

    // Declared first so that it is closed after the statements are finalized.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    StatementPtr upsert_;
    StatementPtr delete_;
    StatementPtr deleteAll_;
};

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& path) {
    // Taken before the file is looked at, let alone moved aside.
    std::unique_ptr<FolderLock> lock;
    try {
        lock = std::make_unique<FolderLock>(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    } catch (const OpenFailure& failure) {
        throw PreferenceStoreError("Could not open preferences file " + path.string() + ": " +
                                   failure.reason);
    }
    // Everything that may fail comes before the store takes the lock, which the retry still needs.
    auto attempt = [&path, &lock] {
        auto connection = std::make_unique<Connection>(path);
        MemoryPreferenceStore cache;
        connection->Load(cache);
        return std::unique_ptr<SqlitePreferenceStore>(
            new SqlitePreferenceStore(path, std::move(lock), std::move(connection), std::move(cache)));
    };
    try {
        return attempt();
    } catch (const OpenFailure& failure) {
        if (!failure.fileIsBad) {
            throw PreferenceStoreError("Could not open preferences file " + path.string() + ": " +
                                       failure.reason);
        }
        fs::path aside = MoveAside(path);
        Log::Error("Preferences file " + path.string() + " is unusable (" + failure.reason +
                   "); moved it to " + aside.string() + " and starting with empty preferences");
    }
    try {
        return attempt();
    } catch (const OpenFailure& failure) {
        throw PreferenceStoreError("Could not create a fresh preferences file " + path.string() + ": " +
                                   failure.reason);
    }
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, std::unique_ptr<FolderLock> lock,
                                             std::unique_ptr<Connection> connection,
                                             MemoryPreferenceStore cache)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      connection_(std::move(connection)),
      cache_(std::move(cache)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::optional<PreferenceValue> SqlitePreferenceStore::Get(std::string_view key) const {
    return cache_.Get(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

bool SqlitePreferenceStore::Set(std::string_view key, PreferenceValue value) {
    sqlite3_stmt* upsert = connection_->Upsert();
    int result = BindText(upsert, 1, key);
    if (result == SQLITE_OK) {
        result = BindValue(upsert, value);
    }
    if (!Run(upsert, result, "store", key)) {
        return false;
    }
    cache_.Set(key, std::move(value));
    return true;
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* remove = connection_->Delete();
    if (!Run(remove, BindText(remove, 1, key), "delete", key)) {
        return false;
    }
    return cache_.DeleteKey(key);
}

bool SqlitePreferenceStore::DeleteAll() {
    if (!Run(connection_->DeleteAll(), SQLITE_OK, "delete", "all keys")) {
        return false;
    }
    return cache_.DeleteAll();
}

// A statement that fails in autocommit mode is rolled back whole, so on failure the file, and with
// it the cache, still holds the previous value.
bool SqlitePreferenceStore::Run(sqlite3_stmt* statement, int bindResult, std::string_view action,
                                std::string_view key) {
    int result = bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
    std::string error = bindResult != SQLITE_OK ? sqlite3_errstr(bindResult)
                        : result != SQLITE_DONE ? sqlite3_errmsg(connection_->Database())
                                                : "";
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A full disk fails every write: the first failure is logged, and the recovery, not each one.
    if (result != SQLITE_DONE) {
        if (failedWrites_++ == 0) {
            Log::Error("Preferences: could not " + std::string(action) + " '" + std::string(key) + "' in " +
                       path_.string() + ": " + error +
                       "; the stored value is unchanged, and further failures are not logged until a write "
                       "succeeds");
        }
        return false;
    }
    if (failedWrites_ > 0) {
        Log::Info("Preferences: writes work again after " + std::to_string(failedWrites_) + " failed");
        failedWrites_ = 0;
    }
    return true;
}

}  // namespace engine
