#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/sheets/BrasselSheetsProfile.h"
#include "game/framework/sheets/ImportType.h"
#include "game/framework/sheets/StringConverter.h"
#include "game/framework/sheets/Util.h"

namespace {

using BrasselSheets::ImportType;
using BrasselSheets::Extension::DateTime;
using BrasselSheets::Extension::StringConverter;

template <class T>
struct Case {
    const char* text;
    T expected;
};

template <class T>
void ExpectConversions(const std::vector<Case<T>>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(StringConverter::Convert<T>(c.text), c.expected) << "'" << c.text << "'";
    }
}

DateTime At(int year, unsigned month, unsigned day, std::chrono::nanoseconds time = {}) {
    return std::chrono::time_point_cast<DateTime::duration>(
               std::chrono::sys_days(std::chrono::year(year) / month / day)) +
           std::chrono::duration_cast<DateTime::duration>(time);
}

struct Label {
    explicit Label(std::string text) : text(std::move(text)) {}
    std::string text;
    friend bool operator==(const Label&, const Label&) = default;
};

struct NoConversion {};
struct SomeAsset : engine::DataAsset {};

// Cell text upper-cased, to show that a user converter comes first.
struct Shout {
    explicit Shout(std::string value) : text(std::move(value)) {}
    std::string text;
};
class ShoutConverter : public BrasselSheets::Extension::IBrasselConvertible<Shout> {
public:
    Shout Exchange(std::string_view text) const override {
        std::string upper(text);
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return Shout(std::move(upper));
    }
};

}  // namespace

TEST(StringConverterTest, NumbersTakeTheirNeutralValueWhenTheCellDoesNotParse) {
    ExpectConversions<std::int32_t>(
        {{"42", 42}, {" -7 ", -7}, {"x", 0}, {"1.5", 0}, {"99999999999", 0}, {"", 0}});
    ExpectConversions<std::int16_t>({{"-32768", -32768}, {"40000", 0}});
    ExpectConversions<std::int64_t>({{"-9000000000", -9000000000}});
    ExpectConversions<std::uint64_t>({{"18446744073709551615", 18446744073709551615ull}, {"-1", 0}});
    ExpectConversions<std::uint32_t>({{"4000000000", 4000000000u}});
    ExpectConversions<std::uint16_t>({{"65535", 65535}, {"65536", 0}});
    ExpectConversions<std::uint8_t>({{"255", 255}, {"300", 0}});
    ExpectConversions<std::int8_t>({{"-5", -5}});
    ExpectConversions<float>({{"0.5", 0.5f}, {"1e3", 1000.f}, {"1,5", 0.f}, {"abc", 0.f}});
    ExpectConversions<double>({{"-2.25", -2.25}, {"", 0.0}});
    ExpectConversions<engine::Decimal>({{"12.50", engine::Decimal(1250, 2)}, {"1e2", engine::Decimal()}});
}

TEST(StringConverterTest, TextCharactersFlagsAndDates) {
    ExpectConversions<std::string>({{" as is ", " as is "}});
    ExpectConversions<char16_t>({{"abc", u'a'}, {"\xC3\xA9t\xC3\xA9", u'\u00E9'}, {"", u'\0'}});
    ExpectConversions<bool>({{"TRUE", true},
                             {" false ", false},
                             {"1.5", true},
                             {"0", false},
                             {"-1", false},
                             {"yes", false},
                             {"", false}});
    using namespace std::chrono_literals;
    ExpectConversions<DateTime>({{"2024-02-29", At(2024, 2, 29)},
                                 {"2024-02-29 13:45:10.5", At(2024, 2, 29, 13h + 45min + 10s + 500ms)},
                                 {"2024/03/01T08:05", At(2024, 3, 1, 8h + 5min)},
                                 {"03/15/2024", At(2024, 3, 15)},
                                 {"2023-02-29", BrasselSheets::Extension::kZeroDate},
                                 {"2024-01-01 24:00", BrasselSheets::Extension::kZeroDate},
                                 {"tomorrow", BrasselSheets::Extension::kZeroDate}});
    EXPECT_EQ(BrasselSheets::Extension::DateTimeText(At(2024, 2, 29, 13h + 45min + 10s + 500ms)),
              "2024-02-29T13:45:10.5000000");
    EXPECT_EQ(BrasselSheets::Extension::DateTimeText(BrasselSheets::Extension::kZeroDate),
              "0001-01-01T00:00:00");
}

TEST(StringConverterTest, VectorsAndShapesPadMissingPartsWithZero) {
    ExpectConversions<glm::vec2>({{"", {0, 0}}, {"1.5, -2", {1.5f, -2}}, {"1,2,3", {1, 2}}});
    ExpectConversions<glm::vec3>({{"1,2", {1, 2, 0}}, {"1,,3", {1, 0, 3}}, {"a,2,3", {0, 2, 3}}});
    ExpectConversions<glm::vec4>({{"1,2,3,4", {1, 2, 3, 4}}});
    ExpectConversions<glm::ivec2>(
        {{"1.9,-1.9", {1, -1}}, {"nan,1e20", {0, std::numeric_limits<int>::max()}}});
    ExpectConversions<glm::ivec3>({{"4,5", {4, 5, 0}}});
    ExpectConversions<engine::Rect>({{"1,2,3,4", {1, 2, 3, 4}}});
    ExpectConversions<engine::RectInt>({{"1.5,2.5,3.5", {1, 2, 3, 0}}});
    ExpectConversions<engine::BoundsInt>({{"1,2,3,4,5,6", {{1, 2, 3}, {4, 5, 6}}}});
    const auto box = StringConverter::Convert<engine::Bounds>("0,1,2, 2,4,6");
    EXPECT_EQ(box.center, glm::vec3(0, 1, 2));
    EXPECT_EQ(box.extents, glm::vec3(1, 2, 3));
}

