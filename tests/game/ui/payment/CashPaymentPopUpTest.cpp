/*
 * Plays out cash payments in which the player hands back change, and checks when OK accepts it.
 * Give taps a denomination button, Tap any other button, and each runs one frame afterwards. The
 * screen counts the change in whole cents while the bill and the customer's cash are floats, so
 * several cases test the meeting of the two. Results are read from Cash, Energy, the credit count,
 * the pieces in the wallet and the listener's record. A payment must be finished, and its pieces
 * cleared, before the same test starts another.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/PaymentPopUpPrefabs.h"
#include "game/data/currency/Cash.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/world/checkout/CheckoutScreens.h"
#include "tests/game/ui/payment/PaymentWorld.h"

namespace {

using PaymentPopUpPrefabs::kDenominations;

// Translates a value in cents to its place in kDenominations, which is also the place of its
// button in cashBtns. An unknown value fails the test but still returns 0, so the run goes on with
// the first button instead of an index out of range.
int IndexOf(int cents) {
    for (std::size_t i = 0; i < kDenominations.size(); ++i) {
        if (kDenominations[i] == cents) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no button of " << cents << " cents";
    return 0;
}

// One cash payment run through the installed screen seam, as the customer's payment runs it.
class CashPaymentPopUpTest : public testing_support::PaymentWorld {
protected:
    // The change due is givenCash minus amount: 20 given for a bill of 12.5 leaves 7.5 to hand
    // back.
    void Start(float givenCash, float amount) {
        screen = Popups::cashpaymentpopup.Popup();
        ASSERT_NE(screen, nullptr);
        // The seam is copied out and checked first, so a missing installation fails here instead
        // of in the call.
        auto run = CheckoutScreens::cashPayment.Get();
        ASSERT_NE(run, nullptr);
        payment = run(givenCash, amount, [this] { ++credits; });
        ASSERT_TRUE(RunUntil([this] { return Top() == screen; }));
        Step(30);
    }
    void Give(int cents) {
        screen->cashBtns[static_cast<std::size_t>(IndexOf(cents))].Btn->onClick.Invoke();
        Step();
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        button->onClick.Invoke();
        Step();
    }
    bool Done() {
        return RunUntil([this] { return payment.IsCompleted(); }, 120);
    }

    CashPaymentPopUp* screen = nullptr;
    engine::Task<void> payment;
    int credits = 0;
};

// Accepted payments add the bill, not the cash handed over: 100 + 12.5 for the exact case. Refused
// ones must leave cash and credits alone and stay open for another try.
TEST_F(CashPaymentPopUpTest, OkCreditsTheBillOnceExactlyWhenTheChangeGivenMatchesTheChangeDue) {
    struct Case {
        const char* what;
        float givenCash;
        float amount;
        std::vector<int> cents;
        bool accepted;
    };
    // For a bill of 12.5 the due change is 750 cents. The short case gives 500 + 200 + 25 + 10 +
    // 10 + 4 = 749 and the large one 800, so both are refused. The same 749 is right for a bill of
    // 12.51, although 20 - 12.51 is not exact in floats. The last row sums one of each piece to
    // 18891 cents, which is 200 - 11.09.
    const std::vector<Case> cases{
        {"exact", 20.f, 12.5f, {500, 200, 50}, true},
        {"one cent short", 20.f, 12.5f, {500, 200, 25, 10, 10, 1, 1, 1, 1}, false},
        {"too much", 20.f, 12.5f, {500, 200, 100}, false},
        {"no change due", 15.f, 15.f, {}, true},
        {"float rounding within the tolerance", 20.f, 12.51f, {500, 200, 25, 10, 10, 1, 1, 1, 1}, true},
        {"every denomination",
         200.f,
         11.09f,
         {10000, 5000, 2000, 1000, 500, 200, 100, 50, 25, 10, 5, 1},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cash::SetValue(100.f);
        credits = 0;
        listener->cats = 0;
        Start(c.givenCash, c.amount);
        for (int cents : c.cents) {
            Give(cents);
        }
        // Drops the sounds made while giving change, so the count below covers only the OK press.
        sound.played.clear();
        Tap(screen->oKBtn);
        EXPECT_EQ(Done(), c.accepted);
        EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), c.accepted ? 100.f + c.amount : 100.f);
        EXPECT_EQ(credits, c.accepted ? 1 : 0);
        EXPECT_EQ(listener->cats, c.accepted ? 0 : 1);
        EXPECT_EQ(sound.Count("wrong_value"), c.accepted ? 0 : 1);
        if (!c.accepted) {
            // Put right afterwards: the same payment takes the right change.
            Tap(screen->clearAllBtn);
            Give(500);
            Give(200);
            Give(50);
            Tap(screen->oKBtn);
            ASSERT_TRUE(Done());
            EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), 100.f + c.amount);
        }
        // The wallet outlives the payment, so its pieces are removed here to keep them out of the
        // next case.
        wallet->Clear();
    }
}

TEST_F(CashPaymentPopUpTest, EachTapLaysItsPieceOnTheCounterAndUndoAndClearAllTakeThemBack) {
    Start(20.f, 12.5f);
    Tap(screen->undoBtn);
    EXPECT_TRUE(wallet->moneys.empty());
    EXPECT_FALSE(listener->lastAmount.has_value()) << "undo with nothing given tells nothing";

    Give(500);
    Give(25);
    Give(1);
    // tempValue is in cents: 500 + 25 + 1 = 526, while the listener is told 5.26 as a float and as
    // text.
    EXPECT_EQ(screen->tempValue, 526);
    EXPECT_FLOAT_EQ(*listener->lastAmount, 5.26f);
    EXPECT_EQ(listener->lastShown, "5.26");
    ASSERT_EQ(wallet->moneys.size(), 3u);
    // Gives the last piece time to reach the counter before its position is read.
    Step(40);
    const glm::vec3 landed = wallet->moneys.back()->Position();
    EXPECT_NEAR(landed.x, counter.change.x, 0.05f);
    // Pieces stack by kHeightStep each, the first at the counter's own height, so the third lies
    // two steps up.
    EXPECT_NEAR(landed.y, counter.change.y + 2 * PlayerWallet::kHeightStep, 1e-4f);

    Tap(screen->undoBtn);
    EXPECT_EQ(screen->tempValue, 525);
    // thrownOutCash holds button indices in the order given, not cents. Undo takes the newest off
    // the end, here the 1 cent piece.
    EXPECT_EQ(screen->thrownOutCash, (std::vector<int>{IndexOf(500), IndexOf(25)}));
    EXPECT_EQ(wallet->moneys.size(), 2u);
    EXPECT_EQ(listener->lastShown, "5.25");

    Tap(screen->clearAllBtn);
    EXPECT_EQ(screen->tempValue, 0);
    EXPECT_TRUE(screen->thrownOutCash.empty());
    EXPECT_TRUE(wallet->moneys.empty());
    // The stacking height must return to zero too, or the next piece would start above an empty
    // counter.
    EXPECT_EQ(wallet->yPos, 0.f);
    EXPECT_EQ(*listener->lastAmount, 0.f);
}

TEST_F(CashPaymentPopUpTest, TheRegisterFollowsThePaymentFromTheChangeScreenToIdle) {
    Start(20.f, 12.5f);
    // The first number is the change due, 20 - 12.5 = 7.5, followed by the cash given and the
    // bill.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"select 1", "show 7.500000 20.000000 12.500000"}));
    Give(500);
    Give(200);
    Give(50);
    Tap(screen->oKBtn);
    ASSERT_TRUE(Done());
    EXPECT_EQ(listener->calls.back(), "idle");
    EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
}

TEST_F(CashPaymentPopUpTest, LabelsReadDollarsInWholeUnitsAndCentsWithAC) {
    EXPECT_EQ(CashPaymentPopUp::Label(100), "$1");
    // A value from 100 cents up is cut to whole dollars, so 250 reads "$2" and not "$2.50".
    EXPECT_EQ(CashPaymentPopUp::Label(250), "$2");
    EXPECT_EQ(CashPaymentPopUp::Label(5), "5c");
    Start(20.f, 12.5f);
    EXPECT_EQ(screen->cashBtns.front().AmountText->GetText(), "1c");
    EXPECT_EQ(screen->cashBtns.back().AmountText->GetText(), "$100");
}

// Pays without the player counting change. One unit of energy pays directly, with none left an ad
// is shown instead, and with no ad to show the payment stays open and reports an error.
TEST_F(CashPaymentPopUpTest, AutomaticPaymentTakesOneEnergyOrAWatchedAdAndCreditsOnce) {
    struct Case {
        const char* what;
        int energy;
        bool adShown;
        bool paid;
        int energyAfter;
    };
    for (const Case& c :
         {Case{"with energy", 1, true, true, 0}, Case{"energy short, ad watched", 0, true, true, 0},
          Case{"energy short, no ad", 0, false, false, 0}}) {
        SCOPED_TRACE(c.what);
        Cash::SetValue(0.f);
        Energy::SetValue(c.energy);
        if (!c.adShown) {
            // Nothing in the loop sets this hook again, so the case without an ad has to remain
            // the last one.
            ScreenAds::ShowRewardAds = nullptr;
        }
        credits = 0;
        toasts->toasts.clear();
        Start(20.f, 12.5f);
        EXPECT_EQ(screen->payWithAdsGO->ActiveSelf(), c.energy < 1);
        EXPECT_EQ(screen->payWithEnergyCostGO->ActiveSelf(), c.energy >= 1);
        Tap(screen->payWithEnergyBtn);
        // Stops on either outcome, a completed payment or a toast, and leaves the judgement to the
        // checks that follow.
        RunUntil([this] { return screen->onComplete || !toasts->toasts.empty(); });
        EXPECT_EQ(Done(), c.paid);
        EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), c.paid ? 12.5f : 0.f);
        EXPECT_EQ(credits, c.paid ? 1 : 0);
        EXPECT_EQ(static_cast<int>(Energy::Value()), c.energyAfter);
        EXPECT_EQ(screen->tempValue, 0) << "the automatic payment leaves the change given alone";
        if (!c.paid) {
            EXPECT_EQ(toasts->toasts,
                      (std::vector<testing_support::ToastRecorder::Entry>{{'e', "Ads not available."}}));
            // A unit of energy lets the refused payment go through after all, so the test does not
            // end with it pending.
            Energy::SetValue(1);
            Tap(screen->payWithEnergyBtn);
            ASSERT_TRUE(Done());
        }
        wallet->Clear();
    }
}

// The right change is accepted by the first OK. A second OK, the energy button and another coin
// button are then pressed before the screen is gone, and none of them may add cash, credit or
// energy cost.
TEST_F(CashPaymentPopUpTest, TapsWhileTheDonePaymentSlidesOutCreditNothingMore) {
    Cash::SetValue(0.f);
    Energy::SetValue(3);
    Start(20.f, 12.5f);
    Give(500);
    Give(200);
    Give(50);
    Tap(screen->oKBtn);
    // Confirms that the taps below really fall into the closing time. If the screen vanished at
    // once, the test would prove nothing.
    ASSERT_TRUE(screen->GetGameObject().ActiveSelf()) << "still sliding out";
    Tap(screen->oKBtn);
    Tap(screen->payWithEnergyBtn);
    Give(100);
    ASSERT_TRUE(Done());
    EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), 12.5f);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(static_cast<int>(Energy::Value()), 3);
}

}  // namespace
