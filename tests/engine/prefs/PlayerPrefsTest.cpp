#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempDirectory.h"

using engine::PlayerPrefs;
using engine::PreferenceValue;

namespace {

// Defaults no case stores, so a returned default is recognisable.
constexpr int kIntDefault = -777;
constexpr float kFloatDefault = -7.5f;
constexpr std::int64_t kLongDefault = -7'777'777'777;
constexpr const char* kStringDefault = "<default>";

struct Reads {
    int asInt = kIntDefault;
    float asFloat = kFloatDefault;
    std::int64_t asLong = kLongDefault;
    std::string asString = kStringDefault;
};

Reads ReadWithEveryGetter(const std::string& key) {
    return {PlayerPrefs::GetInt(key, kIntDefault), PlayerPrefs::GetFloat(key, kFloatDefault),
            PlayerPrefs::GetLong(key, kLongDefault), PlayerPrefs::GetString(key, kStringDefault)};
}

// Only the getter of the stored type sees the value; the others give their defaults.
Reads ExpectedReads(const PreferenceValue& value) {
    Reads reads;
    std::visit(
        [&reads](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, int>) {
                reads.asInt = typed;
            } else if constexpr (std::is_same_v<T, float>) {
                reads.asFloat = typed;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                reads.asLong = typed;
            } else {
                reads.asString = typed;
            }
        },
        value);
    return reads;
}

void SetWithFacade(const std::string& key, const PreferenceValue& value) {
    std::visit(
        [&key](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, int>) {
                PlayerPrefs::SetInt(key, typed);
            } else if constexpr (std::is_same_v<T, float>) {
                PlayerPrefs::SetFloat(key, typed);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                PlayerPrefs::SetLong(key, typed);
            } else {
                PlayerPrefs::SetString(key, typed);
            }
        },
        value);
}

void ExpectReads(const std::string& key, const Reads& expected) {
    SCOPED_TRACE("key " + key);
    Reads actual = ReadWithEveryGetter(key);
    EXPECT_EQ(actual.asInt, expected.asInt);
    // Bitwise, so that -0 and the infinities count as themselves.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual.asFloat), std::bit_cast<std::uint32_t>(expected.asFloat));
    EXPECT_EQ(actual.asLong, expected.asLong);
    EXPECT_EQ(actual.asString, expected.asString);
}

std::string LargeText() {
    std::string text;
    while (text.size() < 6000) {
        text += "Regal 12 – Käse, 3× \"Brot\" ünd 'Milch'; 店 ";
    }
    return text;
}

enum class Backing { Memory, File };

// Runs every case on both stores; on the file store Reopen() closes it and opens the file again, so
// what is read afterwards came from disk.
class PlayerPrefsTest : public ::testing::TestWithParam<Backing> {
protected:
    void SetUp() override { Install(); }

    void Reopen() {
        if (GetParam() == Backing::File) {
            scope_.reset();
            Install();
        }
    }

private:
    void Install() {
        if (GetParam() == Backing::File) {
            scope_.emplace(engine::SqlitePreferenceStore::Open(directory_ / "prefs.sqlite"));
        } else {
            scope_.emplace();
        }
    }

    testing_support::TempDirectory directory_;
    std::optional<engine::ScopedPreferenceStore> scope_;
};

TEST_P(PlayerPrefsTest, EveryTypeRoundTripsAndReadsOnlyThroughItsOwnGetter) {
    const std::vector<std::pair<std::string, PreferenceValue>> cases = {
        {"int.zero", 0},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.tenth", 0.1f},
        {"float.negativeZero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.infinity", -std::numeric_limits<float>::infinity()},
        {"long.zero", std::int64_t{0}},
        {"long.min", std::numeric_limits<std::int64_t>::min()},
        {"long.max", std::numeric_limits<std::int64_t>::max()},
        {"string.empty", std::string()},
        {"string.quotes", std::string("it's \"quoted\"'); DROP TABLE prefs; --")},
        {"string.large", LargeText()},
        {"Schlüssel mit Leerzeichen – 鍵", std::string("unicode key")},
    };
    for (const auto& [key, value] : cases) {
        SetWithFacade(key, value);
    }
    for (const auto& [key, value] : cases) {
        ExpectReads(key, ExpectedReads(value));
    }
    Reopen();
    for (const auto& [key, value] : cases) {
        ExpectReads(key, ExpectedReads(value));
    }
    ExpectReads("never.set", Reads{});
    EXPECT_FALSE(PlayerPrefs::HasKey("never.set"));
}

TEST_P(PlayerPrefsTest, ASetReplacesValueAndType) {
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetInt("coins", 25);
    PlayerPrefs::SetString("name", "first");
    PlayerPrefs::SetFloat("name", 2.5f);
    Reopen();
    ExpectReads("coins", ExpectedReads(25));
    ExpectReads("name", ExpectedReads(2.5f));
}

TEST_P(PlayerPrefsTest, DeleteKeyAndDeleteAllRemoveWhatTheySay) {
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetString("store", "Corner");
    PlayerPrefs::SetLong("lastLogin", 1'700'000'000'000);
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));

    PlayerPrefs::DeleteKey("level");
    PlayerPrefs::DeleteKey("absent");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_EQ(PlayerPrefs::GetString("store"), "Corner");

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("store"));
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("store"));
    EXPECT_FALSE(PlayerPrefs::HasKey("lastLogin"));
    PlayerPrefs::SetInt("level", 4);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
}

INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsTest, ::testing::Values(Backing::Memory, Backing::File),
                         [](const auto& info) { return info.param == Backing::File ? "File" : "Memory"; });

