#include "AssetsLocator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A complete assets folder: a catalogue, the file it lists and an imported table.
void MakeAssets(const fs::path& folder) {
    Write(folder / "catalog.json", R"({"Services": "services/Global.json"})");
    Write(folder / "services/Global.json", "{}");
    Write(folder / "tables/Item.json", "[]");
}

std::string FindError(const fs::path& requested, const fs::path& executableDirectory) {
    try {
        AssetsLocator::Find(requested, executableDirectory);
    } catch (const AssetsError& error) {
        return error.what();
    }
    return "";
}

class AssetsLocatorTest : public ::testing::Test {
protected:
    testing_support::TempDirectory root_;
    const fs::path bin_ = root_ / "bin";
    const fs::path installed_ = root_ / "share/shop/assets";

    void SetUp() override { fs::create_directories(bin_); }
};

TEST_F(AssetsLocatorTest, AnInstalledTreeFindsTheAssetsInItsShareFolder) {
    MakeAssets(installed_);
    EXPECT_EQ(AssetsLocator::Find({}, bin_), installed_);
}

TEST_F(AssetsLocatorTest, AssetsBesideTheExecutableComeFirst) {
    MakeAssets(installed_);
    MakeAssets(bin_ / "assets");
    EXPECT_EQ(AssetsLocator::Find({}, bin_), bin_ / "assets");
}

TEST_F(AssetsLocatorTest, ARequestedFolderIsUsedInsteadOfAnyFoundOne) {
    MakeAssets(installed_);
    MakeAssets(root_ / "mine");
    EXPECT_EQ(AssetsLocator::Find(root_ / "mine", bin_), root_ / "mine");
    EXPECT_THAT(FindError(root_ / "absent", bin_), HasSubstr("is not a folder"));
}

TEST_F(AssetsLocatorTest, NoFolderFoundNamesEveryPlaceLookedIn) {
    fs::create_directories(bin_ / "assets");
    const std::string error = FindError({}, bin_);
    EXPECT_THAT(error, HasSubstr((bin_ / "assets").string() + " (no catalog.json)"));
    EXPECT_THAT(error, HasSubstr(installed_.string() + " (missing)"));
    for (const fs::path& candidate : AssetsLocator::Candidates(bin_)) {
        EXPECT_THAT(error, HasSubstr(candidate.string()));
    }
    EXPECT_THAT(error, HasSubstr("--assets DIR"));
    EXPECT_THAT(FindError({}, {}), HasSubstr("--assets DIR"));
}

TEST_F(AssetsLocatorTest, AFolderWithoutACatalogueIsPassedOverForTheNextCandidate) {
    Write(bin_ / "assets/notes.txt", "not ours");
    MakeAssets(installed_);
    EXPECT_EQ(AssetsLocator::Find({}, bin_), installed_);
    EXPECT_THAT(FindError(bin_ / "assets", bin_), HasSubstr("has no catalog.json"));
}

// A found folder with a catalogue but broken otherwise is reported, not passed over for another.
TEST_F(AssetsLocatorTest, ABrokenFolderIsReportedWithWhatIsWrong) {
    struct Case {
        const char* name;
        void (*breakIt)(const fs::path&);
        const char* error;
    };
    const Case cases[] = {
        {"bad catalogue", [](const fs::path& f) { Write(f / "catalog.json", "[1, "); },
         "is not a JSON object"},
        {"listed file gone", [](const fs::path& f) { fs::remove(f / "services/Global.json"); },
         "lacks the file of catalogue entry 'Services'"},
        {"worksheet not imported", [](const fs::path& f) { Write(f / "tables/Shelf.csv", "ID\n1\n"); },
         "holds the worksheet 'Shelf.csv' but not its imported table"},
    };
    const fs::path found = bin_ / "assets";
    MakeAssets(installed_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(found);
        MakeAssets(found);
        c.breakIt(found);
        EXPECT_THAT(FindError({}, bin_), HasSubstr(c.error));
        EXPECT_THAT(FindError(found, bin_), HasSubstr(c.error));
    }
}

TEST(AssetsLocatorBuildTest, TheBuiltExecutableFindsTheStagedFolderOfItsBuildTree) {
    EXPECT_EQ(fs::canonical(AssetsLocator::Find({}, SHOP_EXECUTABLE_DIR)), fs::canonical(SHOP_ASSETS_DIR));
}

TEST(AssetsLocatorBuildTest, TheSourceAssetsFolderIsRefusedForItsWorksheets) {
    EXPECT_THAT(FindError(SHOP_SOURCE_ASSETS_DIR, {}), HasSubstr("use a build's staged folder"));
}

}  // namespace
