/*
 * Checks how owned packs are kept as flags in the preferences. Each pack sets its own key, and the
 * start-up pack also counts as having removed ads. Tests put a scoped store in place first, so
 * reads and writes go there and one test's purchases do not reach the next.
 */
#include "game/live/packs/OwnedPacks.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/ScopedPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempDirectory.h"

namespace {

TEST(OwnedPacksTest, AFreshInstallOwnsNothing) {
    engine::ScopedPreferenceStore store;
    EXPECT_FALSE(OwnedPacks::AdsRemoved());
    EXPECT_FALSE(OwnedPacks::StartUpPack());
    EXPECT_FALSE(OwnedPacks::FlashShip());
}

TEST(OwnedPacksTest, EachPackSetsItsOwnKeyAndOnlyTheStartUpPackRemovesAdsWithIt) {
    engine::ScopedPreferenceStore store;
    ASSERT_TRUE(OwnedPacks::SetFlashShip());
    EXPECT_TRUE(OwnedPacks::FlashShip());
    EXPECT_FALSE(OwnedPacks::AdsRemoved());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(OwnedPacks::kFlashShipKey), 1);

    ASSERT_TRUE(OwnedPacks::SetAdsRemoved());
    // Ownership runs one way: having ads removed does not imply the start-up pack.
    EXPECT_TRUE(OwnedPacks::AdsRemoved());
    EXPECT_FALSE(OwnedPacks::StartUpPack());

    // The start-up key alone, as a save written before it stored both, still removes ads.
    engine::PlayerPrefs::DeleteKey(OwnedPacks::kAdsRemovedKey);
    engine::PlayerPrefs::SetInt(OwnedPacks::kStartUpPackKey, 1);
    EXPECT_TRUE(OwnedPacks::AdsRemoved());
}

TEST(OwnedPacksTest, TheStartUpPackRemovesAdsAlsoAfterARestart) {
    testing_support::TempDirectory folder;
    const std::string path = (folder / "prefs.sqlite").string();
    {
        // The inner block closes this store before the file is opened again, so the checks below
        // read what was saved on disk.
        engine::ScopedPreferenceStore store(engine::SqlitePreferenceStore::Open(path));
        ASSERT_TRUE(OwnedPacks::SetStartUpPack());
    }
    engine::ScopedPreferenceStore reopened(engine::SqlitePreferenceStore::Open(path));
    EXPECT_TRUE(OwnedPacks::StartUpPack());
    EXPECT_TRUE(OwnedPacks::AdsRemoved());
    // Buying the pack also writes the ads key itself, so the result does not rest on the start-up
    // key alone.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(OwnedPacks::kAdsRemovedKey), 1);
    EXPECT_FALSE(OwnedPacks::FlashShip());
}

}  // namespace
