/*
 * Checks the hiring screen from its opening to a hire, a refusal, a rejection or a plain close. A
 * test boots the store, opens the screen by interacting with a candidate, may move the salary
 * slider, and taps a button; it then compares money, energy, staff and candidate states. The
 * salary's share of the hiring cost decides the tier, and with it whether the hire takes an ad or
 * energy and cash. Open has to come first, since the other helpers work on the screen it stores.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Energy.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/ui/hiring/HiringPriceSetter.h"
#include "game/ui/hiring/HiringStaffPopup.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/pricetag/SetPriceTagBtn.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/staff/StaffTestWorld.h"

namespace {

// The hiring screen of a candidate outside the store, over the shipped hiring tiers (ads only up to
// 0.75 of the hiring cost, then 3, 2, 1 and 0 energy up to 0.9, 1, 1.2 and 1.4 of it).
class HiringStaffPopupTest : public testing_support::StaffTestWorld {
protected:
    // The index selects one of the waiting candidates; the 30 frames let the screen finish opening
    // before it is read.
    HiringStaffPopup& Open(int candidate = 1) {
        Candidate(candidate).OnUserInteract();
        Step(30);
        screen = Popups::hirestaffpopup.Popup();
        return *screen;
    }
    HiringPriceSetter& Setter() const { return *screen->priceSetter; }
    // The slider at that share of the candidate's hiring cost.
    void SalaryAt(float ratio) {
        Setter().slider->SetValue(ratio * Setter().defaultHireCost);
        // The frame lets the screen take over the new salary before a test reads its texts or taps
        // hire.
        Step();
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        // Raises the click event directly, so the button's place on the screen and anything
        // covering it play no part.
        button->onClick.Invoke();
        Step(30);
    }
    bool Shown() const { return screen->GetGameObject().ActiveSelf(); }

    HiringStaffPopup* screen = nullptr;
};

TEST_F(HiringStaffPopupTest, TheSalarySpansTheTiersOfTheHiringCostStartsAtTheHighestAndStepsWholeMoney) {
    Boot();
    AutoCashier& candidate = Candidate(1);
    ASSERT_EQ(candidate.state, AutoCashierState::WaitForHiring);
    ASSERT_TRUE(candidate.HighlightObject->ActiveSelf());
    Open();
    EXPECT_EQ(Top(), screen);
    EXPECT_TRUE(CustomCharacterCamera::Instance()->IsFixedCam());
    EXPECT_FALSE(candidate.HighlightObject->ActiveSelf());
    EXPECT_EQ(screen->staffName->GetText(), candidate.SkinData.Name);

    const int cost = candidate.StatData.HiringCost;
    // Salaries count in hundredths of a dollar. A hiring cost of 50 gives a range of 3000 to 7000,
    // that is 60 to 140 percent of the cost.
    EXPECT_EQ(Setter().minSalary, cost * 60);
    EXPECT_EQ(Setter().maxSalary, cost * 140);
    EXPECT_EQ(Setter().slider->Value(), static_cast<float>(cost * 140));
    // The slider starts at the top of the range, which costs no energy; for a hiring cost of 50
    // the text reads "$70".
    EXPECT_EQ(screen->salaryText->GetText(), "$" + std::to_string(cost * 140 / 100));
    EXPECT_EQ(screen->energyCostText->GetText(), "0 <sprite=0>");

    // A null energy text skips the text check, as the ad tier shows its own requirement instead.
    struct Tier {
        float ratio;
        bool adsOnly;
        const char* energy;
    };
    // 1.0 lies exactly on the upper edge of the 2-energy tier and still belongs to it, while 0.8
    // falls into the 3-energy tier. The order goes into the ad tier and out again, so both
    // requirement objects have to switch in both directions.
    for (const Tier& tier : {Tier{1.f, false, "2 <sprite=0>"}, Tier{0.8f, false, "3 <sprite=0>"},
                             Tier{0.7f, true, nullptr}, Tier{1.3f, false, "0 <sprite=0>"}}) {
        SalaryAt(tier.ratio);
        EXPECT_EQ(screen->adsRequirementObject->ActiveSelf(), tier.adsOnly) << tier.ratio;
        EXPECT_EQ(screen->energyRequirementObject->ActiveSelf(), !tier.adsOnly) << tier.ratio;
        if (tier.energy) {
            EXPECT_EQ(screen->energyCostText->GetText(), tier.energy) << tier.ratio;
        }
    }

    // Back to exactly the hiring cost, so that one step can be read off: with a cost of 50, a
    // press and release takes 5000 to 5100 and the text to "$51".
    Setter().slider->SetValue(static_cast<float>(cost * 100));
    Step();
    Setter().setPriceTagPlusBtn->Press();
    Setter().setPriceTagPlusBtn->Release();
    Step();
    EXPECT_EQ(Setter().currentSalary, cost * 100 + 100);
    EXPECT_EQ(screen->salaryText->GetText(), "$" + std::to_string(cost + 1));
}

// Each case breaks one condition and meets the others. A share of 0.8 costs 3 energy, so NoEnergy
// is one short with 2, while NoCash has exactly enough energy and fails on cash alone.
struct Refusal {
    const char* name;
    float cash;
    int energy;
    float ratio;
    double adFill;
    bool playerAtCounter;
    const char* toast;
};

class HiringRefusalTest : public HiringStaffPopupTest, public ::testing::WithParamInterface<Refusal> {};

// Nothing is taken, nothing is saved, and the screen stays open with the candidate waiting.
TEST_P(HiringRefusalTest, ARefusedHireTakesNothingSavesNothingAndKeepsTheScreen) {
    const Refusal& refusal = GetParam();
    // Set before Boot, so the ad fill is in place when the store starts.
    adSettings.fill = refusal.adFill;
    Boot();
    Cash::SetValue(refusal.cash);
    Energy::SetValue(refusal.energy);
    if (refusal.playerAtCounter) {
        // Takes the counter away from a possible cashier before the screen is opened.
        Counter().SetState(CheckoutCounterState::ActiveByPlayer);
    }
    Open();
    SalaryAt(refusal.ratio);
    Tap(screen->hireBtn);
    // One more second, so that a late charge or hire would still show up in the checks below.
    Step(60);

    // The whole list is compared, so a second toast would fail the test as well.
    EXPECT_EQ(toasts->errors, std::vector<std::string>{refusal.toast});
    EXPECT_FLOAT_EQ(Cash::Value(), refusal.cash);
    EXPECT_EQ(Energy::Value(), refusal.energy);
    EXPECT_TRUE(Staff().Staff.empty());
    EXPECT_FLOAT_EQ(Saves().StatisticalSaveData->TodayRevenueData().expense, 0.f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Candidate(1).state, AutoCashierState::WaitForHiring);
    EXPECT_EQ(Counter().State(), refusal.playerAtCounter ? CheckoutCounterState::ActiveByPlayer
                                                         : CheckoutCounterState::UnActive);
}

// The last argument names each case after its name field; GoogleTest needs such names to be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Hiring, HiringRefusalTest,
    ::testing::Values(Refusal{"NoEnergy", 1000.f, 2, 0.8f, 1.0, false, "You do not have enough energy!"},
                      Refusal{"NoCash", 10.f, 3, 0.8f, 1.0, false, "You do not have enough cash!"},
                      Refusal{"NoAd", 1000.f, 10, 0.7f, 0.0, false, "No Ads available!"},
                      Refusal{"NoFreeCounter", 1000.f, 10, 1.f, 1.0, true, "No free checkout counter!"},
                      Refusal{"NoFreeCounterForAnAd", 1000.f, 10, 0.7f, 1.0, true,
                              "No free checkout counter!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HiringStaffPopupTest, AWatchedAdHiresWithoutCashOrExpenseAndGivesTheViewBack) {
    Boot();
    // Too little for a paid hire: with no energy, only the ad tier or the top tier remains, and
    // 0.65 lies in the ad tier.
    Cash::SetValue(5.f);
    Energy::SetValue(0);
    AutoCashier& candidate = Candidate(0);
    Open(0);
    SalaryAt(0.65f);
    Tap(screen->hireBtn);

    EXPECT_FALSE(Shown());
    EXPECT_FALSE(CustomCharacterCamera::Instance()->IsFixedCam());
    EXPECT_FLOAT_EQ(Cash::Value(), 5.f);
    EXPECT_FLOAT_EQ(Saves().StatisticalSaveData->TodayRevenueData().expense, 0.f);
    // Has to stop the test when the list is empty, because front() is read next.
    ASSERT_EQ(Staff().Staff.size(), 1u);
    // A cast to a reference throws when the model is of another type, so a wrong kind of staff
    // fails the test here.
    const auto& hired = dynamic_cast<const AutoCashierModel&>(*Staff().Staff.front());
    EXPECT_EQ(hired.NpcID, candidate.StatData.ID);
    EXPECT_EQ(hired.SkinID, candidate.SkinData.ID);
    EXPECT_EQ(candidate.state, AutoCashierState::Free);
    EXPECT_EQ(Counter().State(), CheckoutCounterState::Pending);
    EXPECT_EQ(Candidate(1).state, AutoCashierState::Expired) << "the others walk away";
    EXPECT_EQ(Candidate(2).state, AutoCashierState::Expired);
}

TEST_F(HiringStaffPopupTest, ClosingKeepsTheCandidateWaitingAndRejectingSendsItAwayForANewOne) {
    Boot();
    AutoCashier& candidate = Candidate(2);
    Open(2);
    Tap(screen->closeBtn);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(CustomCharacterCamera::Instance()->IsFixedCam());
    // Closing decides nothing: the candidate keeps its state and gets its highlight back, so it
    // can be opened again below.
    EXPECT_EQ(candidate.state, AutoCashierState::WaitForHiring);
    EXPECT_TRUE(candidate.HighlightObject->ActiveSelf());

    // Taken before the rejection, while the candidate still stands on its spot.
    const glm::vec3 spot = candidate.GetTransform().Position();
    Open(2);
    Tap(screen->rejectBtn);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(candidate.state, AutoCashierState::Expired);
    EXPECT_FALSE(candidate.HighlightObject->ActiveSelf());
    EXPECT_TRUE(Staff().Staff.empty());
    // Back along its path and in again as a new candidate on the same spot.
    ASSERT_TRUE(RunUntil([&] { return Distance(candidate.GetTransform(), spot) > 5.f; }, 1200));
    // Up to a minute of frames. Leaving and returning are waited for separately, since the
    // distance check below would also hold for a candidate that never moved.
    ASSERT_TRUE(RunUntil([&] { return candidate.state == AutoCashierState::WaitForHiring; }, 60 * 60));
    EXPECT_LT(Distance(candidate.GetTransform(), spot), 0.05f);
    // The slot still holds the same object, so the new candidate is the old one used again and the
    // reference stays valid.
    EXPECT_EQ(Manager().autoCashiers[2].Get(), &candidate);
}

}  // namespace
