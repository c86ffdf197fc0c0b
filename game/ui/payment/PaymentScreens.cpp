/*
 * Runs one cash or card payment from start to finish and holds the steps both screens share.
 * RunCash and RunCard set the bill, switch the register's display, present the screen once the
 * counter overlay is away, and wait on its Paid, which comes back here as FinishWhenDone.
 * Meanwhile the screens call AutoPay, WrongAmount and Credit as the player acts. RunCash and
 * RunCard test their Ref again after presenting, since the screen may go away during that wait.
 */
#include "game/ui/payment/PaymentScreens.h"

#include "engine/async/NextFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenTask.h"
#include "game/data/GameConst.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Energy.h"
#include "game/framework/messages/Message.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/framework/uimanager/PopupManager.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/ui/payment/PaymentPopUpVisual.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/popups/ScreenAnalytics.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/checkout/PaymentPCUtility.h"
#include "game/world/decoration/IMemeCatActivate.h"

namespace {

// The overlay already made in this scene; the mount makes it before any payment.
engine::Component* CounterOverlay() {
    auto& popups = Vantor::UIManager::Runtime::PopupManager::Current().popups;
    const auto found = popups.find(Popups::cashiermountingpopup.Key());
    // A missing entry and an empty one are treated alike: the callers skip the overlay's slide and
    // the payment goes on.
    if (found == popups.end() || !found->second) {
        engine::Log::Warning("PaymentScreens: no counter overlay in this scene to put away or bring back");
        return nullptr;
    }
    return &Vantor::UIManager::Runtime::ComponentOf(*found->second.Get());
}

// The screen shown over the rest once it is on top of the stack.
template <class Screen>
engine::Task<void> Present(Screen& screen) {
    // The overlay's slide is awaited to its end and a frame passes before the screen's slide
    // starts, so the two follow each other.
    co_await PaymentScreens::HideCounterOverlay();
    co_await engine::NextFrame();
    co_await engine::AwaitTween(PopUpUtility::Show(screen));
    co_await PopUpUtility::WaitForPopUpAtTop<Screen>();
}

}  // namespace

engine::Task<void> PaymentScreens::HideCounterOverlay() {
    if (engine::Component* overlay = CounterOverlay()) {
        co_await engine::AwaitTween(PopUpUtility::Hide(*overlay));
    }
}

engine::Task<void> PaymentScreens::ShowCounterOverlay() {
    if (engine::Component* overlay = CounterOverlay()) {
        co_await engine::AwaitTween(PopUpUtility::Show(*overlay));
    }
}

// The arguments come by value because the coroutine outlives the call that starts it; references
// could dangle after the first suspension.
engine::Task<void> PaymentScreens::RunCash(float givenCash, float amount, OnCredited onCredited) {
    engine::Ref<CashPaymentPopUp> screen(Popups::cashpaymentpopup.Popup());
    if (!screen) {
        // Without a screen the task ends at once: nothing is credited and onCredited is not
        // called.
        engine::Log::Error("PaymentScreens: no cash screen; the payment of " + std::to_string(amount) +
                           " is not taken");
        co_return;
    }
    // Set before the screen is presented, since its buttons compare against these amounts and stay
    // dead while onComplete is still true from an earlier payment.
    screen->InitValueForPaid(givenCash, amount);
    screen->onCredited = std::move(onCredited);
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ChangeScreen);
    co_await engine::NextFrame();
    // For 20 given on a bill of 12.75 the sum to reach is 7.25, passed along with both amounts.
    PaymentPCUtility::OnShow(givenCash - amount, {givenCash, amount});
    // Awaited as named tasks: the compiler mishandles temporaries awaited in a coroutine.
    engine::Task<void> presented = Present(*screen);
    co_await presented;
    if (!screen) {
        co_return;
    }
    engine::Task<void> paid = screen->Paid();
    co_await paid;
}

