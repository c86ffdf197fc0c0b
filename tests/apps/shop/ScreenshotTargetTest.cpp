#include "ScreenshotTarget.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string CheckError(const fs::path& file) {
    try {
        ScreenshotTarget::CheckWritable(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(ScreenshotTargetTest, AFileInAWritableFolderPassesAndIsNotCreated) {
    testing_support::TempDirectory folder;
    EXPECT_EQ(CheckError(folder / "shot.png"), "");
    EXPECT_EQ(CheckError(folder / "new/deeper/shot.png"), "");
    EXPECT_FALSE(fs::exists(folder / "shot.png"));
    EXPECT_FALSE(fs::exists(folder / "new"));
    std::ofstream(folder / "old.png") << "x";
    EXPECT_EQ(CheckError(folder / "old.png"), "");
}

TEST(ScreenshotTargetTest, APathThatCannotBeAFileIsRefused) {
    testing_support::TempDirectory folder;
    std::ofstream(folder / "notes.txt") << "x";
    EXPECT_THAT(CheckError(folder.Path()), HasSubstr("it is a folder"));
    EXPECT_THAT(CheckError(folder / "notes.txt/shot.png"),
                HasSubstr("'" + (folder / "notes.txt").string() + "' is not a folder"));
    EXPECT_THAT(CheckError(folder / "notes.txt/more/shot.png"), HasSubstr("is not a folder"));
}

TEST(ScreenshotTargetTest, AReadOnlyFolderIsRefused) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    testing_support::TempDirectory folder;
    fs::create_directory(folder / "locked");
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THAT(CheckError(folder / "locked/shot.png"), HasSubstr("cannot write the screenshot"));
    EXPECT_THAT(CheckError(folder / "locked/sub/shot.png"), HasSubstr("cannot write the screenshot"));
    fs::permissions(folder / "locked", fs::perms::owner_all);
}

}  // namespace
