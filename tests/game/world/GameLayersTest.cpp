#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/GameLayers.h"

namespace {

using L = GameLayers;

class GameLayersTest : public ::testing::Test {
protected:
    ~GameLayersTest() override { engine::LayerMask::ResetLayerNames(); }

    engine::PhysicsWorld world;
};

TEST_F(GameLayersTest, NamesTheLayersTheGameLooksUpByName) {
    GameLayers::Apply(world);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ground"), 6);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Interactable"), 8);
    EXPECT_EQ(engine::LayerMask::NameToLayer("InteractableThrow"), 9);
    EXPECT_EQ(engine::LayerMask::GetMask("Interactable"), 256u);
    EXPECT_EQ(engine::LayerMask::GetMask("Ground"), 64u);
}

TEST_F(GameLayersTest, OnlyTheListedPairsTouch) {
    GameLayers::Apply(world);
    struct Case {
        int a;
        int b;
        bool touch;
    };
    const Case cases[] = {
        {L::Player, L::Ground, true},
        {L::Player, L::Obstacle, true},
        {L::Player, L::PlayerBlock, true},
        {L::Player, L::IgnoreRaycast, true},
        {L::Interactable, L::Ground, true},
        {L::InteractableThrow, L::Ground, true},
        {L::Placement, L::NPC, true},
        {L::NPC, L::Entrance, true},
        {L::Player, L::InteractableThrow, false},
        {L::Player, L::NPC, false},
        {L::Player, L::Placement, false},
        {L::Interactable, L::IgnoreRaycast, false},
        {L::Interactable, L::NPC, false},
        {L::Ground, L::Placement, false},
        {L::ShelfLevel, L::Player, false},
        {L::Obstacle, L::NPC, false},
        {L::NPC, L::PlayerBlock, false},
        {L::Default, L::Ground, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!world.GetIgnoreLayerCollision(c.a, c.b), c.touch) << c.a << " <-> " << c.b;
        EXPECT_EQ(!world.GetIgnoreLayerCollision(c.b, c.a), c.touch) << c.b << " <-> " << c.a;
    }
    for (int layer = 0; layer <= L::LastGameLayer; ++layer) {
        EXPECT_TRUE(world.GetIgnoreLayerCollision(L::ShelfLevel, layer)) << layer;
    }
}

}  // namespace
