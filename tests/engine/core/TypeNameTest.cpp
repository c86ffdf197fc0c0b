#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "engine/core/FactoryRegistry.h"
#include "engine/core/TypeName.h"

namespace sample {
struct Plain {};
struct Declared {
    static constexpr std::string_view kFullTypeName = "Vendor.Runtime.Declared";
};
template <class T>
struct Holder {};
}  // namespace sample

TEST(TypeNameTest, NamesAreReadableAndDotted) {
    EXPECT_EQ(engine::FullTypeName<sample::Plain>(), "sample.Plain");
    EXPECT_EQ(engine::TypeName<sample::Plain>(), "Plain");
    EXPECT_EQ(engine::FullTypeName<sample::Declared>(), "Vendor.Runtime.Declared");
    EXPECT_EQ(engine::TypeName<sample::Declared>(), "Declared");
    EXPECT_EQ(engine::TypeName<sample::Holder<sample::Plain>>(), "Holder<sample.Plain>");
    EXPECT_EQ(engine::TypeName<int>(), "int");
}

TEST(TypeNameTest, RuntimeNamesFollowTheDynamicType) {
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    const std::unique_ptr<Base> owner = std::make_unique<Derived>();
    const Base& object = *owner;
    EXPECT_EQ(engine::FullTypeName(typeid(sample::Plain)), "sample.Plain");
    EXPECT_EQ(engine::FullTypeName(typeid(sample::Holder<sample::Plain>)), "sample.Holder<sample.Plain>");
    EXPECT_EQ(engine::ShortTypeName(engine::FullTypeName(typeid(object))), "Derived");
}

namespace {
struct Shape {
    virtual ~Shape() = default;
    virtual int Sides() const = 0;
};
struct Square : Shape {
    int Sides() const override { return 4; }
};
}  // namespace

TEST(FactoryRegistryTest, ConstructsOnlyRegisteredNames) {
    engine::FactoryRegistry<Shape> registry;
    registry.Register<Square>("Square");

    auto square = registry.Create("Square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Sides(), 4);
    EXPECT_EQ(registry.Create("std::system"), nullptr);
    EXPECT_EQ(registry.Create(""), nullptr);
    EXPECT_THROW(registry.Register<Square>("Square"), std::logic_error);
}
