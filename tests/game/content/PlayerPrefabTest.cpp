#include <algorithm>

#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Key.h"
#include "engine/tween/Sequence.h"
#include "game/content/PlayerTestWorld.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/player/Joystick.h"

namespace {

using testing_support::PlayerTestWorld;

class PlayerPrefabTest : public PlayerTestWorld {};

TEST_F(PlayerPrefabTest, HoldingForwardWalksTheWayTheCameraFacesAtWalkingSpeed) {
    SpawnPlayer({0.f, 0.f, 0.f}, 90.f);
    In().SimulateKey(engine::Key::W, true);
    Step(60);
    In().SimulateKey(engine::Key::W, false);
    Step(30);
    const glm::vec3 position = PlayerPosition();
    // One second at 4.5 m/s after a short speed-up, then a short slow-down.
    EXPECT_GT(position.x, 3.8f);
    EXPECT_LT(position.x, 5.2f);
    EXPECT_NEAR(position.z, 0.f, 0.05f);
    EXPECT_NEAR(position.y, 0.f, 0.05f);
    EXPECT_GT(ViewForward().x, 0.99f);
}

TEST_F(PlayerPrefabTest, AWallStopsThePlayerHeadOnAndItSlidesAlongWhenWalkingAtAnAngle) {
    Box("Wall", {0.f, 1.5f, 3.25f}, {20.f, 3.f, 0.5f}, kObstacle);
    SpawnPlayer({0.f, 0.f, 0.f}, 0.f);
    In().SimulateKey(engine::Key::W, true);
    Step(120);
    EXPECT_LT(PlayerPosition().z, 3.f - 0.34f);
    EXPECT_GT(PlayerPosition().z, 3.f - 0.5f);
    EXPECT_NEAR(PlayerPosition().x, 0.f, 0.05f);

    // Turned 45 degrees to the right the push along the wall is kept.
    parts_.player->Teleport({0.f, 0.f, 1.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    parts_.rig->PlanarDirection = glm::normalize(glm::vec3(1.f, 0.f, 1.f));
    Step(90);
    EXPECT_LT(PlayerPosition().z, 3.f - 0.34f);
    EXPECT_GT(PlayerPosition().x, 2.5f);
}

TEST_F(PlayerPrefabTest, TheJumpButtonLiftsThePlayerAboutOnePointSevenMetres) {
    testing_support::TestButton* jump = Button(InputType::Jump);
    SpawnPlayer();
    jump->Press();
    float highest = 0.f;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        highest = std::max(highest, PlayerPosition().y);
    }
    EXPECT_FALSE(jump->Clicked());
    EXPECT_NEAR(highest, 1.67f, 0.1f);
    EXPECT_NEAR(PlayerPosition().y, 0.f, 0.05f);
}

TEST_F(PlayerPrefabTest, MouseLookWithTheRightButtonStopsAtThePitchBounds) {
    SpawnPlayer();
    In().SimulateMouseMove({400.f, 300.f});
    Step();
    In().SimulateMouseButton(engine::MouseButton::Right, true);
    In().SimulateMouseMotion({0.f, 1000.f});
    Step(2);
    EXPECT_FLOAT_EQ(parts_.rig->TargetVerticalAngle(), -90.f);
    EXPECT_GT(ViewForward().y, 0.99f);

    In().SimulateMouseMotion({0.f, -3000.f});
    Step(2);
    EXPECT_FLOAT_EQ(parts_.rig->TargetVerticalAngle(), 90.f);
    EXPECT_LT(ViewForward().y, -0.99f);

    // A drag to the right turns the view right by the drag times the sensitivity.
    In().SimulateMouseMotion({0.f, 180.f});
    Step();
    In().SimulateMouseMotion({180.f, 0.f});
    Step(2);
    EXPECT_NEAR(ViewForward().x, 1.f, 0.01f);
    In().SimulateMouseButton(engine::MouseButton::Right, false);
}

TEST_F(PlayerPrefabTest, TheCameraSettlesAtTheEyePointInFirstPerson) {
    SpawnPlayer({2.f, 0.f, 1.f});
    Step(60);
    EXPECT_NEAR(parts_.rig->CurrentDistance(), 0.f, 0.01f);
    const glm::vec3 eye = parts_.mainCamera->GetTransform().Position();
    EXPECT_NEAR(glm::distance(eye, glm::vec3(2.f, PlayerPrefab::kEyeHeight, 1.f)), 0.f, 0.02f);
}

TEST_F(PlayerPrefabTest, AFixedCameraFreezesThePlayerAndHandsTheViewBackWhenReleased) {
    SpawnPlayer();
    auto* counterCam = engine::GameObject::Create("CounterCam")->AddComponent<engine::VirtualCamera>();
    auto* brain = parts_.mainCamera->GetGameObject().GetComponent<engine::CameraBrain>();

    CustomCharacterCamera::OnActiveFixedCam(*counterCam);
    In().SimulateKey(engine::Key::W, true);
    Step(30);
    EXPECT_EQ(brain->ActiveVirtualCamera(), counterCam);
    EXPECT_NEAR(glm::length(PlayerPosition()), 0.f, 0.01f);
    // The stick takes no input then; it does not stand over the fixed view.
    engine::GameObject& stick = parts_.joystick->GetGameObject();
    EXPECT_FALSE(stick.ActiveSelf());

    CustomCharacterCamera::OnDisableFixedCam();
    In().SimulateKey(engine::Key::W, false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), parts_.playerCam);
    EXPECT_GT(parts_.playerCam->Priority(), counterCam->Priority());
    EXPECT_TRUE(stick.ActiveSelf());

    // Leaving again with no camera raised keeps the player's own camera above a preview camera.
    counterCam->SetPriority(1);
    CustomCharacterCamera::OnDisableFixedCam();
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), parts_.playerCam);
    EXPECT_GT(parts_.playerCam->Priority(), counterCam->Priority());
}

TEST_F(PlayerPrefabTest, ALookAtTurnFreezesInputAndTheNextDragGoesOnFromTheNewDirection) {
    SpawnPlayer();
    Step(30);
    engine::Sequence turn = parts_.rig->RotateToLookAt({5.f, PlayerPrefab::kEyeHeight, 0.f}, 0.5f);
    Step(5);
    EXPECT_TRUE(parts_.rig->IsFixedCam());
    ASSERT_TRUE(RunUntil([&] { return !turn.IsActive(); }, 60));
    EXPECT_FALSE(parts_.rig->IsFixedCam());
    Step();
    EXPECT_NEAR(ViewForward().x, 1.f, 0.01f);
    EXPECT_NEAR(parts_.rig->TargetVerticalAngle(), 0.f, 0.5f);

    In().SimulateMouseButton(engine::MouseButton::Right, true);
    In().SimulateMouseMotion({20.f, 0.f});
    Step(2);
    In().SimulateMouseButton(engine::MouseButton::Right, false);
    // 20 pixels at sensitivity 0.5 turn 10 degrees further right.
    const glm::vec3 forward = ViewForward();
    EXPECT_NEAR(forward.x, std::cos(glm::radians(10.f)), 0.01f);
    EXPECT_NEAR(forward.z, -std::sin(glm::radians(10.f)), 0.01f);
    EXPECT_EQ(parts_.playerCam->Priority(), CustomCharacterCamera::kRaisedPriority);
}

}  // namespace
