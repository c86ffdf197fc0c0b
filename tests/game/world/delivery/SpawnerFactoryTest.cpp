/*
 * Checks that a delivery kind's stored name is turned into a spawner only through a table of names
 * and maker functions. Most tests pass their own small table whose maker builds a counting stub,
 * so they can tell a returned object from a refused name and see how many were built. Refusals
 * return null and log an error, with different messages for an unknown name and for a known name
 * without a maker.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/GameTestWorld.h"
#include "game/world/delivery/SpawnerFactory.h"

namespace {

class CountingSpawner final : public IShipperSpawner {
public:
    // Shared by all instances and surviving from test to test, so the fixture's constructor has to
    // reset it.
    inline static int made = 0;
    CountingSpawner() { ++made; }
    engine::Task<void> SpawnContainer(int, glm::vec3, glm::quat) override { co_return; }
};

std::unique_ptr<IShipperSpawner> MakeCounting() {
    return std::make_unique<CountingSpawner>();
}

class SpawnerFactoryTest : public testing_support::GameTestWorld {
protected:
    SpawnerFactoryTest() { CountingSpawner::made = 0; }
};

TEST_F(SpawnerFactoryTest, AKnownNameMakesANewSpawnerOfItsKindEachTime) {
    // The second entry has a name but a null maker, which must be reported and not called.
    const SpawnerFactory::Kind kinds[] = {{"Goods", &MakeCounting}, {"Shelves", nullptr}};
    const auto first = SpawnerFactory::CreateShipperSpawner("Goods", kinds);
    const auto second = SpawnerFactory::CreateShipperSpawner("Goods", kinds);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(dynamic_cast<CountingSpawner*>(first.get()), nullptr);
    EXPECT_EQ(CountingSpawner::made, 2);

    EXPECT_EQ(SpawnerFactory::CreateShipperSpawner("Shelves", kinds), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'Shelves' has no spawner"));
}

// Stored text is matched whole against the table; no other text constructs anything.
TEST_F(SpawnerFactoryTest, TextThatNamesNoKindOfTheTableGivesNoneAndIsLogged) {
    const SpawnerFactory::Kind kinds[] = {{"Goods", &MakeCounting}};
    // The texts differ from "Goods" by being empty, by case, by a trailing space or by a prefix.
    // The last two are names from the game's own table, refused because only the table passed in
    // counts.
    for (const std::string text : {"", "goods", "Goods ", "CountingSpawner", "Assembly-CSharp.Goods",
                                   "ItemPackSpawner", "ShelfPackSpawner"}) {
        EXPECT_EQ(SpawnerFactory::CreateShipperSpawner(text, kinds), nullptr) << text;
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'" + text + "' names no delivery kind"))
            << text;
    }
    EXPECT_EQ(CountingSpawner::made, 0);
}

TEST_F(SpawnerFactoryTest, TheGameTableHoldsTheTwoKindsTheOrderShopWrites) {
    ASSERT_EQ(SpawnerFactory::Kinds().size(), 2u);
    EXPECT_EQ(SpawnerFactory::Kinds()[0].name, "ItemPackSpawner");
    EXPECT_EQ(SpawnerFactory::Kinds()[1].name, "ShelfPackSpawner");
    // Called without a table, the function falls back to the game's own, which has no such name.
    EXPECT_EQ(SpawnerFactory::CreateShipperSpawner("NormalShelf"), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'NormalShelf' names no delivery kind"));
}

}  // namespace
