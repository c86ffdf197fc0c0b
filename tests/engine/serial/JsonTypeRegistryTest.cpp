#include "engine/serial/JsonTypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"

using engine::JsonMember;

namespace shapes {

struct Shape {
    virtual ~Shape() = default;
    int colour = 1;
    static constexpr auto kJsonMembers = std::tuple{JsonMember{"Colour", &Shape::colour}};
};

struct Square : Shape {
    int side = 1;
    static constexpr auto kJsonMembers =
        std::tuple_cat(Shape::kJsonMembers, std::tuple{JsonMember{"Side", &Square::side}});
};

struct Circle : Shape {
    float radius = 1.0f;
    static constexpr auto kJsonMembers =
        std::tuple_cat(Shape::kJsonMembers, std::tuple{JsonMember{"Radius", &Circle::radius}});
};

struct Triangle : Shape {};

const engine::JsonTypeRegistry<Shape>& ShapeTypes() {
    static const auto types = [] {
        engine::JsonTypeRegistry<Shape> registry;
        registry.Register<Square>("Game.Square, Shapes");
        registry.Register<Circle>();
        return registry;
    }();
    return types;
}

struct Display {
    std::string name;
    std::vector<std::unique_ptr<Shape>> shapes;
    std::vector<std::unique_ptr<Shape>> spares;

    static constexpr auto kJsonMembers =
        std::tuple{JsonMember{"Name", &Display::name},
                   engine::JsonPolymorphicMember{"Shapes", &Display::shapes, &ShapeTypes},
                   engine::JsonPolymorphicMember{"Spares", &Display::spares, &ShapeTypes, "kind"}};
};

template <class T>
std::unique_ptr<Shape> Make(int colour, auto size) {
    auto shape = std::make_unique<T>();
    shape->colour = colour;
    if constexpr (std::is_same_v<T, Square>) {
        shape->side = size;
    } else {
        shape->radius = size;
    }
    return shape;
}

}  // namespace shapes

using namespace shapes;

TEST(JsonPolymorphicListTest, ElementsRoundTripWithTheirTypeNames) {
    Display display;
    display.name = "Front";
    display.shapes.push_back(Make<Square>(2, 3));
    display.shapes.push_back(nullptr);
    display.shapes.push_back(Make<Circle>(1, 0.5f));
    display.spares.push_back(Make<Circle>(5, 2.0f));

    const std::string text = engine::WriteJson(display);
    EXPECT_EQ(
        text,
        R"({"Name":"Front","Shapes":[{"$type":"Game.Square, Shapes","Colour":2,"Side":3},null,)"
        R"({"$type":"Circle","Colour":1,"Radius":0.5}],"Spares":[{"kind":"Circle","Colour":5,"Radius":2.0}]})");

    Display read;
    engine::ReadInto(text, read);
    ASSERT_EQ(read.shapes.size(), 3u);
    auto* square = dynamic_cast<Square*>(read.shapes[0].get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->colour, 2);
    EXPECT_EQ(square->side, 3);
    EXPECT_EQ(read.shapes[1], nullptr);
    auto* circle = dynamic_cast<Circle*>(read.shapes[2].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius, 0.5f);
    ASSERT_EQ(read.spares.size(), 1u);
    EXPECT_EQ(dynamic_cast<Circle*>(read.spares[0].get())->colour, 5);
    EXPECT_EQ(engine::WriteJson(read), text);
}

TEST(JsonPolymorphicListTest, UnknownTypeNameIsSkippedWithAWarning) {
    engine::ScopedLogCapture log;
    Display display;
    display.shapes.push_back(Make<Square>(9, 9));

    engine::ReadInto(R"({"Shapes":[{"$type":"Circle","Radius":4},{"$type":"Hexagon","Colour":3},)"
                     R"({"$type":"Game.Square, Shapes","Side":6}]})",
                     display);

    ASSERT_EQ(display.shapes.size(), 2u) << "the list is replaced whole, less the unknown element";
    auto* circle = dynamic_cast<Circle*>(display.shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius, 4.0f);
    EXPECT_EQ(circle->colour, 1) << "an element keeps its defaults for members the text lacks";
    auto* square = dynamic_cast<Square*>(display.shapes[1].get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->side, 6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Hexagon\""));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(JsonPolymorphicListTest, MalformedElementsFailTheReadAndNameTheElement) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"Name":"New","Shapes":[{"Colour":2}]})", "Shapes[0].$type: missing"},
        {R"({"Shapes":[{"$type":7}]})", "Shapes[0].$type: expected a string, got number"},
        {R"({"Shapes":[{"$type":"Circle"},{"$type":"Game.Square, Shapes","Side":"big"}]})",
         "Shapes[1].Side: expected an integer, got string"},
        {R"({"Spares":[{"$type":"Circle"}]})", "Spares[0].kind: missing"},
        {R"({"Shapes":["Circle"]})", "Shapes[0]: expected an object, got string"},
        {R"({"Shapes":{"$type":"Circle"}})", "Shapes: expected an array, got object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Display display;
        display.name = "Old";
        display.shapes.push_back(Make<Square>(2, 2));
        std::string error;

        EXPECT_FALSE(engine::TryReadInto(c.text, display, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(display.name, "Old");
        ASSERT_EQ(display.shapes.size(), 1u);
        EXPECT_EQ(dynamic_cast<Square*>(display.shapes[0].get())->side, 2);
    }
}

TEST(JsonTypeRegistryTest, ConstructsOnlyRegisteredNames) {
    const auto& types = ShapeTypes();
    EXPECT_TRUE(types.Factories().Contains("Circle"));
    EXPECT_EQ(types.Read("Hexagon", engine::Json::object()), nullptr);
    EXPECT_EQ(types.Read("Square", engine::Json::object()), nullptr) << "only the registered name counts";

    const Triangle triangle;
    EXPECT_EQ(types.NameOf(triangle), nullptr);
    Display display;
    display.shapes.push_back(std::make_unique<Triangle>());
    EXPECT_THROW(engine::WriteJson(display), std::logic_error);

    engine::JsonTypeRegistry<Shape> registry;
    registry.Register<Square>("Square");
    EXPECT_THROW(registry.Register<Circle>("Square"), std::logic_error);
    EXPECT_THROW(registry.Register<Square>("Box"), std::logic_error);
    EXPECT_FALSE(registry.Factories().Contains("Box"));
}
