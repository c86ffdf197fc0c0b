/*
 * Passes each call on to the register displays listening under one string key, so callers need no
 * reference to a display.
 */
#include "game/world/checkout/PaymentPCUtility.h"

#include <utility>

#include "game/world/checkout/IOnPaymentProcessSreen.h"

namespace {

// Takes the call as a callable that is run on a display, so the key and the callback type are
// named in one place.
template <class Call>
void Publish(Call&& call) {
    Fennick::Soft::Message::Use<std::string>()
        .Event(IOnPaymentProcessSreen::OnPaymentProcess)
        .Execute<IOnPaymentProcessSreen>(std::forward<Call>(call));
}

}  // namespace

void PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType screenType) {
    Publish([screenType](IOnPaymentProcessSreen& display) { display.SelectPaymentMethod(screenType); });
}

void PaymentPCUtility::OnShow(float requireAmount, const std::vector<float>& otherInfos) {
    // Capturing by reference works because the displays are called before this returns; a delivery
    // put off until later would need copies.
    Publish([&](IOnPaymentProcessSreen& display) { display.OnShow(requireAmount, otherInfos); });
}

void PaymentPCUtility::OnChangePaymentAmount(float newAmount, const std::string& numberShown) {
    Publish([&](IOnPaymentProcessSreen& display) { display.OnChangePaymentAmount(newAmount, numberShown); });
}

void PaymentPCUtility::OnPCIdle() {
    Publish([](IOnPaymentProcessSreen& display) { display.OnPCIdle(); });
}
