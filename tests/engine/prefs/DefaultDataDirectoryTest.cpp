#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/prefs/DefaultDataDirectory.h"
#include "support/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

// Sets or unsets an environment variable for its lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            previous_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(previous_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> previous_;
};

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
    ScopedEnvironment homeVariable("HOME", home);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.xdgDataHome.value_or("(unset)"));
        ScopedEnvironment xdgVariable("XDG_DATA_HOME", testCase.xdgDataHome);
        EXPECT_EQ(fs::path(engine::DefaultDataDirectory()), testCase.expected);
        EXPECT_TRUE(fs::is_directory(testCase.expected));
    }
}

}  // namespace
