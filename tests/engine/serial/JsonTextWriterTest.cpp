#include "engine/serial/JsonTextWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Json.h"

using engine::JsonMember;

namespace {

// The text written straight from value is the text of its dumped tree.
template <class T>
void ExpectTreeText(const T& value) {
    const std::string tree = engine::WriteJson(value);
    EXPECT_EQ(engine::WriteJsonText(value), tree);
}

enum class Mood : std::int8_t { Low = -3, High = 4 };

struct Labels {
    std::string plain;
    std::string escaped;
    std::vector<std::string> more;

    static constexpr auto kJsonMembers =
        std::tuple{JsonMember{"Plain", &Labels::plain}, JsonMember{"Quote\"d\tname\x01", &Labels::escaped},
                   JsonMember{"Ünï", &Labels::more}};
};

struct Empty {
    static constexpr auto kJsonMembers = std::tuple{};
};

// A tree keeps the later of two members of one name, in the earlier one's place.
struct Twice {
    int first = 1;
    int second = 2;
    float other = 0.5f;
    static constexpr auto kJsonMembers = std::tuple{
        JsonMember{"A", &Twice::first}, JsonMember{"B", &Twice::other}, JsonMember{"A", &Twice::second}};
};

// A type whose codec only builds a tree.
struct Stamp {
    int day = 0;
};

struct Everything {
    bool flag = true;
    std::int64_t small = std::numeric_limits<std::int64_t>::min();
    std::uint64_t big = std::numeric_limits<std::uint64_t>::max();
    std::uint8_t byte = 255;
    char16_t unit = u'\xFFFF';
    Mood mood = Mood::Low;
    double precise = 0.1;
    engine::Decimal price{-1250, 2};
    engine::Color tint{0.1f, 0.2f, 0.3f, 1.f};
    engine::Color32 tint32{1, 2, 3, 255};
    engine::Rect area{-1.5f, 2.f, 1e-45f, 3e38f};
    engine::RectInt cells{-4, 5, 6, 7};
    engine::Bounds box{{0.f, 1.f, 2.f}, {0.5f, 0.5f, 0.5f}};
    engine::BoundsInt grid{{-1, 0, 1}, {2, 3, 4}};
    glm::vec2 anchor{-0.f, 1e20f};
    glm::ivec3 tile{-7, 0, 2147483647};
    glm::quat turn{-4.371139e-08f, 0.f, 1.f, 0.f};
    std::vector<bool> bits{true, false, true};
    std::vector<std::vector<int>> nested{{}, {1}, {}};
    Labels labels{"plain",
                  "\"\\\b\f\n\r\t\x01\x1f\x7f",
                  {"", "say \"hi\"", "C:\\shop", "Ünïcode 🛒", "bro\xffken\xc3", "</tag>"}};
    Empty empty;
    Twice twice;
    Stamp stamp{12};
    std::vector<Stamp> stamps{{1}, {2}};

    static constexpr auto kJsonMembers =
        std::tuple{JsonMember{"Flag", &Everything::flag},       JsonMember{"Small", &Everything::small},
                   JsonMember{"Big", &Everything::big},         JsonMember{"Byte", &Everything::byte},
                   JsonMember{"Unit", &Everything::unit},       JsonMember{"Mood", &Everything::mood},
                   JsonMember{"Precise", &Everything::precise}, JsonMember{"Price", &Everything::price},
                   JsonMember{"Tint", &Everything::tint},       JsonMember{"Tint32", &Everything::tint32},
                   JsonMember{"Area", &Everything::area},       JsonMember{"Cells", &Everything::cells},
                   JsonMember{"Box", &Everything::box},         JsonMember{"Grid", &Everything::grid},
                   JsonMember{"Anchor", &Everything::anchor},   JsonMember{"Tile", &Everything::tile},
                   JsonMember{"Turn", &Everything::turn},       JsonMember{"Bits", &Everything::bits},
                   JsonMember{"Nested", &Everything::nested},   JsonMember{"Labels", &Everything::labels},
                   JsonMember{"Empty", &Everything::empty},     JsonMember{"Twice", &Everything::twice},
                   JsonMember{"Stamp", &Everything::stamp},     JsonMember{"Stamps", &Everything::stamps}};
};

}  // namespace

template <>
struct engine::JsonCodec<Stamp> {
    static void Write(Json& out, const Stamp& value) { out = {{"Day", value.day}, {"Note", "tree"}}; }
    static void Read(const Json&, Stamp&) {}
};

