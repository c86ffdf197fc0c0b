#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace {

using engine::RgbaImage;
using engine::TextureRegistry;

constexpr glm::u8vec4 kMagenta{255, 0, 255, 255};
constexpr glm::u8vec4 kBlack{0, 0, 0, 255};

std::set<std::uint32_t> DistinctColours(const RgbaImage& image) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const glm::u8vec4 c = image.At(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
        }
    }
    return colours;
}

TEST(TextureRegistryTest, UnknownKeysGetAVisibleCheckerLoggedOnce) {
    engine::ScopedLogCapture logs;
    TextureRegistry registry;
    for (const char* key : {"no-such-texture", "solid:zz0000", "panel:", "label:", "initials:--:123456"}) {
        SCOPED_TRACE(key);
        const RgbaImage& image = registry.Get(key);
        EXPECT_TRUE(registry.IsPlaceholder(key));
        ASSERT_EQ(image.Width(), TextureRegistry::kTileSize);
        EXPECT_EQ(image.At(0, 0), kMagenta);
        EXPECT_EQ(image.At(8, 0), kBlack);
        EXPECT_EQ(image.At(8, 8), kMagenta);
        EXPECT_EQ(DistinctColours(image).size(), 2u);
    }
    registry.Get("no-such-texture");
    std::size_t warnings = 0;
    for (const auto& entry : logs.Entries()) {
        warnings += entry.message.find("'no-such-texture'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1u);
}

TEST(TextureRegistryTest, RegisteringReplacesTheImageAndItsRevision) {
    engine::ScopedLogCapture logs;
    TextureRegistry registry;
    const TextureRegistry::Entry& entry = registry.GetEntry("poster");
    const std::uint64_t placeholderRevision = entry.revision;
    ASSERT_TRUE(entry.placeholder);

    registry.Register("poster", RgbaImage(2, 3, {10, 20, 30, 255}));
    EXPECT_FALSE(entry.placeholder);
    EXPECT_NE(entry.revision, placeholderRevision);
    EXPECT_EQ(registry.Get("poster").Height(), 3);
    EXPECT_EQ(registry.Get("poster").At(1, 2), glm::u8vec4(10, 20, 30, 255));
}

TEST(TextureRegistryTest, GeneratedKeys) {
    TextureRegistry registry;
    EXPECT_EQ(registry.Get("white").At(0, 0), glm::u8vec4(255));
    EXPECT_EQ(registry.Get("solid:ff8000").At(1, 1), glm::u8vec4(255, 128, 0, 255));
    EXPECT_EQ(registry.Get("solid:#00ff0080").At(0, 0), glm::u8vec4(0, 255, 0, 128));

    const RgbaImage& panel = registry.Get("panel:3366cc");
    EXPECT_EQ(panel.At(0, 0).a, 0) << "rounded corners are clear";
    EXPECT_EQ(panel.At(32, 32), glm::u8vec4(0x33, 0x66, 0xcc, 255));

    // A label keeps its tile colour and inks its text in a contrasting one.
    const RgbaImage& label = registry.Get("initials:Cola Zero:202080");
    EXPECT_FALSE(registry.IsPlaceholder("initials:Cola Zero:202080"));
    const auto labelColours = DistinctColours(label);
    EXPECT_TRUE(labelColours.count(0x202080ffu));
    EXPECT_TRUE(labelColours.count(0xffffffffu));
    // Without a colour the tile's comes from the name, the same in every run.
    TextureRegistry other;
    EXPECT_FALSE(registry.IsPlaceholder("initials:Cola Zero"));
    EXPECT_EQ(registry.Get("initials:Cola Zero").At(2, 32), other.Get("initials:Cola Zero").At(2, 32));

    // Long labels widen the tile instead of clipping the text.
    EXPECT_GT(registry.Get("label:PRICE TAG").Width(), TextureRegistry::kTileSize);

    for (const char* icon : {"cash", "diamond", "energy", "exp", "box"}) {
        SCOPED_TRACE(icon);
        const RgbaImage& image = registry.Get(icon);
        EXPECT_FALSE(registry.IsPlaceholder(icon));
        EXPECT_EQ(image.At(0, 0).a, 0) << "icons sit on a clear background";
        EXPECT_EQ(image.At(32, 32).a, 255) << "and are drawn in the middle";
    }
    EXPECT_NE(DistinctColours(registry.Get("cash")), DistinctColours(registry.Get("diamond")));
}

// Rows of the image holding a pixel of that colour.
int RowsWith(const RgbaImage& image, glm::u8vec4 colour) {
    int rows = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) == colour) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

TEST(TextureRegistryTest, APlateIsAsWideAsAskedWithItsLettersAsTallAsItAllows) {
    TextureRegistry registry;
    // A display line six times as wide as tall: drawn so, it is not stretched to fit.
    const RgbaImage& plate = registry.Get("plate:384:$3.50:1F2A44");
    ASSERT_FALSE(registry.IsPlaceholder("plate:384:$3.50:1F2A44"));
    EXPECT_EQ(plate.Width(), 384);
    EXPECT_EQ(plate.Height(), TextureRegistry::kTileSize);
    EXPECT_EQ(plate.At(200, 5), glm::u8vec4(0x1f, 0x2a, 0x44, 255));
    EXPECT_GE(RowsWith(plate, glm::u8vec4(255)), TextureRegistry::kTileSize / 2)
        << "letters half the plate high";
    // Text too long for the width gets smaller letters, not clipped ones.
    const RgbaImage& narrow = registry.Get("plate:64:$1234.50:1F2A44");
    EXPECT_EQ(narrow.Width(), 64);
    EXPECT_GT(RowsWith(narrow, glm::u8vec4(255)), 0);
    EXPECT_EQ(narrow.At(0, 32), glm::u8vec4(0x1f, 0x2a, 0x44, 255)) << "a margin at the ends";
    for (const char* bad : {"plate:0:TEXT:1F2A44", "plate:wide:TEXT:1F2A44", "plate:64"}) {
        SCOPED_TRACE(bad);
        const engine::ScopedLogCapture log;
        EXPECT_TRUE(registry.IsPlaceholder(bad));
    }
}

TEST(TextureRegistryTest, APlateKeyDrawsAPlateOfTheQuadsShapeForAnyTextAndShape) {
    TextureRegistry registry;
    struct Case {
        float aspect;
        std::string text;
        int width;
    };
    for (const Case& c :
         std::vector<Case>{{6.f, "$3.50", 384}, {2.2f, "", 141}, {0.f, "A:B", 1}, {1e6f, "$1", 4096}}) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.aspect));
        const std::string key = TextureRegistry::PlateKey(c.aspect, c.text, {0xff, 0xf4, 0xc2, 255});
        EXPECT_FALSE(registry.IsPlaceholder(key)) << key;
        EXPECT_EQ(registry.Get(key).Width(), c.width);
        EXPECT_EQ(registry.Get(key).At(0, 10), glm::u8vec4(0xff, 0xf4, 0xc2, 255));
    }
}

TEST(TextureRegistryTest, InitialsAndColours) {
    EXPECT_EQ(TextureRegistry::Initials("cola zero"), "CZ");
    EXPECT_EQ(TextureRegistry::Initials("  apple-juice box xl"), "AJB");
    EXPECT_EQ(TextureRegistry::Initials("7up"), "7");
    EXPECT_EQ(TextureRegistry::Initials("--"), "");

    EXPECT_EQ(TextureRegistry::ParseColour("#A0b1C2"), glm::u8vec4(0xa0, 0xb1, 0xc2, 255));
    EXPECT_EQ(TextureRegistry::ParseColour("01020304"), glm::u8vec4(1, 2, 3, 4));
    for (const char* bad : {"", "#", "12345", "1234567", "gg0000", "#12 456"}) {
        EXPECT_EQ(TextureRegistry::ParseColour(bad), std::nullopt) << bad;
    }
}

}  // namespace
