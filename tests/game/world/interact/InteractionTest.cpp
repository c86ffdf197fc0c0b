/*
 * Checks the path from aiming at a carton to carrying it. The shooter finds the collider under the
 * crosshair and outlines it; a press, by the hand button or on the screen, makes the resolver
 * start a pick-up; the prompt then confirms or cancels it, and on success the carry action takes
 * the carton. Tests place cartons before setting up the player, so the setup's frames already aim
 * at them. Input is simulated, and frames are stepped between press and release.
 */
#include <gtest/gtest.h>

#include "game/content/PlayerTestWorld.h"
#include "game/data/GameConst.h"
#include "game/world/interact/RaycastShooter.h"
#include "game/world/player/CameraDragger.h"

namespace {

using testing_support::PlayerTestWorld;
using testing_support::TestButton;
using testing_support::TestCarryAction;
using testing_support::TestCarton;
using testing_support::TestPrompts;

// Falls back to 0 when the property was never set, so a carton that was never outlined and one
// whose outline was cleared read the same.
float OutlineWidth(const TestCarton& carton) {
    return carton.GetGameObject().GetComponent<engine::MeshRenderer>()->PropertyBlock().GetFloat(
        GameConst::OUTLINE_WIDTH_PROP, 0.f);
}

class InteractionTest : public PlayerTestWorld {
protected:
    // The player at the origin looking down +z, a hand button, the prompt holder and the carry action.
    void SetUpPlayer(bool holdableHand = false) {
        hand = Button(InputType::InteractiveHand, holdableHand);
        prompts = engine::GameObject::Create("InteractUI")->AddComponent<TestPrompts>();
        SpawnPlayer();
        action = engine::GameObject::Create("CarryAction", &parts_.player->GetTransform())
                     ->AddComponent<TestCarryAction>();
        // The link is needed both ways: the resolver starts the action, and the action reports its
        // release to the resolver.
        action->resolver = parts_.resolver;
        parts_.resolver->AddInteractAction(action);
        Step(30);
    }

