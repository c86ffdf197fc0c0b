/*
 * Receives the payment messages between Awake and OnDestroy and passes amounts to one entry of
 * screens, chosen by indexScreen. ShowOnly sets that index and toggles the screens, and Current
 * looks the entry up for each amount. A screen must therefore be selected before its amounts are
 * sent.
 */
#include "game/ui/register/PaymentPC.h"

namespace {

auto& Hub() {
    return Fennick::Soft::Message::Use<std::string>();
}

}  // namespace

void PaymentPC::Awake() {
    Hub().With(this).Sub(OnPaymentProcess);
}

void PaymentPC::OnDestroy() {
    Hub().With(this).UnSub(OnPaymentProcess);
}

void PaymentPC::OnPCIdle() {
    ShowOnly(static_cast<int>(PaymentPCScreenType::IdleScreen));
}

void PaymentPC::SelectPaymentMethod(PaymentPCScreenType screenType) {
    const int index = static_cast<int>(screenType);
    if (index != indexScreen) {
        ShowOnly(index);
    }
}

void PaymentPC::OnShow(float requireAmount, const std::vector<float>& otherInfos) {
    if (ABasePCPaymentScreen* screen = Current()) {
        screen->OnShow(requireAmount, otherInfos);
    }
}

void PaymentPC::OnChangePaymentAmount(float newAmount, const std::string& displayAmount) {
    if (ABasePCPaymentScreen* screen = Current()) {
        screen->OnChangePaymentAmount(newAmount, displayAmount);
    }
}

void PaymentPC::ShowOnly(int index) {
    indexScreen = index;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // An empty slot is skipped but keeps its place, because the position is the screen type.
        if (screens[i]) {
            screens[i]->SetActive(static_cast<int>(i) == index);
        }
    }
}

ABasePCPaymentScreen* PaymentPC::Current() const {
    // An index outside the list yields null, and the callers then drop the amount.
    if (indexScreen < 0 || indexScreen >= static_cast<int>(screens.size())) {
        return nullptr;
    }
    return screens[static_cast<std::size_t>(indexScreen)].Get();
}
