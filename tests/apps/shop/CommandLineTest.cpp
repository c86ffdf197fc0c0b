#include "CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

std::string ErrorOf(const std::vector<std::string>& arguments) {
    try {
        CommandLine::Parse(arguments);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

TEST(CommandLineTest, EveryOptionIsReadIntoItsField) {
    const CommandLine options =
        CommandLine::Parse({"--headless", "--frames", "600", "--seed", "0", "--data-dir", "/tmp/save",
                            "--assets", "build/assets", "--screenshot", "shot.png"});
    EXPECT_TRUE(options.headless);
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.frames, 600);
    EXPECT_EQ(options.seed, 0u);
    EXPECT_EQ(options.dataDirectory, "/tmp/save");
    EXPECT_EQ(options.assetsDirectory, "build/assets");
    EXPECT_EQ(options.screenshot, "shot.png");
}

TEST(CommandLineTest, TheCheckoutScreenIsAskedByPaymentMethod) {
    EXPECT_EQ(CommandLine::Parse({"--checkout-screen", "card"}).checkoutScreen, "card");
    EXPECT_EQ(CommandLine::Parse({"--checkout-screen", "cash"}).checkoutScreen, "cash");
    EXPECT_TRUE(CommandLine::Parse({}).checkoutScreen.empty());
}

TEST(CommandLineTest, AdNetworkOptionsOverrideItsSettings) {
    const CommandLine options = CommandLine::Parse({"--ad-fill", "0.25", "--ad-latency", "1.5", "--ad-paid",
                                                    "0", "--ad-fail-present", "--ad-close-early"});
    EXPECT_EQ(options.adFill, 0.25);
    EXPECT_EQ(options.adLatency, 1.5);
    EXPECT_EQ(options.adPaidMicros, 0);
    EXPECT_TRUE(options.adFailToPresent);
    EXPECT_TRUE(options.adCloseEarly);
    const CommandLine none = CommandLine::Parse({});
    EXPECT_FALSE(none.adFill || none.adLatency || none.adPaidMicros || none.adFailToPresent ||
                 none.adCloseEarly);
}

TEST(CommandLineTest, NoArgumentsAsksForAWindowedRunWithDefaults) {
    const CommandLine options = CommandLine::Parse({});
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seed);
    EXPECT_TRUE(options.dataDirectory.empty());
    EXPECT_TRUE(options.assetsDirectory.empty());
    EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
}

TEST(CommandLineTest, TheOutsideServicesAnswerAsAsked) {
    const CommandLine options = CommandLine::Parse({"--services-status", "3", "--remote-fetch-fails"});
    EXPECT_EQ(options.servicesStatus, 3);
    EXPECT_TRUE(options.remoteFetchFails);
    const CommandLine defaults = CommandLine::Parse({});
    EXPECT_FALSE(defaults.servicesStatus);
    EXPECT_FALSE(defaults.remoteFetchFails);
}

TEST(CommandLineTest, NumbersAreTakenUpToTheLargestTheirTypeHolds) {
    EXPECT_EQ(CommandLine::Parse({"--frames", "1"}).frames, 1);
    EXPECT_EQ(CommandLine::Parse({"--frames", "9223372036854775807"}).frames, INT64_MAX);
    EXPECT_EQ(CommandLine::Parse({"--seed", "18446744073709551615"}).seed, UINT64_MAX);
    EXPECT_EQ(CommandLine::Parse({"--exp", "13"}).exp, 13);
    EXPECT_FALSE(CommandLine::Parse({}).exp);
}

struct BadArguments {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineErrorTest, IsRejectedWithAMessageNamingTheFault) {
    EXPECT_THAT(ErrorOf(GetParam().arguments), HasSubstr(GetParam().error));
}

constexpr const char* kFramesRange = "--frames needs a whole number from 1 to 9223372036854775807";
constexpr const char* kSeedRange = "--seed needs a whole number from 0 to 18446744073709551615";

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrorTest,
    ::testing::Values(
        BadArguments{"ZeroFrames", {"--frames", "0"}, std::string(kFramesRange) + ", not '0'"},
        BadArguments{"NegativeFrames", {"--frames", "-5"}, kFramesRange},
        BadArguments{"TooManyFrames", {"--frames", "9223372036854775808"}, kFramesRange},
        BadArguments{"FramesNotANumber", {"--frames", "12x"}, kFramesRange},
        BadArguments{"FramesEmpty", {"--frames", ""}, kFramesRange},
        BadArguments{"SeedTooLarge", {"--seed", "18446744073709551616"}, kSeedRange},
        BadArguments{"SeedNegative", {"--seed", "-1"}, kSeedRange},
        BadArguments{"SeedWithPlusSign", {"--seed", "+1"}, kSeedRange},
        BadArguments{"FramesWithoutValue", {"--frames"}, "--frames needs a value"},
        BadArguments{"DataDirWithoutValue", {"--headless", "--data-dir"}, "--data-dir needs a value"},
        BadArguments{"DataDirEmpty", {"--data-dir", ""}, "--data-dir needs a folder"},
        BadArguments{"AssetsEmpty", {"--assets", ""}, "--assets needs a folder"},
        BadArguments{"ScreenshotEmpty", {"--screenshot", ""}, "--screenshot needs a file name"},
        BadArguments{
            "AdFillAboveOne", {"--ad-fill", "1.5"}, "--ad-fill needs a number from 0 to 1, not '1.5'"},
        BadArguments{"AdFillNotANumber", {"--ad-fill", "most"}, "--ad-fill needs a number from 0 to 1"},
        BadArguments{"AdLatencyNegative", {"--ad-latency", "-1"}, "--ad-latency needs a number of seconds"},
        BadArguments{"AdPaidNegative", {"--ad-paid", "-3"}, "--ad-paid needs a whole number from 0"},
        BadArguments{"NegativeServicesStatus",
                     {"--services-status", "-1"},
                     "--services-status needs a whole number from 0 to 2147483647, not '-1'"},
        BadArguments{"ZeroExp", {"--exp", "0"}, "--exp needs a whole number from 1 to 2147483647, not '0'"},
        BadArguments{"CheckoutScreenOther",
                     {"--checkout-screen", "coins"},
                     "--checkout-screen needs cash or card, not 'coins'"},
        BadArguments{"CheckoutScreenWithoutValue", {"--checkout-screen"}, "--checkout-screen needs a value"},
        BadArguments{"MisspeltOption", {"--frame", "5"}, "unknown option '--frame'"},
        BadArguments{"BareWord", {"headless"}, "unknown option 'headless'"}),
    [](const ::testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

TEST(CommandLineTest, UsageListsEveryOption) {
    const std::string usage = CommandLine::Usage();
    for (const char* option :
         {"--headless", "--frames", "--seed", "--data-dir", "--assets", "--screenshot", "--ad-fill",
          "--ad-latency", "--ad-paid", "--ad-fail-present", "--ad-close-early", "--help", "--services-status",
          "--remote-fetch-fails", "--clock", "--exp", "--checkout-screen"}) {
        EXPECT_THAT(usage, HasSubstr(option));
    }
}

}  // namespace
