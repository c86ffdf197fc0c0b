/*
 * Checks the overlay of a player mounted at the counter: the hint hand that follows waiting goods,
 * and the leave button that a tutorial can hide, show and trigger.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ui/checkout/CashierMountingPopUp.h"
#include "game/world/checkout/CounterTestWorld.h"

namespace {

class CashierMountingPopUpTest : public CounterTestWorld {};

TEST_F(CashierMountingPopUpTest, TheHintHandShowsAtTheNextTickWhileGoodsWaitAndHidesOnceTheyAreScanned) {
    LayDown({21});
    engine::Task<void> checkout = Checkout();
    Mount();
    auto* overlay = Popups::cashiermountingpopup.Popup();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->pickUpHand->ActiveSelf());
    // Six seconds at 60 frames a second, long enough for the hand's next tick; the same wait is
    // used below to see it hide.
    Step(6 * 60);
    EXPECT_TRUE(overlay->pickUpHand->ActiveSelf());

    // This is the single item laid down, so scanning it lets the checkout complete.
    TapOn(*shopper->goods[0]);
    RunUntil([&] { return checkout.IsCompleted(); });
    Step(6 * 60);
    EXPECT_FALSE(overlay->pickUpHand->ActiveSelf());
}

TEST_F(CashierMountingPopUpTest, WithTheTutorialFlagOffTheLeaveButtonIsHiddenUntilATutorialShowsIt) {
    auto* overlay = Popups::cashiermountingpopup.Popup();
    ASSERT_NE(overlay, nullptr);
    // Switched off before mounting, so the button is already hidden when the overlay is first
    // looked at.
    overlay->TutToggleLeaveCounter(false);
    Mount();
    EXPECT_FALSE(overlay->leaveCounterBtn->GetGameObject().ActiveSelf());
    overlay->TutEnableLeaveBtnManual();
    EXPECT_TRUE(overlay->leaveCounterBtn->GetGameObject().ActiveSelf());

    overlay->TutForceLeaveCounter();
    Step(3);
    EXPECT_EQ(counter->State(), CheckoutCounterState::UnActive);
    overlay->TutForceLeaveCounter();  // after the player left: nothing
    EXPECT_FALSE(overlay->CanClick());
}

}  // namespace
