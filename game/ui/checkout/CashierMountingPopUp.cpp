/*
 * Controls the overlay shown while the player works a checkout counter. Open hides the shop
 * button, stores the counter and shows the popup; OnEnable then resets the click guard, gives any
 * store warning and starts the hint loop. Both the leave button and the tutorials go through
 * LeaveCounter, which hands the view, camera and pointer back, releases the counter and hides the
 * overlay. OnDisable cancels the hint loop, so each opening has its own.
 */
#include "game/ui/checkout/CashierMountingPopUp.h"

#include "engine/async/Delay.h"
#include "engine/ui/Button.h"
#include "game/framework/services/Service.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/ui/topbar/IOnToggleShopDecorBtn.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/checkout/PlayerWallet.h"
#include "game/world/clock/GameClock.h"
#include "game/world/interact/IOnFocusControlPanelChanged.h"
#include "game/world/interact/InGamePointerControl.h"
#include "game/world/player/CustomCharacterCamera.h"
#include "game/world/spawner/ITutorialState.h"
#include "game/world/spawner/Spawner.h"

void CashierMountingPopUp::Open(ICheckoutCounter& counter) {
    CashierMountingPopUp* popup = Popups::cashiermountingpopup.Popup();
    if (!popup) {
        return;
    }
    // The counter is set before the popup is shown, so it is already there for code that runs on
    // showing.
    popup->PreSetUp();
    popup->SetTargetCounter(&counter);
    PopUpUtility::Show(*popup);
}

void CashierMountingPopUp::PreSetUp() {
    IOnToggleShopDecorBtn::Publish(false);
}

void CashierMountingPopUp::Awake() {
    if (leaveCounterBtn) {
        // The listener holds a Ref and checks it, since the button may outlive this component.
        engine::Ref<CashierMountingPopUp> self(this);
        leaveCounterBtn->onClick.AddListener([self] {
            if (self) {
                self->OnClickLeaveCounterBtn();
            }
        });
    }
}

void CashierMountingPopUp::OnEnable() {
    if (leaveCounterBtn) {
        // Applied at each opening, so a change to tutorialToggled while the overlay is open waits
        // for the next one; TutEnableLeaveBtnManual shows the button at once.
        leaveCounterBtn->GetGameObject().SetActive(tutorialToggled);
    }
    canClick = true;
    ShowStoreWarnings();
    if (pickUpHand) {
        pickUpHand->SetActive(false);
    }
    // A cancelled source cannot be used again, so each opening creates a new one.
    hintSource.emplace();
    HintLoop(hintSource->Token()).Forget();
}

void CashierMountingPopUp::OnDisable() {
    if (hintSource) {
        hintSource->Cancel();
        hintSource.reset();
    }
}

void CashierMountingPopUp::ShowStoreWarnings() const {
    const GameClock* clock = GameClock::Instance();
    if (!clock || clock->IsStoreOpening()) {
        return;
    }
    // Only the hour counts: a closed store at 9:40 gives the first warning unless a tutorial runs,
    // one at 21:10 gives the second, and one at 14:00 gives none.
    const int hour = clock->GameTime().Hour();
    const auto* tutorial = Vantor::Dravo::Runtime::Service::Get<ITutorialState>();
    if (hour == 9 && !(tutorial && tutorial->IsPerformingTutorial())) {
        ToastUtility::ShowWarningToast(kNotOpenYet);
    }
    if (hour == 21) {
        ToastUtility::ShowWarningToast(kDayOver);
    }
}

engine::Task<void> CashierMountingPopUp::HintLoop(engine::CancellationToken token) {
    // Two tokens end the loop: one is cancelled when the overlay is disabled, the other when the
    // component is destroyed.
    const engine::CancellationToken alive = GetDestroyCancellationToken();
    while (!token.IsCancellationRequested() && !alive.IsCancellationRequested()) {
        // The wait comes first, so the hand appears no sooner than 6 seconds of scaled time after
        // opening, and each later change waits for the next check.
        co_await engine::Delay(kHintPeriod, engine::DelayType::Scaled, token);
        const Spawner* spawner = Spawner::Instance();
        // A missing spawner, zone or hand skips this round only; the loop looks again after the
        // next wait.
        if (!spawner || !spawner->CheckoutZone || !pickUpHand) {
            continue;
        }
        int amount = 0;
        pickUpHand->SetActive(spawner->CheckoutZone->GoodOnCheckOutZone(amount));
    }
}

void CashierMountingPopUp::TutEnableLeaveBtnManual() {
    if (leaveCounterBtn) {
        leaveCounterBtn->GetGameObject().SetActive(true);
    }
}

void CashierMountingPopUp::TutForceLeaveCounter() {
    LeaveCounter();
}

void CashierMountingPopUp::OnClickLeaveCounterBtn() {
    // The ad is requested only by the tap that really left the counter, not by a second tap while
    // the overlay closes.
    if (LeaveCounter()) {
        ScreenAds::RequestInterAds();
    }
}

bool CashierMountingPopUp::LeaveCounter() {
    // The guard drops on the first call and rises again in OnEnable, so the steps below run once
    // per opening.
    if (!canClick) {
        return false;
    }
    canClick = false;
    UXUtility::PlaySfx(kClickSound);
    // Given back under the key the mount took it with.
    Fennick::Soft::Message::Use<std::string>()
        .Event(IOnFocusControlPanelChanged::ChangedFocusControlPanel)
        .Execute<IOnFocusControlPanelChanged>([](IOnFocusControlPanelChanged& panel) {
            panel.ChangeFocusControlPanel(CounterCamFixedObject::kFocusKey, true);
        });
    IOnToggleShopDecorBtn::Publish(true);
    CustomCharacterCamera::OnDisableFixedCam();
    if (targetCounter) {
        targetCounter->SetState(CheckoutCounterState::UnActive);
    }
    if (PlayerWallet* wallet = PlayerWallet::Instance()) {
        wallet->Close();
    }
    // The pointer is dropped after the counter has been set to UnActive, so the overlay keeps no
    // link to a counter the player has left.
    targetCounter = nullptr;
    if (InGamePointerControl* pointer = InGamePointerControl::Instance()) {
        pointer->Active(false);
    }
    PopUpUtility::Hide(*this);
    return true;
}
