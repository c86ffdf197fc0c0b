/*
 * Checks the steps of moving furniture: finding the point on the ground the player aims at,
 * snapping that point to a grid, and showing whether a carried prop may be placed. Aim tests build
 * floors and walls from box colliders and query the action directly. The prop test runs physics
 * frames instead, because its state follows from overlaps beginning and ending as the prop is
 * moved.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTestWorld.h"
#include "game/world/GameLayers.h"
#include "game/world/furniture/MovableStuffsInteract.h"
#include "game/world/furniture/MovableStuffsObject.h"

namespace {

class MovableStuffsInteractTest : public testing_support::GameTestWorld {
protected:
    MovableStuffsInteractTest() {
        GameLayers::Apply(GetEngine().Physics());
        Block("Floor", {0.f, -0.5f, 0.f}, {60.f, 1.f, 60.f}, GameLayers::Ground);
        action = engine::GameObject::Create("Action")->AddComponent<MovableStuffsInteract>();
        // The two masks split the aim's work: obstacles shorten the reach, and ground gives the
        // height.
        action->ObstacleLayer = GameLayers::Mask(GameLayers::Obstacle);
        action->GroundLayer = GameLayers::Mask(GameLayers::Ground);
    }
    // Layer names outlive the test's world, so they are reset here to keep them from reaching
    // later tests.
    ~MovableStuffsInteractTest() override { engine::LayerMask::ResetLayerNames(); }

    static engine::BoxCollider& Block(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                                      int layer) {
        auto* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(centre);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize(size);
        return *collider;
    }

    MovableStuffsInteract* action = nullptr;
};

// Degrees below the horizon of a camera at (0, 3, 0) looking along +z.
glm::vec3 LookingDown(float degrees) {
    const float r = glm::radians(degrees);
    return {0.f, -std::sin(r), std::cos(r)};
}

TEST_F(MovableStuffsInteractTest, TheAimReachesFurtherTheHigherThePlayerLooksUpToLevel) {
    Step();
    const glm::vec3 eye{0.f, 3.f, 0.f};
    const struct {
        const char* name;
        glm::vec3 forward;
        // The reach is the eye height times the tangent of the angle from straight down, held at
        // 60 degrees: 3 * 1.732 = 5.196. It is then scaled by the horizontal part of the forward
        // vector, 0.894 for the upward case. At 45 degrees this gives 3 * 1 * 0.7071.
        float ahead;
    } cases[] = {
        {"level", {0.f, 0.f, 1.f}, 5.196f},
        {"upward clamps like level", glm::normalize(glm::vec3(0.f, 0.5f, 1.f)), 5.196f * 0.894f},
        {"45 degrees down", LookingDown(45.f), 3.f * 0.7071f},
        {"straight down", {0.f, -1.f, 0.f}, 0.f},
    };
    for (const auto& c : cases) {
        const glm::vec3 target = action->AimPoint(eye, c.forward);
        EXPECT_NEAR(target.z, c.ahead, 0.01f) << c.name;
        EXPECT_NEAR(target.x, 0.f, 1e-4f) << c.name;
        EXPECT_NEAR(target.y, 0.f, 1e-4f) << c.name;
    }
}

TEST_F(MovableStuffsInteractTest, AWallShortensTheReachAndNoGroundPutsTheObjectAtHeightZero) {
    Block("Wall", {0.f, 1.f, 2.5f}, {4.f, 4.f, 0.2f}, GameLayers::Obstacle);
    Block("Step", {10.f, 0.25f, 5.f}, {4.f, 0.5f, 14.f}, GameLayers::Ground);
    Step();
    // The wall's near face is at 2.5 - 0.1 = 2.4. From an eye at 1.6 the open reach would be about
    // 2.77, so it is the wall that decides.
    EXPECT_NEAR(action->AimPoint({0.f, 1.6f, 0.f}, {0.f, 0.f, 1.f}).z, 2.4f, 0.01f);
    // The raised block is centred at 0.25 and 0.5 high, so its top is at 0.5, above the floor that
    // also lies under the point.
    EXPECT_NEAR(action->AimPoint({10.f, 1.6f, 0.f}, {0.f, 0.f, 1.f}).y, 0.5f, 0.01f);
    // The floor is 60 wide and ends at x = 30, so at x = 40 there is no ground below and the
    // height falls back to 0.
    EXPECT_NEAR(action->AimPoint({40.f, 1.6f, 0.f}, {0.f, 0.f, 1.f}).y, 0.f, 1e-4f);
}

TEST_F(MovableStuffsInteractTest, SnappingPutsAFootprintOnWholeGridCellsAndHalvesGoToEven) {
    const struct {
        glm::vec3 point;
        glm::vec2 size;
        glm::vec3 snapped;
    } cases[] = {
        {{1.25f, 0.3f, 0.75f}, {2.f, 2.f}, {1.5f, 0.3f, 0.5f}},
        {{19.1f, 0.f, 3.9f}, {4.f, 2.f}, {19.f, 0.f, 4.f}},
        {{0.2f, 0.f, -0.2f}, {3.f, 1.f}, {0.f, 0.f, 0.f}},
    };
    for (const auto& c : cases) {
        // On a 0.5 grid both 1.25 and 0.75 lie exactly midway between two lines, and the first
        // case expects one to go up to 1.5 and the other down to 0.5. The height passes through
        // unchanged.
        const glm::vec3 snapped = MovableStuffsInteract::SnapPosition(c.point, c.size, 0.5f);
        EXPECT_NEAR(glm::length(snapped - c.snapped), 0.f, 1e-5f) << c.point.x << "," << c.point.z;
    }
}

TEST_F(MovableStuffsInteractTest, ACarriedPropStaysRedUntilTheLastOverlapLeaves) {
    auto* object = engine::GameObject::Create("Prop");
    object->SetLayer(GameLayers::Interactable);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.f, 1.8f, 1.f});
    // With a height of 1.8 centred at 0.92, the collider's underside is at 0.02, just clear of the
    // floor.
    collider->SetCenter({0.f, 0.92f, 0.f});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto original = engine::Material::Create("Original");
    renderer->SetSharedMaterial(original);
    auto* prop = object->AddComponent<MovableStuffsObject>();
    prop->collider = engine::Ref<engine::Collider>(collider);
    prop->renderer = renderer;
    prop->blueMaterial = engine::Material::Create("Blue");
    prop->redMaterial = engine::Material::Create("Red");
    Block("WallA", {5.f, 1.f, 0.4f}, {2.f, 2.f, 0.4f}, GameLayers::Obstacle);
    Block("WallB", {5.5f, 1.f, 0.f}, {0.2f, 2.f, 2.f}, GameLayers::Obstacle);
    Step(2);

    prop->OnInteract();
    // The prop now spans x 4.5 to 5.5 and z -0.5 to 0.5. WallA begins at z = 0.2 and WallB covers
    // x 5.4 to 5.6, so it overlaps both.
    object->GetTransform().SetPosition({5.f, 0.f, 0.f});
    Step(3);
    ASSERT_FALSE(prop->CanPlace());
    object->GetTransform().SetPosition({4.5f, 0.f, 0.f});  // clear of WallB, still in WallA
    Step(3);
    // At x = 4.5 the prop ends at x = 5, so one overlap has ended and one remains. A simple flag
    // cleared by whichever overlap ends first would wrongly allow placing here.
    EXPECT_FALSE(prop->CanPlace());
    EXPECT_EQ(renderer->SharedMaterial(), prop->redMaterial);
    object->GetTransform().SetPosition({0.f, 0.f, -5.f});
    Step(3);
    EXPECT_TRUE(prop->CanPlace());
    EXPECT_EQ(renderer->SharedMaterial(), prop->blueMaterial);
    prop->OnPlace();
    // Placing must give back the material the prop had before it was picked up, and leave its
    // collider solid.
    EXPECT_EQ(renderer->SharedMaterial(), original);
    EXPECT_FALSE(collider->IsTrigger());
}

}  // namespace
