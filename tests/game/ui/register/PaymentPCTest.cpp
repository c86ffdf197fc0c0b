/*
 * Checks the screens of the store's register: the running total, the cash change, the card entry
 * and the idle state. The tests never call a screen directly; they send the static
 * PaymentPCUtility messages and read the labels afterwards. The usual order is to select a screen,
 * show it with its amounts, then send amount changes, which go to the selected screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/ui/register/PCScreens.h"
#include "game/ui/register/PaymentPC.h"
#include "game/world/checkout/CounterTestWorld.h"
#include "game/world/checkout/PaymentPCUtility.h"

namespace {

// The store's own register, driven through the register messages as the checkout and payments do.
class PaymentPCTest : public CounterTestWorld {
protected:
    PaymentPCTest() {
        pc = engine::GameObject::Find("Register")->GetComponent<PaymentPC>();
        total = Screen<TotalScreenOnPC>(PaymentPCScreenType::TotalScreen);
        change = Screen<CashPaymentScreenOnPC>(PaymentPCScreenType::ChangeScreen);
        card = Screen<ATMPaymenScreenOnPC>(PaymentPCScreenType::ATMScreen);
    }
    template <class T>
    T* Screen(PaymentPCScreenType type) const {
        // The enum value is the index into the register's screens, so the two orders must match.
        // If another type of screen sits there, the cast gives null.
        return dynamic_cast<T*>(pc->screens[static_cast<std::size_t>(type)].Get());
    }
    bool Shown(const ABasePCPaymentScreen* screen) const { return screen->GetGameObject().ActiveSelf(); }
    // A line's caption sits on the line's own object, so it shows and hides with the line.
    static const WorldLabel* CaptionOf(const WorldLabel& line) {
        // Looks at direct children only and returns the first one with a label, or null if the
        // line has no caption.
        for (const engine::Transform* child : line.GetTransform().Children()) {
            if (const auto* caption = child->GetGameObject().GetComponent<WorldLabel>()) {
                return caption;
            }
        }
        return nullptr;
    }

    PaymentPC* pc = nullptr;
    TotalScreenOnPC* total = nullptr;
    CashPaymentScreenOnPC* change = nullptr;
    ATMPaymenScreenOnPC* card = nullptr;
};

TEST_F(PaymentPCTest, TheTotalScreenAddsScannedPricesAndANewCustomerStartsAtZero) {
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::TotalScreen);
    PaymentPCUtility::OnShow(0.f, {});
    for (int i = 0; i < 3; ++i) {
        // On this screen each amount is added to the sum: 3 x 2.50 = 7.50. The cash and card
        // screens show the latest amount instead.
        PaymentPCUtility::OnChangePaymentAmount(2.5f, "2.5");
    }
    EXPECT_TRUE(Shown(total));
    EXPECT_FALSE(Shown(change));
    EXPECT_EQ(total->totalText->Text(), "$7.50");

    // Selecting the screen already shown keeps its content.
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::TotalScreen);
    EXPECT_EQ(total->totalText->Text(), "$7.50");
    // Showing, not selecting, is what starts a new customer's sum at zero.
    PaymentPCUtility::OnShow(0.f, {});
    EXPECT_EQ(total->totalText->Text(), "$0.00");
}

TEST_F(PaymentPCTest, TheChangeGivenTurnsCorrectOnlyWithinHalfAThousandthOfTheChangeDue) {
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ChangeScreen);
    // The first number is the change due; the pair is the cash handed over and the bill: 15.00 -
    // 12.50 = 2.50.
    PaymentPCUtility::OnShow(2.5f, {15.f, 12.5f});
    EXPECT_EQ(change->givenAmountText->Text(), "$15.00");
    EXPECT_EQ(change->totalPriceText->Text(), "$12.50");
    EXPECT_EQ(change->changeRequiredAmountText->Text(), "$2.50");
    EXPECT_EQ(change->currentCashText->Text(), "$0");

    PaymentPCUtility::OnChangePaymentAmount(2.49f, "2.49");
    EXPECT_EQ(change->currentCashText->Colour(), change->normalColor);
    // 2.5004 is 0.0004 away from the change due, inside the 0.0005 allowed, while 2.49 is 0.01
    // away.
    PaymentPCUtility::OnChangePaymentAmount(2.5004f, "2.5004");
    EXPECT_EQ(change->currentCashText->Colour(), change->correctColor);

    // Without cash and bill the earlier ones stay.
    PaymentPCUtility::OnShow(1.f, {});
    EXPECT_EQ(change->givenAmountText->Text(), "$15.00");
    // The new show also takes back the correct colour left by the entry before it.
    EXPECT_EQ(change->currentCashText->Colour(), change->normalColor);
}

TEST_F(PaymentPCTest, TheCardScreenShowsTheEntryAsTypedAndIdleGivesWayToAnyScreen) {
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ATMScreen);
    PaymentPCUtility::OnShow(12.5f, {});
    EXPECT_EQ(card->requiredAmountText->Text(), "$12.50");
    PaymentPCUtility::OnChangePaymentAmount(12.f, "12.");
    // The typed text is shown unformatted, so a trailing point stays visible while the player is
    // still typing.
    EXPECT_EQ(card->amountText->Text(), "$12.");
    EXPECT_EQ(card->amountText->Colour(), card->normalColor);
    PaymentPCUtility::OnChangePaymentAmount(12.5f, "12.5");
    EXPECT_EQ(card->amountText->Colour(), card->correctColor);

    PaymentPCUtility::OnPCIdle();
    EXPECT_EQ(pc->indexScreen, static_cast<int>(PaymentPCScreenType::IdleScreen));
    EXPECT_FALSE(Shown(card));
    // Selected again without a show call, so the entry on it can only be the one from before the
    // idle screen.
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ATMScreen);
    EXPECT_TRUE(Shown(card));
    EXPECT_EQ(card->amountText->Text(), "$12.5") << "a hidden screen keeps its texts";
}

TEST_F(PaymentPCTest, EachScreenShowsACaptionBesideEachOfItsLinesAndOnlyWhileItIsShown) {
    struct Line {
        const WorldLabel* amount;
        const char* caption;
    };
    struct Case {
        PaymentPCScreenType screen;
        std::vector<Line> lines;
    };
    // The labels are plain pointers taken from the screens, so each is checked for null below
    // before it is used.
    const std::vector<Case> cases{
        {PaymentPCScreenType::TotalScreen, {{total->totalText.Get(), "TOTAL"}}},
        {PaymentPCScreenType::ChangeScreen,
         {{change->givenAmountText.Get(), "CASH"},
          {change->totalPriceText.Get(), "TOTAL"},
          {change->changeRequiredAmountText.Get(), "CHANGE"},
          {change->currentCashText.Get(), "GIVEN"}}},
        {PaymentPCScreenType::ATMScreen,
         {{card->requiredAmountText.Get(), "AMOUNT"}, {card->amountText.Get(), "TYPED"}}},
    };
    // Shows each screen in turn and checks the captions of all three, so a caption that stays
    // visible on a hidden screen is caught too.
    for (const Case& shown : cases) {
        PaymentPCUtility::SelectPaymentMethod(shown.screen);
        PaymentPCUtility::OnShow(2.5f, {15.f, 12.5f});
        PaymentPCUtility::OnChangePaymentAmount(2.5f, "2.5");
        Step();
        for (const Case& other : cases) {
            for (const Line& line : other.lines) {
                SCOPED_TRACE(std::string(line.caption) + " on screen " +
                             std::to_string(static_cast<int>(other.screen)));
                ASSERT_NE(line.amount, nullptr);
                const WorldLabel* caption = CaptionOf(*line.amount);
                ASSERT_NE(caption, nullptr);
                EXPECT_EQ(caption->Text(), line.caption);
                // Asks for the state in the hierarchy, since a caption can be active itself while
                // the screen above it is hidden.
                EXPECT_EQ(caption->GetGameObject().ActiveInHierarchy(), other.screen == shown.screen);
                // The position is relative to the line it belongs to, so a negative x is left of
                // the amount and a positive y is above it.
                const glm::vec3 at = caption->GetTransform().LocalPosition();
                EXPECT_TRUE(at.x < 0.f || at.y > 0.f) << "left of or above its amount";
            }
        }
    }
    // The amounts keep their own texts beside the captions.
    EXPECT_EQ(change->givenAmountText->Text(), "$15.00");
    EXPECT_EQ(card->amountText->Text(), "$2.5");
}

}  // namespace