TEST(StringConverterTest, ColoursFromHtmlCodesOrFloats) {
    const auto red = StringConverter::Convert<engine::Color>("#FF000080");
    EXPECT_EQ(red.r, 1.f);
    EXPECT_EQ(red.g, 0.f);
    EXPECT_NEAR(red.a, 0.5f, 0.01f);
    ExpectConversions<engine::Color>({{"1,0.5,0", {1, 0.5f, 0, 1}},
                                      {"1,0.5,0,0.25", {1, 0.5f, 0, 0.25f}},
                                      {"", {0, 0, 0, 0}},
                                      {"#GG0000", {0, 0, 0, 0}},
                                      {"#12345", {0, 0, 0, 0}}});
    ExpectConversions<engine::Color32>({{"255,128,0", {255, 128, 0, 255}},
                                        {"1,0.5,0,0.5", {255, 127, 0, 127}},
                                        {"#F00", {255, 0, 0, 255}},
                                        {"#1020304F", {0x10, 0x20, 0x30, 0x4F}},
                                        {"", {0, 0, 0, 0}}});
}

TEST(StringConverterTest, EnumerationsArraysUserConvertersAndTextConstructors) {
    ExpectConversions<ImportType>({{"2", ImportType::Automatic},
                                   {"manual", ImportType::Manual},
                                   {" Magic ", ImportType::Magic},
                                   {"7", static_cast<ImportType>(7)},
                                   {"nothing", ImportType::BindData}});
    EXPECT_EQ(StringConverter::Convert<std::string>("a ; b;c", ";"),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StringConverter::Convert<int>("1,2,,3", ","), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(StringConverter::Convert<int>("1 2\t3", ""), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(StringConverter::Convert<Label>("tag"), Label("tag"));

    StringConverter::RegisterUserConverter(std::make_shared<ShoutConverter>());
    EXPECT_EQ(StringConverter::Convert<Shout>("hey").text, "HEY");
    EXPECT_EQ(std::any_cast<Shout>(StringConverter::Convert(typeid(Shout), "hi")).text, "HI");
    EXPECT_THROW(StringConverter::RegisterUserConverter(std::make_shared<ShoutConverter>()),
                 std::invalid_argument);

    EXPECT_EQ(std::any_cast<std::int32_t>(StringConverter::Convert(typeid(std::int32_t), "12")), 12);
    EXPECT_THROW(StringConverter::Convert(typeid(NoConversion), "x"), std::invalid_argument);
}

TEST(StringConverterTest, IsConvertableLooksThroughArrays) {
    EXPECT_TRUE(StringConverter::IsConvertable<std::vector<std::vector<glm::vec3>>>());
    EXPECT_TRUE(StringConverter::IsConvertable<ImportType>());
    EXPECT_TRUE(StringConverter::IsConvertable<std::shared_ptr<SomeAsset>>());
    EXPECT_TRUE(StringConverter::IsConvertable<Label>());
    EXPECT_FALSE(StringConverter::IsConvertable<NoConversion>());
    EXPECT_TRUE(StringConverter::IsConvertable(typeid(engine::Color32)));
    EXPECT_FALSE(StringConverter::IsConvertable(typeid(ImportType)));
}

TEST(StringConverterTest, FloatListsAndBytes) {
    EXPECT_EQ(StringConverter::SplitCommaSeparatedFloats("", 3), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(StringConverter::SplitCommaSeparatedFloats(" 1 , 2.5,x", 1), (std::vector<float>{1, 2.5f, 0}));
    EXPECT_EQ(StringConverter::SplitCommaSeparatedFloats("4", 2), (std::vector<float>{4, 0}));

    struct ByteCase {
        float value;
        std::uint8_t expected;
    };
    const std::vector<ByteCase> bytes = {{0.5f, 127}, {1.f, 255},   {2.f, 2},    {128.7f, 128},
                                         {-1.f, 0},   {300.f, 255}, {0.001f, 0}, {std::nanf(""), 0}};
    for (const ByteCase& c : bytes) {
        EXPECT_EQ(StringConverter::FloatToByte(c.value), c.expected) << c.value;
    }
}

TEST(SheetUtilTest, FnvHashRunsOverUtf16Units) {
    using BrasselSheets::Extension::Util;
    EXPECT_EQ(Util::FNVHash("abc"), 0x1A47E90Bu);
    // U+00E9 is one unit, the same as the Latin-1 byte E9, not the two UTF-8 bytes.
    EXPECT_EQ(Util::FNVHash("\xC3\xA9"), 0x6C0B6C44u);
    // U+20AC is mixed in as one 16-bit unit.
    EXPECT_EQ(Util::FNVHash("\xE2\x82\xAC"), 0xA93E2C4Bu);
    EXPECT_EQ(Util::FNVHash(""), 2166136261u);
}

TEST(BrasselSheetsProfileTest, ProfileNumbersAreNeverReused) {
    BrasselSheets::Data::BrasselSheetsProfile profiles;
    profiles.AddNewProfile();
    profiles.AddNewProfile();
    profiles.AddNewProfile();
    profiles.RemoveProfile(1);
    profiles.AddNewProfile();
    std::vector<std::string> names;
    for (const auto& profile : profiles) {
        names.push_back(profile.ProfileName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Profile0", "Profile2", "Profile3"}));
    EXPECT_EQ(profiles[0].WorksheetName, "Sheet1");
    EXPECT_EQ(profiles[0].AssetType, "None");
    EXPECT_EQ(profiles[0].AssetDirectory, "Assets/Data");
    EXPECT_THROW(profiles[3], std::out_of_range);
}
