/*
 * Checks how bought expansions take down the walls of the shop, and how a carried shelf hears of
 * it. The house hides walls by their index, either when a licence is paid for, raising a static
 * event for each wall, or at start from the saved licences, without the event. A shelf listens to
 * that event and drops the wall from its overlaps.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/world/shelf/ShelfTestWorld.h"
#include "game/world/spawner/ShopHouseManager.h"

namespace {

class ShopHouseManagerTest : public testing_support::ShelfTestWorld {
protected:
    // Three walls side by side along x, each with its collider on a child, as the store builds them.
    ShopHouseManager& MakeHouse() {
        // The walls are added before the first Step, because at start the house already hides
        // those of the saved licences.
        auto* house = engine::GameObject::Create("House")->AddComponent<ShopHouseManager>();
        for (int i = 0; i < 3; ++i) {
            auto* wall = engine::GameObject::Create("Wall" + std::to_string(i));
            // The boxes are 3 wide and 10 apart, so a shelf at the origin touches Wall0 alone.
            Block("Box", {10.f * static_cast<float>(i), 1.f, -1.5f}, {3.f, 2.f, 0.2f})
                .GetTransform()
                .SetParent(&wall->GetTransform());
            house->Walls.emplace_back(wall);
        }
        return *house;
    }
    static std::vector<bool> Standing(const ShopHouseManager& house) {
        std::vector<bool> standing;
        for (const auto& wall : house.Walls) {
            standing.push_back(wall->ActiveSelf());
        }
        return standing;
    }
};

TEST_F(ShopHouseManagerTest, AnExpansionHidesEveryWallBelowItsIdAndACarriedShelfStopsCountingThem) {
    ShopHouseManager& house = MakeHouse();
    std::vector<std::string> reported;
    // The event is static and outlives the test, and the handler captures a local vector. It is
    // therefore removed under the same key, this, before the vector goes away.
    ShopHouseManager::OnDisableWallBlock.Add(
        this, [&](engine::GameObject& wall) { reported.push_back(wall.Name()); });
    NormalShelf& shelf = MakeShelf({0.f, 0.f, 20.f});
    Step(2);
    EXPECT_EQ(Standing(house), (std::vector<bool>{true, true, true}));
    // The carry starts 20 units from the walls, since only contacts that begin during a carry are
    // counted.
    shelf.OnInteract();
    Step(2);
    shelf.GetTransform().SetPosition({0.f, 0.f, 0.f});
    Step(3);
    ASSERT_TRUE(shelf.IsColliding());
    // The shelf hears the event itself, whatever the physics later says of the hidden wall.
    ShopHouseManager::OnDisableWallBlock(*house.Walls[0]);
    EXPECT_FALSE(shelf.IsColliding());
    EXPECT_TRUE(shelf.CanPlace());
    EXPECT_EQ(shelf.renderer->SharedMaterial(), shelf.blueMaterial);
    // Drops the entry left by the event raised by hand above, so the list holds just what the
    // house reports.
    reported.clear();

    house.OnPaidExpandLicense(1);
    EXPECT_EQ(Standing(house), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(shelf.IsColliding());

    // Walls hidden before are hidden and reported again.
    house.OnPaidExpandLicense(2);
    EXPECT_EQ(Standing(house), (std::vector<bool>{false, false, true}));
    // Id 1 reports Wall0; id 2 then reports Wall0 again, followed by Wall1.
    EXPECT_EQ(reported, (std::vector<std::string>{"Wall0", "Wall0", "Wall1"}));
    ShopHouseManager::OnDisableWallBlock.Remove(this);
}

TEST_F(ShopHouseManagerTest, AtStartTheWallsOfBoughtExpansionsAreHiddenWithoutTheEvent) {
    auto& licences = *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->LicenseSaveData;
    // The licences must be saved before the house starts, as that is when it reads them.
    licences.SaveExpandLicense(1);
    licences.SaveExpandLicense(2);
    int reported = 0;
    ShopHouseManager::OnDisableWallBlock.Add(this, [&](engine::GameObject&) { ++reported; });
    ShopHouseManager& house = MakeHouse();
    Step();
    EXPECT_EQ(Standing(house), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(reported, 0);
    house.UnlockWall(2);
    // Ids count from 1 and walls from 0, so the third wall, at index 2, belongs to id 3. Unlocking
    // id 2 again leaves its wall hidden.
    house.UnlockWall(3);
    EXPECT_EQ(Standing(house), (std::vector<bool>{false, false, false}));
    ShopHouseManager::OnDisableWallBlock.Remove(this);
}

}  // namespace
