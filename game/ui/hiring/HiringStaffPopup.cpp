/*
 * Carries a hire from opening the screen to settling the candidate. ShowFor hands the candidate
 * over as the model; OnEnable fills the screen from it and sets up the slider, whose reports keep
 * hiringCost and hiringCostInfo current. Those two fields decide what the hire button charges: a
 * watched ad, or cash with energy. Both routes end in Hire, which records the cashier and hides
 * the screen. Reject and close also hide it, without payment, but only reject sends the candidate
 * away.
 */
#include "game/ui/hiring/HiringStaffPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Energy.h"
#include "game/data/records/StaffSaveData.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/framework/services/Service.h"
#include "game/ui/hiring/HiringPriceSetter.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/popups/ScreenAnalytics.h"
#include "game/ui/suggestsupply/SupplyShortage.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/ui/topbar/IOnToggleShopDecorBtn.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/staff/AutoCashier.h"
#include "game/world/staff/StaffManager.h"

using engine::NumberFormat;

namespace {

SaveDataService* Saves() {
    return Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

// A hire needs a counter nobody works; without one it is refused before anything is taken.
bool CounterFree() {
    if (StaffManager::FirstFreeCashierCounter()) {
        return true;
    }
    ToastUtility::ShowErrorToast(HiringStaffPopup::kNoFreeCounter);
    return false;
}

}  // namespace

bool HiringStaffPopup::ShowFor(AutoCashier& candidate) {
    HiringStaffPopup* screen = Popups::hirestaffpopup.Popup();
    if (!screen) {
        return false;
    }
    // A screen that is already open is hidden first, so that showing it can go through OnEnable
    // afresh, the place where the candidate's name, icon and cost are read.
    if (screen->GetGameObject().ActiveSelf()) {
        PopUpUtility::Hide(*screen);
    }
    // Must follow the hide: OnDisable publishes true, which would otherwise bring back the button
    // that PreSetUp has just hidden.
    screen->PreSetUp();
    PopUpUtility::Show(*screen, engine::Ref<AutoCashier>(&candidate));
    return true;
}

void HiringStaffPopup::PreSetUp() {
    IOnToggleShopDecorBtn::Publish(false);
}

void HiringStaffPopup::Awake() {
    EngineUtilityExtension::ListenClick(closeBtn, this, &HiringStaffPopup::OnClose);
    EngineUtilityExtension::ListenClick(hireBtn, this, &HiringStaffPopup::OnHire);
    EngineUtilityExtension::ListenClick(rejectBtn, this, &HiringStaffPopup::OnReject);
}

void HiringStaffPopup::OnEnable() {
    AutoCashier* candidate = model.Get();
    // With no candidate the cost falls to 0 and the name and icon are cleared, so nothing of the
    // previous candidate stays on screen.
    hiringCost = candidate ? static_cast<float>(candidate->StatData.HiringCost) : 0.f;
    hiringCostInfo = PriceTagInfo{};
    if (staffName) {
        staffName->SetText(candidate ? candidate->SkinData.Name : std::string());
    }
    if (StaffIcon) {
        const std::string icon = candidate ? candidate->SkinData.IconPath : std::string();
        StaffIcon->SetSprite(icon);
        StaffIcon->SetEnabled(!icon.empty());
    }
    if (priceSetter) {
        // Given a slider, InitPrice reports the highest salary before it returns, so both the cost
        // and the tier are already replaced when the texts are refreshed below. Without a price
        // setter that refresh shows the candidate's plain cost and a default tier.
        priceSetter->InitPrice(
            hiringCost, hiringCost,
            [self = engine::Ref<HiringStaffPopup>(this)](float salary, const PriceTagInfo& tier) {
                if (self) {
                    self->OnValueChange(salary, tier);
                }
            });
    }
    RefreshTexts();
    if (candidate) {
        candidate->EnableHighlight(false);
    }
}

void HiringStaffPopup::OnDisable() {
    // Undoes PreSetUp here rather than in each button handler, so hire, reject and close are all
    // covered by one line.
    IOnToggleShopDecorBtn::Publish(true);
}

void HiringStaffPopup::OnValueChange(float salary, const PriceTagInfo& tier) {
    hiringCost = salary;
    hiringCostInfo = tier;
    RefreshTexts();
}

void HiringStaffPopup::RefreshTexts() {
    if (salaryText) {
        salaryText->SetText(NumberFormat::Composite("${0}", hiringCost));
    }
    const bool adsOnly = hiringCostInfo.rewardAdsOnly;
    // A tier paid by an ad leaves the old energy text alone, since the object for the energy
    // requirement is switched off just below.
    if (!adsOnly && energyCostText) {
        energyCostText->SetText(NumberFormat::Composite("{0} <sprite=0>", hiringCostInfo.energyCost));
    }
    if (energyRequirementObject) {
        energyRequirementObject->SetActive(!adsOnly);
    }
    if (adsRequirementObject) {
        adsRequirementObject->SetActive(adsOnly);
    }
}

void HiringStaffPopup::OnHire() {
    UXUtility::PlaySfx(kClickSound);
    // The order matters: with no candidate the tap ends without a message, while CounterFree shows
    // its own toast when it refuses.
    if (!model || !CounterFree()) {
        return;
    }
    if (hiringCostInfo.rewardAdsOnly) {
        HireWithAds();
    } else {
        HireWithEnergy();
    }
}

void HiringStaffPopup::HireWithEnergy() {
    const int energyCost = hiringCostInfo.energyCost;
    // Both balances are checked before either is reduced, so a shortage of cash costs no energy.
    // Only a smaller balance is refused: with 5 energy and a tier cost of 5 this check passes and
    // leaves 0.
    if (Energy::Value() < energyCost) {
        SupplyShortage::ShowOutOfEnergy(kNotEnoughEnergy);
        return;
    }
    if (Cash::Value() < hiringCost) {
        UXUtility::PlaySfx(kClickSound);
        ToastUtility::ShowErrorToast(kNotEnoughCash);
        return;
    }
    CustomCharacterCamera::OnDisableFixedCam();
    Cash::UpdateManual(-hiringCost);
    if (SaveDataService* saves = Saves(); saves && saves->StatisticalSaveData) {
        saves->StatisticalSaveData->AddTodayExpense(hiringCost);
    }
    UXUtility::PlaySfx(kHiredSound);
    // A tier that costs 0 energy skips the deduction and is logged under the plain hire id instead
    // of the energy one.
    if (energyCost > 0) {
        Energy::UpdateManual(-energyCost);
        ScreenAnalytics::LogBooster(kBoosterHireStaffEnergy);
    } else {
        ScreenAnalytics::LogBooster(kBoosterHireStaff);
    }
    Hire();
}

void HiringStaffPopup::HireWithAds() {
    // The ad ends frames later: the hire goes to the candidate the screen showed when it was asked.
    ScreenAds::RequestRewardAds(
        [self = engine::Ref<HiringStaffPopup>(this), candidate = model] {
            // The conditions are tested again because the screen may be gone, may show another
            // candidate, or the last free counter may have been taken while the ad ran.
            // CounterFree comes last, so its toast appears only when the candidate still matches.
            if (!self || !candidate || self->model.Get() != candidate.Get() || !CounterFree()) {
                return;
            }
            ScreenAnalytics::LogBooster(kBoosterHireStaffAds);
            CustomCharacterCamera::OnDisableFixedCam();
            self->Hire();
        },
        [] { ToastUtility::ShowErrorToast(kNoAds); });
}

// The shared last step of both routes. It takes no payment itself, so the caller must have settled
// the cash and energy or the ad beforehand.
void HiringStaffPopup::Hire() {
    AutoCashier* candidate = model.Get();
    SaveDataService* saves = Saves();
    if (!candidate || !saves || !saves->StaffSaveData) {
        engine::Log::Error("HiringStaffPopup: no candidate or staff record to hire into");
        return;
    }
    saves->StaffSaveData->AddStaff(candidate->StatData.ID, candidate->SkinData.ID);
    // Looked up again because CounterFree reports only whether a free counter exists, not which
    // one.
    if (CashierCounter* counter = StaffManager::FirstFreeCashierCounter()) {
        candidate->TakeJob(*counter);
    }
    if (StaffManager* manager = StaffManager::Current()) {
        manager->MoveOutWhenOneIsHired(*candidate);
    }
    PopUpUtility::Hide(*this);
}

void HiringStaffPopup::OnReject() {
    UXUtility::PlaySfx(kClickSound);
    CustomCharacterCamera::OnDisableFixedCam();
    if (AutoCashier* candidate = model.Get()) {
        // Forget lets the move run on by itself, so the screen is hidden without waiting for it.
        candidate->MoveFromHiringPosition().Forget();
    }
    PopUpUtility::Hide(*this);
}

void HiringStaffPopup::OnClose() {
    UXUtility::PlaySfx(kClickSound);
    CustomCharacterCamera::OnDisableFixedCam();
    PopUpUtility::Hide(*this);
    if (AutoCashier* candidate = model.Get()) {
        // Gives back the highlight that OnEnable switched off; a plain close leaves the candidate
        // in place, unlike a reject.
        candidate->EnableHighlight(true);
    }
}
