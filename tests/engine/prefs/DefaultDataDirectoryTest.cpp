#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/prefs/DefaultDataDirectory.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

TEST(DefaultDataDirectoryTest, FollowsXdgDataHomeElseTheHomeFolderAndCreatesIt) {
    testing_support::TempDirectory root;
    const std::string xdg = (root / "xdg").string();
    const std::string home = (root / "home").string();
    struct Case {
        std::optional<std::string> xdgDataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {xdg, root / "xdg" / "shop"},
        {std::nullopt, root / "home" / ".local" / "share" / "shop"},
        {"", root / "home" / ".local" / "share" / "shop"},
        {"relative/data", root / "home" / ".local" / "share" / "shop"},
    };
    testing_support::ScopedEnvironment homeVariable("HOME", home);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.xdgDataHome.value_or("(unset)"));
        testing_support::ScopedEnvironment xdgVariable("XDG_DATA_HOME", testCase.xdgDataHome);
        EXPECT_EQ(fs::path(engine::DefaultDataDirectory()), testCase.expected);
        EXPECT_TRUE(fs::is_directory(testCase.expected));
    }
}

}  // namespace