// Keeps the order of RunCash, but the sum to reach is the bill itself and there are no cash
// amounts to pass on.
engine::Task<void> PaymentScreens::RunCard(float amount, OnCredited onCredited) {
    engine::Ref<ATMPaymentPopUp> screen(Popups::atmpaymentpopup.Popup());
    if (!screen) {
        engine::Log::Error("PaymentScreens: no card screen; the payment of " + std::to_string(amount) +
                           " is not taken");
        co_return;
    }
    screen->InitValueForPaid(amount);
    screen->onCredited = std::move(onCredited);
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ATMScreen);
    co_await engine::NextFrame();
    PaymentPCUtility::OnShow(amount, {});
    // Awaited as named tasks: the compiler mishandles temporaries awaited in a coroutine.
    engine::Task<void> presented = Present(*screen);
    co_await presented;
    if (!screen) {
        co_return;
    }
    engine::Task<void> paid = screen->Paid();
    co_await paid;
}

void PaymentScreens::OnScreenEnabled(PaymentPopUpVisual* visual, engine::GameObject* energyMarker,
                                     engine::GameObject* adsMarker) {
    // A screen opens with nothing entered, so the correction keys start tucked away.
    if (visual) {
        visual->DefaultDockingRightBtns();
    }
    // The two markers are opposites, so one shows at a time. Energy equal to the cost is enough,
    // the same limit AutoPay uses, which keeps the marker true to what a tap will do.
    const bool short_ = Energy::Value() < GameConst::AutoPaidEnergyCost;
    if (adsMarker) {
        adsMarker->SetActive(short_);
    }
    if (energyMarker) {
        energyMarker->SetActive(!short_);
    }
}

engine::Task<void> PaymentScreens::FinishWhenDone(engine::Component& screen, const bool& done) {
    // The screens pass their own onComplete as `done`, so that reference dies with the screen. The
    // predicate therefore tests self first, and the short circuit keeps a dead flag from being
    // read.
    engine::Ref<engine::Component> self(&screen);
    // A named awaiter: the compiler destroys a temporary predicate of a co_await twice.
    engine::WaitUntilAwaiter finished = engine::WaitUntil([self, &done] { return !self || done; });
    co_await finished;
    // The wait also ends when the screen is gone. Then there is nothing to slide out, and this
    // task does not bring the overlay back.
    if (!self) {
        co_return;
    }
    PaymentPCUtility::OnPCIdle();
    co_await engine::AwaitTween(PopUpUtility::Hide(*self));
    // Comes last, so the overlay returns only after the screen has slid out.
    co_await ShowCounterOverlay();
}

void PaymentScreens::AutoPay(engine::Component& screen, std::function<void()> pay) {
    if (Energy::Value() >= GameConst::AutoPaidEnergyCost) {
        // The energy is spent before pay runs. The ad path below costs none.
        Energy::UpdateManual(-GameConst::AutoPaidEnergyCost);
        pay();
        return;
    }
    // The reward callback may come long after this returns, so the screens test onComplete again
    // inside pay. When no ad is available the payment stays open and the player can still finish
    // it by hand.
    ScreenAds::RequestRewardAds(
        [self = engine::Ref<engine::Component>(&screen), pay] {
            if (self) {
                ScreenAnalytics::LogBooster(kBoosterAutoCash);
                pay();
            }
        },
        [] { ToastUtility::ShowErrorToast(kNoAds); });
}

void PaymentScreens::Credit(float bill, OnCredited& onCredited, const glm::vec3& from) {
    Cash::UpdateManual(bill);
    // The exchange empties the screen's own callback before calling it, so it runs once even if
    // the call leads back here, and an unset one is skipped. The cash is credited first, so the
    // callback follows the payout.
    if (auto credited = std::exchange(onCredited, nullptr)) {
        credited();
    }
    UXUtility::PlaySfx(kCompleteSound);
    ToastUtility::FlyResource(EffectFlyType::Cash, from);
    ToastUtility::FlyResource(EffectFlyType::Exp, from);
}

void PaymentScreens::WrongAmount() {
    UXUtility::PlaySfx(kWrongSound);
    // The cat is reached by message, so this code needs no reference to it.
    Fennick::Soft::Message::Use<std::string>()
        .Event(IMemeCatActivate::MemeCat)
        .Execute<IMemeCatActivate>([](IMemeCatActivate& cat) { cat.Activate(); });
}