// A memory store that refuses to store or delete the one key it is given.
class RefusingStore final : public engine::PreferenceStore {
public:
    explicit RefusingStore(std::string refused) : refused_(std::move(refused)) {}
    std::optional<PreferenceValue> Get(std::string_view key) const override { return inner_.Get(key); }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    bool Set(std::string_view key, PreferenceValue value) override {
        return key != refused_ && inner_.Set(key, std::move(value));
    }
    bool DeleteKey(std::string_view key) override { return key != refused_ && inner_.DeleteKey(key); }
    bool DeleteAll() override { return inner_.DeleteAll(); }

private:
    engine::MemoryPreferenceStore inner_;
    std::string refused_;
};

TEST(PlayerPrefsStoreTest, FailedWriteIsReportedToTheCaller) {
    engine::ScopedPreferenceStore scope(std::make_shared<RefusingStore>("full"));
    EXPECT_FALSE(PlayerPrefs::SetInt("full", 1));
    EXPECT_FALSE(PlayerPrefs::SetFloat("full", 1.f));
    EXPECT_FALSE(PlayerPrefs::SetLong("full", 1));
    EXPECT_FALSE(PlayerPrefs::SetString("full", "1"));
    EXPECT_FALSE(PlayerPrefs::DeleteKey("full"));
    EXPECT_TRUE(PlayerPrefs::SetInt("fine", 1));
    EXPECT_TRUE(PlayerPrefs::SetString("fine", "1"));
    EXPECT_TRUE(PlayerPrefs::DeleteKey("fine"));
    EXPECT_FALSE(PlayerPrefs::HasKey("full"));
}

// A value read as another type gives the default; before anything replaces it, it is kept.
TEST(PlayerPrefsStoreTest, AValueReadAsAnotherTypeIsKeptAsideBeforeItIsReplaced) {
    engine::ScopedPreferenceStore scope;
    PlayerPrefs::SetString("Diamond", "12");
    PlayerPrefs::SetInt("PlayerSave", 5);
    PlayerPrefs::SetInt("Untouched", 3);

    engine::ScopedLogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Diamond", 40), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("Diamond", 40), 40);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerSave"), "");
    EXPECT_EQ(log.Entries().size(), 2u) << "one warning a key";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Diamond' holds a string, not an int"));

    EXPECT_TRUE(PlayerPrefs::SetInt("Diamond", 41));
    EXPECT_TRUE(PlayerPrefs::SetString("PlayerSave", "{}"));
    EXPECT_TRUE(PlayerPrefs::SetString("Untouched", "x"));
    EXPECT_EQ(scope.Store().Get("Diamond.corrupt"), PreferenceValue(std::string("12")));
    EXPECT_EQ(scope.Store().Get("PlayerSave.corrupt"), PreferenceValue(5));
    EXPECT_FALSE(PlayerPrefs::HasKey("Untouched.corrupt")) << "a plain change of type keeps nothing";
    EXPECT_EQ(PlayerPrefs::GetInt("Diamond"), 41);

    // Kept once: later writes of the key replace nothing more.
    EXPECT_TRUE(PlayerPrefs::SetInt("Diamond", 42));
    EXPECT_EQ(scope.Store().Get("Diamond.corrupt"), PreferenceValue(std::string("12")));
}

TEST(PlayerPrefsStoreTest, AValueThatCannotBeKeptIsNotReplaced) {
    engine::ScopedPreferenceStore scope(std::make_shared<RefusingStore>("Diamond.corrupt"));
    PlayerPrefs::SetString("Diamond", "12");
    PlayerPrefs::GetInt("Diamond");
    EXPECT_FALSE(PlayerPrefs::SetInt("Diamond", 41));
    EXPECT_EQ(PlayerPrefs::GetString("Diamond"), "12");
}

// The newest under "<key>.corrupt", earlier ones numbered from 1, the oldest dropped past the last.
TEST(PlayerPrefsStoreTest, KeepAsideKeepsAFewEarlierValuesNumbered) {
    engine::ScopedPreferenceStore scope;
    for (const char* text : {"one", "two", "two", "three", "four", "five"}) {
        EXPECT_TRUE(PlayerPrefs::KeepAside("Rec", std::string(text)));
    }
    EXPECT_EQ(PlayerPrefs::GetString("Rec.corrupt"), "five");
    EXPECT_EQ(PlayerPrefs::GetString("Rec.corrupt.1"), "four");
    EXPECT_EQ(PlayerPrefs::GetString("Rec.corrupt.2"), "three");
    EXPECT_EQ(PlayerPrefs::GetString("Rec.corrupt.3"), "two");
    EXPECT_FALSE(PlayerPrefs::HasKey("Rec.corrupt.4"));
}

TEST(PlayerPrefsStoreTest, SetStoreSwapsStoresAndScopesRestoreThePreviousOne) {
    auto outer = std::make_shared<engine::MemoryPreferenceStore>();
    auto original = PlayerPrefs::SetStore(outer);
    ASSERT_NE(original, nullptr);
    PlayerPrefs::SetInt("where", 1);
    {
        engine::ScopedPreferenceStore scope;
        EXPECT_FALSE(PlayerPrefs::HasKey("where"));
        PlayerPrefs::SetInt("where", 2);
        EXPECT_EQ(scope.Store().Get("where"), PreferenceValue(2));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);

    EXPECT_EQ(PlayerPrefs::SetStore(nullptr), outer);
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

    PlayerPrefs::SetStore(original);
}

}  // namespace
