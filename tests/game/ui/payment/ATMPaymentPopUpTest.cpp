/*
 * Drives the card payment screen key by key and checks what it shows, accepts and credits. Start
 * launches a payment through the checkout seam, Type invokes the buttons' click events, and Done
 * waits for the payment task to finish. The screen, the pending task and the credit count are
 * fixture members, so a test that runs several payments must finish one before it starts the next.
 * Effects are read from Cash, Energy, the toasts, the sounds and the listener that stands in for
 * the register.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/currency/Cash.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/world/checkout/CheckoutScreens.h"
#include "tests/game/ui/payment/PaymentWorld.h"

namespace {

using Entry = testing_support::ToastRecorder::Entry;

// One card payment run through the installed screen seam.
class ATMPaymentPopUpTest : public testing_support::PaymentWorld {
protected:
    // The ASSERT lines here return from Start alone, not from the calling test, though the failure
    // is still recorded.
    void Start(float amount) {
        screen = Popups::atmpaymentpopup.Popup();
        ASSERT_NE(screen, nullptr);
        // The callback counts how often the payment reports its credit, so a double credit shows
        // up as 2 even if the cash total were checked loosely.
        payment = CheckoutScreens::cardPayment.Get()(amount, [this] { ++credits; });
        ASSERT_TRUE(RunUntil([this] { return Top() == screen; }));
        // A screen counts as the top one as soon as it begins to show, so these extra frames let
        // its opening move on before keys are pressed.
        Step(30);
    }
    // Keys by their captions: digits, '.', 'd'elete, 'c'lear, 'o'k.
    void Type(const std::string& keys) {
        // Each key gets its own frame, so the screen handles one press before the next arrives.
        for (char key : keys) {
            engine::Ref<engine::Button> button;
            switch (key) {
                case '.':
                    button = screen->dotBtn;
                    break;
                case 'd':
                    button = screen->deleteOneBtn;
                    break;
                case 'c':
                    button = screen->clearBtn;
                    break;
                case 'o':
                    button = screen->confirmBtn;
                    break;
                default:
                    // Any other character is taken as a digit and used as an index: '7' - '0'
                    // gives button 7. Letters without a case above must not appear in the key
                    // strings.
                    button = screen->numberBtns[static_cast<std::size_t>(key - '0')];
            }
            button->onClick.Invoke();
            Step();
        }
    }
    std::string Shown() const { return screen->amountText->GetText(); }
    // Returns false if the task is still pending when the limit of 120 runs out. An expected
    // refusal therefore waits the whole limit before it is confirmed.
    bool Done() {
        return RunUntil([this] { return payment.IsCompleted(); }, 120);
    }

    ATMPaymentPopUp* screen = nullptr;
    engine::Task<void> payment;
    int credits = 0;
};

TEST_F(ATMPaymentPopUpTest, TheEntryReadsAsAnInvariantNumberOnly) {
    struct Case {
        const char* text;
        bool reads;
        float value;
    };
    for (const Case& c :
         {Case{"12.47", true, 12.47f}, Case{"12.", true, 12.f}, Case{" 3.5 ", true, 3.5f},
          Case{"+2", true, 2.f}, Case{"1e1", true, 10.f}, Case{"0", true, 0.f}, Case{"", false, 0.f},
          Case{"12,5", false, 0.f}, Case{"1.2.3", false, 0.f}, Case{".", false, 0.f}}) {
        // The value is compared only for texts that should read, so what TryRead leaves in it
        // after a failure is not fixed by this test.
        float value = -1.f;
        EXPECT_EQ(ATMPaymentPopUp::TryRead(c.text, value), c.reads) << '"' << c.text << '"';
        if (c.reads) {
            EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
    // The first pair differs by about a millionth and must count as equal, while the second
    // differs by a whole cent and must not.
    EXPECT_TRUE(ATMPaymentPopUp::SameAmount(12.47f, 12.470001f));
    EXPECT_FALSE(ATMPaymentPopUp::SameAmount(12.47f, 12.48f));
    EXPECT_TRUE(ATMPaymentPopUp::SameAmount(0.f, 0.f));
}

// Runs every case on the same world: a payment is typed, confirmed, and then either done or
// refused. Deleting the last digit and clearing both show "0" but are refused differently: after
// "5d" the entry is empty and does not read as a number, while after "5c" it reads as zero, which
// is merely the wrong amount.
TEST_F(ATMPaymentPopUpTest, KeysBuildTheEntryAndConfirmAcceptsOnlyTheBill) {
    struct Case {
        const char* what;
        float bill;
        std::string keys;
        std::string shown;
        bool paid;
        std::vector<Entry> toasts;
    };
    const std::vector<Case> cases{
        {"the bill", 12.47f, "12.47o", "12.47", true, {}},
        {"a trailing zero after it", 12.47f, "12.470o", "12.470", true, {}},
        {"a fourth decimal is refused", 12.47f, "12.4709o", "12.470", true, {}},
        {"leading zeros are dropped", 5.f, "005o", "5", true, {}},
        {"a second point is ignored", 0.5f, "..5o", "0.5", true, {}},
        {"a trailing point", 12.f, "12.o", "12.", true, {}},
        {"a wrong amount", 12.47f, "12.46o", "12.46", false, {{'w', "Enter correct amount."}}},
        {"an empty entry after deleting", 5.f, "5do", "0", false, {{'w', "No a valid number."}}},
        {"cleared", 5.f, "5co", "0", false, {{'w', "Enter correct amount."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is kept between cases, so cash, credits, toasts and cat calls go back to a
        // known start. With 10 in cash, paying 12.47 must end at 22.47.
        Cash::SetValue(10.f);
        credits = 0;
        toasts->toasts.clear();
        listener->cats = 0;
        Start(c.bill);
        EXPECT_EQ(Shown(), "0");
        Type(c.keys);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Done(), c.paid);
        EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), c.paid ? 10.f + c.bill : 10.f);
        EXPECT_EQ(credits, c.paid ? 1 : 0);
        EXPECT_EQ(toasts->toasts, c.toasts);
        // The cat is called for a readable but wrong amount only. The condition groups as (no
        // toast or "No a valid number.") ? 0 : 1, so "12.46o" and "5co" expect 1 and "5do" expects
        // 0.
        EXPECT_EQ(listener->cats, c.toasts.empty() || c.toasts[0].content == "No a valid number." ? 0 : 1);
        if (!c.paid) {
            EXPECT_GE(sound.Count("wrong_value"), 1);
            // Put right, the same payment takes the bill.
            screen->tempValue = engine::NumberFormat::Format(c.bill);
            // Finishing the refused payment also closes it, so the next case starts with no
            // payment pending.
            Type("o");
            ASSERT_TRUE(Done());
        }
    }
}

TEST_F(ATMPaymentPopUpTest, TheRegisterIsToldEachParseableEntryAsTyped) {
    Start(12.f);
    // Amounts appear with six decimals because the listener builds its text with std::to_string. A
    // card payment passes no further amounts after the bill.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"select 2", "show 12.000000"}));
    Type("0");
    EXPECT_FALSE(listener->lastAmount.has_value()) << "a zero on a fresh entry does nothing";
    EXPECT_EQ(sound.Count("btn_press_beep"), 0);
    Type("12.");
    EXPECT_EQ(listener->lastShown, "12.");
    EXPECT_FLOAT_EQ(*listener->lastAmount, 12.f);
    // The three deletes turn "12." into "12", then "1", then an empty entry. The last one cannot
    // be read as a number, so "1" stays the last text told.
    Type("ddd");
    EXPECT_EQ(listener->lastShown, "1") << "the empty entry is not told";
    Type("c");
    EXPECT_EQ(listener->lastShown, "0");
    EXPECT_EQ(*listener->lastAmount, 0.f);
}

TEST_F(ATMPaymentPopUpTest, AutomaticPaymentTakesOneEnergyOrAWatchedAdAndKeysAfterItCreditNothing) {
    // Both rounds end with no energy: the first spends its one unit, the second has none and goes
    // by way of the ad.
    for (const int energy : {1, 0}) {
        SCOPED_TRACE(energy);
        Cash::SetValue(0.f);
        Energy::SetValue(energy);
        credits = 0;
        Start(7.25f);
        screen->autoPaidBtn->onClick.Invoke();
        // Waits only for the completed flag, not for the task, so the keys below land while the
        // payment is still finishing. Typing the exact bill and confirming is the input most
        // likely to credit twice.
        ASSERT_TRUE(RunUntil([this] { return screen->onComplete; }));
        Type("7.25o");
        screen->autoPaidBtn->onClick.Invoke();
        ASSERT_TRUE(Done());
        EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), 7.25f);
        EXPECT_EQ(credits, 1);
        EXPECT_EQ(static_cast<int>(Energy::Value()), 0);
        EXPECT_EQ(Shown(), "0") << "the automatic payment leaves the entry alone";
    }
}

}  // namespace