    TestButton* hand = nullptr;
    TestPrompts* prompts = nullptr;
    TestCarryAction* action = nullptr;
};

struct AimCase {
    const char* name;
    float distance;
    int layer;
    bool outlined;
};

class AimTest : public InteractionTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimTest, OnlyAnInteractableUnderTheCrosshairWithinReachIsOutlined) {
    const AimCase& c = GetParam();
    TestCarton* carton = Carton({0.f, PlayerPrefab::kEyeHeight, c.distance}, c.layer);
    SetUpPlayer();
    Step(4);
    EXPECT_EQ(parts_.shooter->HoveredCollider() != nullptr, c.outlined) << c.name;
    EXPECT_FLOAT_EQ(OutlineWidth(*carton), c.outlined ? 0.5f : 0.f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AimTest,
    ::testing::Values(AimCase{"in reach", 2.f, 8, true}, AimCase{"past reach", 3.6f, 8, false},
                      AimCase{"wrong layer", 2.f, 0, false}),
    [](const auto& info) {
        // Test names may not contain spaces. Only the first one is replaced, and a name without
        // any would make replace throw, so each case name needs exactly one.
        return std::string(info.param.name).replace(std::string(info.param.name).find(' '), 1, "_");
    });

TEST_F(InteractionTest, TurningAwayClearsTheOutline) {
    TestCarton* carton = Carton({0.f, PlayerPrefab::kEyeHeight, 2.f});
    SetUpPlayer();
    ASSERT_FLOAT_EQ(OutlineWidth(*carton), 0.5f);
    // The right button is held during the motion so that it counts as a drag that turns the view.
    In().SimulateMouseButton(engine::MouseButton::Right, true);
    In().SimulateMouseMotion({180.f, 0.f});
    Step(4);
    EXPECT_FLOAT_EQ(OutlineWidth(*carton), 0.f);
    EXPECT_EQ(parts_.shooter->HoveredCollider(), nullptr);
}

TEST_F(InteractionTest, TheHandButtonPicksUpThroughThePromptAndTheActionsReleaseEndsIt) {
    TestCarton* carton = Carton({0.f, PlayerPrefab::kEyeHeight, 2.f});
    // Held, the hand button keeps the pick-up waiting through the prompt's frame.
    SetUpPlayer(true);
    hand->Press();
    Step();
    EXPECT_TRUE(parts_.resolver->IsPickingUp());
    // The resolver has used up the click by the time the pick-up is waiting.
    EXPECT_FALSE(hand->Clicked());
    Step(2);
    EXPECT_EQ(parts_.resolver->ActiveAction(), action);
    EXPECT_EQ(action->carried, carton);
    EXPECT_EQ(prompts->boundModel, carton);
    EXPECT_EQ(carton->interacts, 1);
    EXPECT_EQ(parts_.resolver->PickUpTransform(), &carton->GetTransform());

    // While carrying, the hand button is refused and its click stays unconsumed.
    hand->Lift();
    Step();
    hand->Press();
    Step(3);
    EXPECT_TRUE(hand->Clicked());
    EXPECT_EQ(carton->interacts, 1);

    hand->Lift();
    action->Drop();
    // No frame runs after Drop, so the release must free the resolver and return the prompt at
    // once.
    EXPECT_FALSE(parts_.resolver->IsBusy());
    EXPECT_EQ(prompts->returns, 1);
    EXPECT_EQ(prompts->boundModel, nullptr);
}

TEST_F(InteractionTest, AHandClickThatIsNotHeldCancelsAPickUpWhosePromptWaitsAFrame) {
    TestCarton* carton = Carton({0.f, PlayerPrefab::kEyeHeight, 2.f});
    SetUpPlayer(false);
    hand->Press();
    Step(3);
    // The button is pressed but does not count as held, so the pick-up is cancelled while its
    // prompt is waiting, before the carton is touched.
    EXPECT_EQ(prompts->cancels, 1);
    EXPECT_FALSE(parts_.resolver->IsBusy());
    EXPECT_EQ(carton->interacts, 0);
}

TEST_F(InteractionTest, LiftingTheFingerDuringAPromptsHoldCancelsAndTheNextPressStartsAfresh) {
    TestCarton* carton = Carton({0.f, PlayerPrefab::kEyeHeight, 2.f});
    SetUpPlayer();
    // A hold of 30 frames leaves the pick-up still waiting when the finger lifts after 5.
    prompts->holdFrames = 30;
    const glm::vec2 centre = kScreen * 0.5f;
    // The crosshair is at the screen's centre, so a press there hits the same collider that is
    // being hovered.
    In().SimulateMouseMove(centre);
    In().SimulateMouseButton(engine::MouseButton::Left, true);
    Step(5);
    EXPECT_EQ(parts_.dragger->RaycastMouseDownCollider.Get(), parts_.shooter->HoveredCollider());
    EXPECT_TRUE(parts_.resolver->IsPickingUp());

    In().SimulateMouseButton(engine::MouseButton::Left, false);
    Step(3);
    EXPECT_EQ(prompts->cancels, 1);
    EXPECT_FALSE(parts_.resolver->IsBusy());
    EXPECT_EQ(action->carried, nullptr);
    EXPECT_EQ(carton->interacts, 0);

    // Held through the whole prompt, the next press picks the carton up.
    In().SimulateMouseButton(engine::MouseButton::Left, true);
    // The limit of 60 frames leaves room for a full hold of 30, so a hold that starts again from
    // zero still completes.
    ASSERT_TRUE(RunUntil([&] { return parts_.resolver->ActiveAction() != nullptr; }, 60));
    EXPECT_EQ(action->carried, carton);
    // Still the one cancel from the first press.
    EXPECT_EQ(prompts->cancels, 1);
    In().SimulateMouseButton(engine::MouseButton::Left, false);
}

TEST_F(InteractionTest, APressOnACartonOffTheCrosshairDoesNothing) {
    Carton({0.f, PlayerPrefab::kEyeHeight, 2.f});
    TestCarton* aside = Carton({1.2f, PlayerPrefab::kEyeHeight, 2.f});
    SetUpPlayer();
    // Turns the second carton's position into a screen point, so the press lands on it while the
    // crosshair stays on the first.
    const glm::vec2 onAside = parts_.mainCamera->WorldToScreenPoint(aside->GetTransform().Position());
    In().SimulateMouseMove(onAside);
    In().SimulateMouseButton(engine::MouseButton::Left, true);
    Step(5);
    // The press did hit a collider, so the idle resolver below is due to the mismatch with the
    // hovered one and not to a missed press.
    EXPECT_NE(parts_.dragger->RaycastMouseDownCollider.Get(), nullptr);
    EXPECT_FALSE(parts_.resolver->IsBusy());
    EXPECT_EQ(aside->interacts, 0);
    In().SimulateMouseButton(engine::MouseButton::Left, false);
}

}  // namespace
