#include "game/utility/startup/DeviceNumberFormat.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "support/ScopedEnvironment.h"

namespace {

using testing_support::ScopedEnvironment;

// The three variables as given (none: unset), and the locale that governs numbers.
struct LocaleCase {
    std::optional<std::string> all;
    std::optional<std::string> numeric;
    std::optional<std::string> lang;
    std::string expected;
};

TEST(DeviceNumberFormatTest, TheNumericLocaleComesFromLcAllThenLcNumericThenLang) {
    for (const LocaleCase& c :
         std::vector<LocaleCase>{{"de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
                                 {std::nullopt, "fr_FR.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
                                 {"", "", "en_US.UTF-8", "en_US.UTF-8"},
                                 {std::nullopt, std::nullopt, std::nullopt, "C"}}) {
        ScopedEnvironment all("LC_ALL", c.all);
        ScopedEnvironment numeric("LC_NUMERIC", c.numeric);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(DeviceNumberFormat::LocaleName(), c.expected);
    }
}

TEST(DeviceNumberFormatTest, ALocaleTheSystemLacksLeavesTheInvariantFormatAndSaysSo) {
    engine::ScopedLogCapture logs;
    engine::Culture::SetDisplay(engine::Culture("comma", ",", "."));
    {
        ScopedEnvironment all("LC_ALL", std::string("xx_NOWHERE.UTF-8"));
        DeviceNumberFormat::Apply();
    }
    EXPECT_EQ(engine::Culture::Display().DecimalSeparator(), ".");
    EXPECT_EQ(engine::Culture::Display().GroupSeparator(), ",");
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "xx_NOWHERE.UTF-8"));

    for (const char* plain : {"C", "POSIX", "C.UTF-8"}) {
        ASSERT_TRUE(engine::Culture::FromSystemLocale(plain).has_value()) << plain;
        EXPECT_EQ(engine::Culture::FromSystemLocale(plain)->DecimalSeparator(), ".") << plain;
    }
    engine::Culture::SetDisplay(engine::Culture::Invariant());
}

}  // namespace
