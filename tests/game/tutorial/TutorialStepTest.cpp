/*
 * Checks how a tutorial panel lifts a control above itself, presses it through a tap-through
 * button and puts it back. The fixture picks the hand button's group and button first, because the
 * panel copies both pointers while it is being built. Highlighting writes the control's former
 * canvas order into an int, which has to be handed back unchanged when the highlight is removed.
 * The parameterised test runs that pair directly on the jump group, while the panel itself still
 * has the hand group lifted.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/tutorial/TutorialWorld.h"

namespace {

// The store's control panel under a tutorial panel that lifts its hand button.
class TutorialStepTest : public testing_support::TutorialWorld {
protected:
    TutorialStepTest() {
        Build();
        lift = &Group(InputType::InteractiveHand);
        press = &Button(InputType::InteractiveHand)->GetGameObject();
    }

    void StartAndLay() {
        service->StartTutorial({nullptr, TutorialIndex::FirstGuide});
        Step();
        // BuildPanel sets lastStep, so a null here means that no panel was made from the
        // registered template.
        ASSERT_TRUE(lastStep);
        // Laid again after the frame's layout pass, as a step's own routine does.
        lastStep->SetPositionToTarget(lastStep->tapThrough->GetTransform(), lift->GetTransform());
        Step();
    }
};

TEST_F(TutorialStepTest, ALiftedControlSitsAboveThePanelAndItsTapThroughButtonPressesTheRealControl) {
    StartAndLay();
    auto* lifted = lift->GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->OverrideSorting());
    EXPECT_EQ(lifted->SortingOrder(), 5001);
    // The control had no canvas of its own, which the highlight reports as -1.
    EXPECT_EQ(lastStep->baseCanvasOrder, -1);

    // The tap lands on the tap-through button, not on the control drawn above it.
    const auto hits = Events().RaycastAll(ScreenRect(InputType::InteractiveHand).Center());
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), "TapThrough");

    ClickOn(InputType::InteractiveHand);
    EXPECT_TRUE(Button(InputType::InteractiveHand)->IsClick());
    EXPECT_FALSE(service->IsPerformingTutorial());
    EXPECT_EQ(lift->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(lift->GetComponent<engine::CanvasGroup>(), nullptr);

    // Back on its own: the real button takes the finger again.
    Step(10);
    // The first press is still latched. Without clearing it, the last expectation would hold even
    // if the second click never arrived.
    Button(InputType::InteractiveHand)->ProcessDone();
    ClickOn(InputType::InteractiveHand);
    EXPECT_TRUE(Button(InputType::InteractiveHand)->IsClick());
}

TEST_F(TutorialStepTest, WithNoActionRegisteredTheDimPanelSwallowsTapsOnTheLiftedControl) {
    StartAndLay();
    // The dim layer spans the whole screen, so without the forwarding action neither the lifted
    // button nor the plain one beneath the panel is reached.
    lastStep->tapThrough->GetComponent<TutorialInteract>()->RemoveClickAction();
    ClickOn(InputType::InteractiveHand);
    ClickOn(InputType::Jump);
    EXPECT_FALSE(Button(InputType::InteractiveHand)->IsUse());
    EXPECT_FALSE(Button(InputType::Jump)->IsUse());
    EXPECT_TRUE(service->IsPerformingTutorial());
}

struct RestoreCase {
    int ownOrder;  // -100: no canvas of its own
    bool keepsCanvas;
    int orderAfter;
};

class TutorialStepRestoreTest : public TutorialStepTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(TutorialStepRestoreTest, PuttingAControlBackRestoresItsOwnCanvasOrRemovesTheAddedOne) {
    const RestoreCase& c = GetParam();
    engine::GameObject& target = Group(InputType::Jump);
    // The canvas has to exist before the highlight, which reads its order. With 7 the base becomes
    // 7, the order is 5001 while lifted, and then 7 again.
    if (c.ownOrder != -100) {
        target.AddComponent<engine::Canvas>()->SetSortingOrder(c.ownOrder);
    }
    StartAndLay();
    int base = 0;
    lastStep->HighlightTarget(target, base);
    EXPECT_EQ(base, c.ownOrder == -100 ? -1 : c.ownOrder);
    EXPECT_EQ(target.GetComponent<engine::Canvas>()->SortingOrder(), 5001);

    lastStep->RemoveHighlightTarget(target, base);
    auto* canvas = target.GetComponent<engine::Canvas>();
    ASSERT_EQ(canvas != nullptr, c.keepsCanvas);
    if (canvas) {
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingOrder(), c.orderAfter);
    }
    // Tappable on its own again either way.
    lastStep->SelfFinishTutorial();
    Step();
    // The dim layer would swallow this tap, so the tutorial has to be finished first.
    ClickOn(InputType::Jump);
    EXPECT_TRUE(Button(InputType::Jump)->IsClick());
}

// A canvas of order 0 is removed just like an added one; orderAfter is read only when the canvas
// is kept.
INSTANTIATE_TEST_SUITE_P(Canvases, TutorialStepRestoreTest,
                         ::testing::Values(RestoreCase{-100, false, 0}, RestoreCase{7, true, 7},
                                           RestoreCase{0, false, 0}));

}  // namespace