TEST(JsonTextWriterTest, FloatsAreWrittenAsTheirTreePrintsThem) {
    const float floats[] = {
        0.f,
        -0.f,
        0.1f,
        -0.3f,
        3.f,
        1234.56f,
        -4.371139e-08f,
        1e-45f,
        -1e-45f,
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        1e-5f,
        1e-4f,
        1e15f,
        1e16f,
        1e20f,
        123456790.f,
        16777216.f,
        0.7071f,
        1.f / 3.f,
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
    };
    for (const float value : floats) {
        SCOPED_TRACE(value);
        ExpectTreeText(value);
    }
    const double doubles[] = {0.1,
                              -0.0,
                              1e300,
                              5e-324,
                              1e15,
                              1e16,
                              123456789012345678.0,
                              2.0 / 3.0,
                              std::numeric_limits<double>::quiet_NaN()};
    for (const double value : doubles) {
        SCOPED_TRACE(value);
        ExpectTreeText(value);
    }
    EXPECT_EQ(engine::WriteJsonText(std::vector<float>{-4.371139e-08f, 1e-45f, 0.f, 1e16f}),
              "[-4.371139e-08,1e-45,0.0,1e+16]");
}

TEST(JsonTextWriterTest, EveryValueKindIsWrittenAsItsTreePrintsIt) {
    ExpectTreeText(Everything{});
    ExpectTreeText(Labels{});
    ExpectTreeText(Empty{});
    ExpectTreeText(std::vector<Everything>{});
    ExpectTreeText(std::vector<Everything>(2));
    ExpectTreeText(std::string("\xed\xa0\x80 surrogate, \xf4\x90\x80\x80 past the last code point"));

    EXPECT_EQ(engine::WriteJsonText(Twice{}), R"({"A":2,"B":0.5})");
    const std::string labels = engine::WriteJsonText(Labels{"a", "\"\n", {"\x7f"}});
    EXPECT_EQ(labels, "{\"Plain\":\"a\",\"Quote\\\"d\\tname\\u0001\":\"\\\"\\n\",\"Ünï\":[\"\x7f\"]}");
}

namespace {

struct Part {
    virtual ~Part() = default;
    int id = 0;
    static constexpr auto kJsonMembers = std::tuple{JsonMember{"Id", &Part::id}};
};

struct Bolt : Part {
    float length = 0.25f;
    std::string label = "m\u00e4tric \"6\"";
    static constexpr auto kJsonMembers =
        std::tuple_cat(Part::kJsonMembers,
                       std::tuple{JsonMember{"Length", &Bolt::length}, JsonMember{"Label", &Bolt::label}});
};

// A member under the name the list keeps the type in: the tree overwrites the type's name with it.
struct Spoof : Part {
    std::string kind = "not a type";
    static constexpr auto kJsonMembers =
        std::tuple_cat(Part::kJsonMembers, std::tuple{JsonMember{"$type", &Spoof::kind}});
};

const engine::JsonTypeRegistry<Part>& PartTypes() {
    static const auto types = [] {
        engine::JsonTypeRegistry<Part> registry;
        registry.Register<Bolt>("Parts.Bolt");
        registry.Register<Spoof>("Spoof");
        registry.Register<Part>("Part");
        return registry;
    }();
    return types;
}

struct Bin {
    std::vector<std::unique_ptr<Part>> parts;
    std::vector<std::unique_ptr<Part>> spares;
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonPolymorphicMember{"Parts", &Bin::parts, &PartTypes},
                   engine::JsonPolymorphicMember{"Spares", &Bin::spares, &PartTypes, "kind"}};
};

}  // namespace

TEST(JsonTextWriterTest, PolymorphicListsAreWrittenAsTheirTreePrintsThem) {
    Bin bin;
    ExpectTreeText(bin);

    for (auto* list : {&bin.parts, &bin.spares}) {
        auto bolt = std::make_unique<Bolt>();
        bolt->id = 7;
        list->push_back(std::move(bolt));
        list->push_back(nullptr);
        list->push_back(std::make_unique<Spoof>());
        list->push_back(std::make_unique<Part>());
    }
    ExpectTreeText(bin);
    EXPECT_TRUE(engine::WriteJsonText(bin).starts_with(
        R"({"Parts":[{"$type":"Parts.Bolt","Id":7,"Length":0.25,"Label":"mätric \"6\""},null,)"
        R"({"$type":"not a type","Id":0},{"$type":"Part","Id":0}],"Spares":[{"kind":"Parts.Bolt",)"));

    struct Unregistered : Part {};
    bin.parts.push_back(std::make_unique<Unregistered>());
    EXPECT_THROW(engine::WriteJsonText(bin), std::logic_error);
}
