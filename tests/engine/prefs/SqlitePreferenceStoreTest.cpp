#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PreferenceValue;
using engine::SqlitePreferenceStore;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Garbage(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < size; ++i) {
        bytes += static_cast<char>((i * 37 + 11) % 251);
    }
    return bytes;
}

// A real store file of many pages (5 KB values spill into overflow pages), closed cleanly.
void WriteManyKeys(const fs::path& path) {
    auto store = SqlitePreferenceStore::Open(path);
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(
            store->Set("key" + std::to_string(i), std::string(5000, static_cast<char>('a' + i % 26))));
    }
}

void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> CorruptCopies(const fs::path& directory) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& path);
};

void PrintTo(const DamageCase& damageCase, std::ostream* out) {
    *out << damageCase.name;
}

const DamageCase kDamageCases[] = {
    {"NotASqliteFile", [](const fs::path& path) { WriteBytes(path, Garbage(3000)); }},
    {"Truncated",
     [](const fs::path& path) {
         WriteManyKeys(path);
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"DamagedPage",
     [](const fs::path& path) {
         WriteManyKeys(path);
         std::string bytes = ReadBytes(path);
         bytes.replace(3 * 4096, 64, Garbage(64));
         WriteBytes(path, bytes);
     }},
    {"ForeignSchema",
     [](const fs::path& path) {
         RunSql(path, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('key0', x'00');");
     }},
};

class SqliteCorruptionTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SqliteCorruptionTest, UnusableFileIsMovedAsideAndAFreshOneStarts) {
    testing_support::TempDirectory directory;
    const fs::path path = directory / "prefs.sqlite";
    GetParam().damage(path);
    const std::string damaged = ReadBytes(path);

    engine::ScopedLogCapture log;
    auto store = SqlitePreferenceStore::Open(path);

    auto copies = CorruptCopies(directory.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(ReadBytes(copies[0]) == damaged) << "the moved file differs from the damaged one";
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(path.string() + " is unusable"));
    EXPECT_TRUE(log.Contains(copies[0].string()));

    EXPECT_FALSE(store->HasKey("key0"));
    ASSERT_TRUE(store->Set("after", 1));
    store.reset();
    log.Clear();
    store = SqlitePreferenceStore::Open(path);
    EXPECT_EQ(store->Get("after"), PreferenceValue(1));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(CorruptCopies(directory.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, SqliteCorruptionTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferenceStoreTest, OpenThrowsWhenNoFileCanBeCreated) {
    testing_support::TempDirectory directory;
    const fs::path path = directory / "missing" / "prefs.sqlite";
    try {
        SqlitePreferenceStore::Open(path);
        FAIL() << "expected PreferenceStoreError";
    } catch (const engine::PreferenceStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(CorruptCopies(directory.Path()).empty());
}

TEST(SqlitePreferenceStoreTest, FailedWritesAreLoggedAndKeepTheStoredValue) {
    testing_support::TempDirectory directory;
    const fs::path path = directory / "prefs.sqlite";
    auto store = SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(store->Set("coins", 10));

    // Another connection holding the write lock makes every write of the store fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::ScopedLogCapture log;
    EXPECT_FALSE(store->Set("coins", 20));
    EXPECT_FALSE(store->DeleteKey("coins"));
    EXPECT_FALSE(store->DeleteAll());
    ASSERT_EQ(log.Entries().size(), 1u) << "only the first failure of a run of them is logged";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not store 'coins'"));
    EXPECT_EQ(store->Get("coins"), PreferenceValue(10));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(store->Set("gems", 1));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "writes work again after 3 failed"));
    store.reset();
    store = SqlitePreferenceStore::Open(path);
    EXPECT_EQ(store->Get("coins"), PreferenceValue(10));
    EXPECT_EQ(store->Get("gems"), PreferenceValue(1));
}

// Stands for a full disk: files of this process may not grow past their present size while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST(SqlitePreferenceStoreTest, AFullDiskIsLoggedOnceAndTheRecoveryToo) {
    testing_support::TempDirectory directory;
    const fs::path path = directory / "prefs.sqlite";
    auto store = SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(store->Set("record", std::string("first")));

    engine::ScopedLogCapture log;
    {
        FileSizeLimit full(static_cast<rlim_t>(
            std::max(fs::file_size(path), fs::file_size(directory / "prefs.sqlite-wal"))));
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(store->Set("record", std::string(64 * 1024, static_cast<char>('a' + i))));
        }
    }
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("could not store 'record'"));
    EXPECT_EQ(store->Get("record"), PreferenceValue(std::string("first")));

    ASSERT_TRUE(store->Set("record", std::string("latest")));
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "writes work again after 5 failed"));
    store.reset();
    store = SqlitePreferenceStore::Open(path);
    EXPECT_EQ(store->Get("record"), PreferenceValue(std::string("latest")));
}

