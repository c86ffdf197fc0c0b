/*
 * Checks how a delivery area assigns drop points to goods ids. The first request for an id takes
 * the next point in list order, and later requests for that id return the same point. Each area
 * gets its points as child objects, and results are compared by object name.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/GameTestWorld.h"
#include "game/world/delivery/SpawnPositions.h"

namespace {

class SpawnPositionsTest : public testing_support::GameTestWorld {
protected:
    SpawnPositions* Area(int points) {
        auto* area = engine::GameObject::Create("DeliveryBay")->AddComponent<SpawnPositions>();
        for (int i = 0; i < points; ++i) {
            auto* point = engine::GameObject::Create("Point" + std::to_string(i), &area->GetTransform());
            area->spawnPositions.emplace_back(point);
        }
        return area;
    }
    static std::string Name(engine::Transform* point) {
        return point ? point->GetGameObject().Name() : "none";
    }
};

TEST_F(SpawnPositionsTest, EachGoodsKindKeepsItsPointAndKindsBeyondTheLastPointStartOver) {
    SpawnPositions* area = Area(2);
    EXPECT_EQ(Name(area->GetSpawnPosition(40)), "Point0");
    EXPECT_EQ(Name(area->GetSpawnPosition(40)), "Point0") << "a second order of the same goods";
    EXPECT_EQ(Name(area->GetSpawnPosition(7)), "Point1");
    // Goods 40 and 7 hold the two points, so 9 shares Point0 and 11 shares Point1, while 7 keeps
    // the point it had.
    EXPECT_EQ(Name(area->GetSpawnPosition(9)), "Point0") << "all points taken: from the first again";
    EXPECT_EQ(Name(area->GetSpawnPosition(11)), "Point1");
    EXPECT_EQ(Name(area->GetSpawnPosition(7)), "Point1");
    EXPECT_EQ(Name(area->GetFurnitureSpawnPosition()), "Point1");
}

TEST_F(SpawnPositionsTest, AnAreaWithoutPointsGivesNoneAndSaysSo) {
    SpawnPositions* area = Area(0);
    EXPECT_EQ(area->GetSpawnPosition(40), nullptr);
    EXPECT_EQ(area->GetFurnitureSpawnPosition(), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no drop points"));
    // The failed request must leave no entry behind for goods 40.
    EXPECT_TRUE(area->usedPositions.empty());
}

}  // namespace
