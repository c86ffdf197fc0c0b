#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/Culture.h"
#include "engine/text/Decimal.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParser.h"

namespace {

using engine::Culture;
using engine::NumberFormat;

const Culture& Comma() {
    static const Culture comma("comma", ",", ".");
    return comma;
}

struct FormatCase {
    std::variant<std::int64_t, float, double> value;
    const char* format;
    const char* expected;
};

std::string FormatOf(const FormatCase& c, const Culture& culture = Culture::Invariant()) {
    return std::visit([&](auto value) { return NumberFormat::Format(value, c.format, culture); }, c.value);
}

}  // namespace

TEST(NumberFormatTest, FormatsByTheTableOfRules) {
    const std::vector<FormatCase> cases = {
        // Custom formats round the shortest decimal form half away from zero.
        {12.5, "0.00", "12.50"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.001, "0.00", "0.00"},
        {12.345f, "0.00", "12.35"},
        {0.1f, "0.00", "0.10"},
        {std::int64_t{0}, "##", ""},
        {std::int64_t{1234}, "##", "1234"},
        {std::int64_t{-1234}, "##", "-1234"},
        {std::int64_t{5}, "00", "05"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {0.996, "0.##", "1"},
        {1234567.0, "#,##0", "1,234,567"},
        {1234567890.0, "0,,", "1235"},
        {0.256, "0%", "26%"},
        {std::int64_t{5}, "'#'0", "#5"},
        {std::int64_t{1234}, "00-00", "12-34"},
        {0.5, ".00", ".50"},
        // Standard formats.
        {1234567.891, "N2", "1,234,567.89"},
        {999.95, "N1", "1,000.0"},
        {std::int64_t{-5000}, "N0", "-5,000"},
        {std::int64_t{1234}, "N", "1,234.00"},
        {2.5f, "F2", "2.50"},
        {0.125, "F2", "0.13"},
        {std::int64_t{7}, "D3", "007"},
        {std::int64_t{-7}, "D3", "-007"},
        // General.
        {0.1f, "", "0.1"},
        {0.1, "G", "0.1"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {123456789.0, "", "123456789"},
        {1e7f, "", "1E+07"},
        {16777216.f, "", "16777216"},
        {-1.25, "", "-1.25"},
        {123.456, "G4", "123.5"},
        {std::int64_t{9'000'000'000'000'000'000}, "", "9000000000000000000"},
        {std::int64_t{std::numeric_limits<std::int64_t>::min()}, "", "-9223372036854775808"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00", "NaN"},
        {-std::numeric_limits<float>::infinity(), "N2", "-Infinity"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatOf(c), c.expected) << "format '" << c.format << "'";
    }
}

TEST(NumberFormatTest, CultureSuppliesTheSeparators) {
    const std::vector<FormatCase> cases = {
        {1234567.891, "N2", "1.234.567,89"},
        {12.5, "0.00", "12,50"},
        {std::int64_t{1234567}, "#,##0", "1.234.567"},
        {0.00001, "", "1E-05"},
        {1.25, "", "1,25"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatOf(c, Comma()), c.expected) << "format '" << c.format << "'";
    }
}

TEST(NumberFormatTest, CompositeFormatsFillTheirItems) {
    EXPECT_EQ(NumberFormat::Composite("{0:0.00}", 12.5f), "12.50");
    EXPECT_EQ(NumberFormat::Composite("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(NumberFormat::Composite("{0}H:{1:00}", 3, 9), "3H:09");
    EXPECT_EQ(NumberFormat::Composite("{0}{1:N2}", "$", 1234.5), "$1,234.50");
    EXPECT_EQ(NumberFormat::Composite("{0} <sprite=0>", 15u), "15 <sprite=0>");
    EXPECT_EQ(NumberFormat::Composite("{{{0}}}|{0,5}|{0,-5}|", 42), "{42}|   42|42   |");
    EXPECT_EQ(NumberFormat::Composite(Comma(), "{0:N1} / {1}", 1500.25, std::string("text")),
              "1.500,3 / text");
}

TEST(NumberFormatTest, MisuseThrows) {
    EXPECT_THROW(NumberFormat::Composite("{1}", 1), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Composite("{0", 1), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Composite("0}", 1), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Format(1.0, "0;-0"), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Format(1.0, "0.0E+0"), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Format(1.0, "D2"), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Format(1, "X4"), std::invalid_argument);
}

TEST(NumberParserTest, WholeNumbersAcceptOnlyDigitsWithASign) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    const std::vector<Case> cases = {
        {" 42 ", true, 42},
        {"+7", true, 7},
        {"-12", true, -12},
        {"1,000", false, 0},
        {"1.0", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"--5", false, 0},
        {"+-5", false, 0},
        {"12a", false, 0},
        {"9223372036854775807", true, 9223372036854775807},
        {"9223372036854775808", false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t value = 0;
        EXPECT_EQ(engine::NumberParser::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    std::int8_t small = 0;
    EXPECT_TRUE(engine::NumberParser::TryParse("-128", small));
    EXPECT_EQ(small, -128);
    EXPECT_FALSE(engine::NumberParser::TryParse("128", small));
    std::uint32_t unsignedValue = 5;
    EXPECT_FALSE(engine::NumberParser::TryParse("-1", unsignedValue));
    EXPECT_EQ(unsignedValue, 5u);
    EXPECT_TRUE(engine::NumberParser::TryParse("-0", unsignedValue));
    EXPECT_EQ(unsignedValue, 0u);
}

TEST(NumberParserTest, DecimalNumbersFollowTheCultureNotTheLocale) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const std::vector<Case> invariant = {
        {"0.5", true, 0.5},
        {" -1.25e2 ", true, -125},
        {".5", true, 0.5},
        {"+3", true, 3},
        {"1,5", false, 0},
        {"1.2.3", false, 0},
        {"1e", false, 0},
        {"e5", false, 0},
        {"1e400", true, std::numeric_limits<double>::infinity()},
        {"-1e-400", true, -0.0},
        {"Infinity", true, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : invariant) {
        double value = 0;
        EXPECT_EQ(engine::NumberParser::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    double value = 0;
    EXPECT_TRUE(engine::NumberParser::TryParse("nan", value));
    EXPECT_TRUE(std::isnan(value));

    float comma = 0;
    EXPECT_TRUE(engine::NumberParser::TryParse("0,5", comma, Comma()));
    EXPECT_EQ(comma, 0.5f);
    EXPECT_FALSE(engine::NumberParser::TryParse("0.5", comma, Comma()));
}

TEST(NumberParserTest, DecimalNumbersTakeGroupSeparatorsInTheirPlaces) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    for (const Case& c : std::vector<Case>{{"1,500.00", true, 1500},
                                           {"-12,345,678.5", true, -12345678.5},
                                           {"999,999e2", true, 99999900},
                                           {"1,5", false, 0},
                                           {"1,5000", false, 0},
                                           {",500", false, 0},
                                           {"1,,500", false, 0},
                                           {"1500,", false, 0},
                                           {"1.500,5", false, 0},
                                           {"1,500.000,5", false, 0}}) {
        double value = 0;
        EXPECT_EQ(engine::NumberParser::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        float single = 0;
        EXPECT_EQ(engine::NumberParser::TryParse(c.text, single), c.ok) << c.text;
        engine::Decimal decimal;
        const bool noExponent = std::string_view(c.text).find('e') == std::string_view::npos;
        EXPECT_EQ(engine::Decimal::TryParse(c.text, decimal), c.ok && noExponent) << c.text;
    }
    float comma = 0;
    EXPECT_TRUE(engine::NumberParser::TryParse("1.500,25", comma, Comma()));
    EXPECT_EQ(comma, 1500.25f);
    engine::Decimal money;
    ASSERT_TRUE(engine::Decimal::TryParse("1,500.00", money));
    EXPECT_EQ(money.ToString(), "1500.00");
    // Whole numbers keep to plain digits.
    int whole = 0;
    EXPECT_FALSE(engine::NumberParser::TryParse("1,500", whole));
}

TEST(DecimalTest, KeepsItsDigitsAndComparesByValue) {
    engine::Decimal value;
    ASSERT_TRUE(engine::Decimal::TryParse(" 12.50 ", value));
    EXPECT_EQ(value.ToString(), "12.50");
    EXPECT_EQ(value, engine::Decimal(125, 1));
    EXPECT_DOUBLE_EQ(value.ToDouble(), 12.5);
    ASSERT_TRUE(engine::Decimal::TryParse("-0.001", value));
    EXPECT_EQ(value.ToString(), "-0.001");
    EXPECT_FALSE(engine::Decimal::TryParse("1,5", value));
    EXPECT_FALSE(engine::Decimal::TryParse("1e3", value));
    EXPECT_FALSE(engine::Decimal::TryParse("1234567890123456789", value));
    EXPECT_EQ(value.ToString(), "-0.001");
}