TEST(SqlitePreferenceStoreTest, AWriteWaitsOutABriefLockOfAnotherConnection) {
    testing_support::TempDirectory directory;
    const fs::path path = directory / "prefs.sqlite";
    auto store = SqlitePreferenceStore::Open(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_TRUE(store->Set("coins", 5));
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(store->Get("coins"), PreferenceValue(5));
}

TEST(SqlitePreferenceStoreTest, ASecondStoreInTheSameFolderIsRefusedWhileTheFirstIsOpen) {
    testing_support::TempDirectory directory;
    auto first = SqlitePreferenceStore::Open(directory / "prefs.sqlite");
    ASSERT_TRUE(first->Set("coins", 1));
    for (const char* name : {"prefs.sqlite", "other.sqlite"}) {
        try {
            SqlitePreferenceStore::Open(directory / name);
            ADD_FAILURE() << "expected PreferenceStoreError for " << name;
        } catch (const engine::PreferenceStoreError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(directory.Path().string()), std::string::npos) << message;
            EXPECT_NE(message.find("in use by another running game"), std::string::npos) << message;
        }
    }
    EXPECT_TRUE(first->Set("coins", 2)) << "the refused open disturbed the running store";
    first.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(directory / "prefs.sqlite")->Get("coins"), PreferenceValue(2));
}

// Write protection means nothing to root, so the open runs in a child as an ordinary user.
TEST(SqlitePreferenceStoreTest, AWriteProtectedFileIsRefusedWhenOpened) {
    testing_support::TempDirectory directory;
    const fs::path path = directory / "prefs.sqlite";
    SqlitePreferenceStore::Open(path)->Set("coins", 7);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod(directory.Path().c_str(), 0777), 0);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(3);
        }
        std::string message = "opened without complaint";
        try {
            auto store = SqlitePreferenceStore::Open(path);
        } catch (const engine::PreferenceStoreError& error) {
            message = error.what();
        } catch (...) {
            message = "another exception";
        }
        const bool sent =
            write(pipeEnds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        _exit(sent ? 0 : 4);
    }
    close(pipeEnds[1]);
    std::string message;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find("read-only"), std::string::npos) << message;

    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(SqlitePreferenceStore::Open(path)->Get("coins"), PreferenceValue(7))
        << "the refused file was changed";
}

std::string Body(std::int64_t counter) {
    std::string body = "body of set " + std::to_string(counter) + ":";
    body.resize(5 * 1024, static_cast<char>('A' + counter % 26));
    return body;
}

std::int64_t StoredCounter(const SqlitePreferenceStore& store) {
    auto value = store.Get("counter");
    return value ? std::get<std::int64_t>(*value) : 0;
}

// Child process: counts on from what is stored, acknowledging each value once both its sets returned.
[[noreturn]] void RunWriter(const fs::path& path, int ack) {
    try {
        auto store = SqlitePreferenceStore::Open(path);
        std::int64_t counter = StoredCounter(*store);
        for (int i = 0; i < 1'000'000; ++i) {
            ++counter;
            if (!store->Set("body", Body(counter)) || !store->Set("counter", counter)) {
                _exit(2);
            }
            if (write(ack, &counter, sizeof counter) != sizeof counter) {
                _exit(3);
            }
        }
    } catch (...) {
        _exit(4);
    }
    _exit(0);
}

TEST(SqlitePreferenceStoreCrashTest, KilledWriterLosesNoAcknowledgedSet) {
    testing_support::TempDirectory directory;
    const fs::path path = directory / "prefs.sqlite";
    std::int64_t previous = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            RunWriter(path, pipeEnds[1]);
        }
        close(pipeEnds[1]);

        std::int64_t acknowledged = 0;
        const bool started = read(pipeEnds[0], &acknowledged, sizeof acknowledged) == sizeof acknowledged;
        if (started) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + round % 6));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (std::int64_t value; read(pipeEnds[0], &value, sizeof value) == sizeof value;) {
            acknowledged = value;
        }
        close(pipeEnds[0]);
        ASSERT_TRUE(started) << "writer exited with status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        engine::ScopedLogCapture log;
        auto store = SqlitePreferenceStore::Open(path);
        EXPECT_TRUE(log.Entries().empty());
        const std::int64_t counter = StoredCounter(*store);
        EXPECT_GT(acknowledged, previous);
        EXPECT_GE(counter, acknowledged);
        // The body is set before the counter, so the kill may fall between the two.
        auto body = store->Get("body");
        ASSERT_TRUE(body.has_value());
        const auto& text = std::get<std::string>(*body);
        EXPECT_TRUE(text == Body(counter) || text == Body(counter + 1)) << text.substr(0, 40);
        previous = counter;
    }
    EXPECT_TRUE(CorruptCopies(directory.Path()).empty());
}

}  // namespace
